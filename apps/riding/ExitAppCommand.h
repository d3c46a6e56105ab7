#pragma once

#include "mvc/SimpleCommand.h"

namespace dirudu {

// "ExitApp": closes the riding application: the controller's buttons come back, the retry question
// goes, the riding window closes, a share channel is left (the share is told whether it was),
// "Event_Share_Open" no longer reaches the application, and the home menu shows again.
class ExitAppCommand : public mvc::SimpleCommand {
public:
    void Execute(const mvc::Notification& notification) override;
};

}  // namespace dirudu
