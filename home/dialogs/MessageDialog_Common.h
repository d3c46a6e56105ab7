#pragma once

#include "home/dialogs/MessageDialog.h"

namespace dirudu {

// The common design's timed message dialog.
class MessageDialog_Common : public TimedMessageDialog {
public:
    class Builder;
};

class MessageDialog_Common::Builder : public TimedMessageBuilder<MessageDialog_Common, MessageDialog_Common::Builder> {};

}  // namespace dirudu
