#pragma once

#include "android/phoneui/DialogInterface.h"
#include "phone/JavaObject.h"
#include "phone/JavaProxy.h"

namespace dirudu {

// A button of a phone alert with a text field: passes the button and the field's text at that moment.
class ShowAlertInputListener : public phone::JavaProxy {
public:
    ShowAlertInputListener(AlertInputAction action, phone::JavaObject field);
};

}  // namespace dirudu
