#pragma once

#include "home/dialogs/BaseDialog.h"

namespace dirudu {

// The common design's timed message dialog.
class MessageDialog_Common : public BaseDialog {
public:
    class Builder;
};

class MessageDialog_Common::Builder : public TimedDialogBuilder<MessageDialog_Common, MessageDialog_Common::Builder> {};

}  // namespace dirudu
