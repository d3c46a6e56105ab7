#pragma once

#include "home/dialogs/BaseDialog.h"

namespace dirudu {

// The classic design's timed message dialog.
class MessageDialog : public BaseDialog {
public:
    class Builder;
};

class MessageDialog::Builder : public TimedDialogBuilder<MessageDialog, MessageDialog::Builder> {};

}  // namespace dirudu
