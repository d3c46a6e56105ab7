#pragma once

#include "android/phoneui/DialogInterface.h"
#include "phone/JavaProxy.h"

namespace dirudu {

// A button of a phone alert: passes the button pressed to the action.
class ShowAlertListener : public phone::JavaProxy {
public:
    explicit ShowAlertListener(AlertAction action);
};

}  // namespace dirudu
