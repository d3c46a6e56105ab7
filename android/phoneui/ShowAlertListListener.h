#pragma once

#include <string>
#include <vector>

#include "android/phoneui/DialogInterface.h"
#include "phone/JavaProxy.h"

namespace dirudu {

// The items of a phone list alert: passes the text of the item pressed.
class ShowAlertListListener : public phone::JavaProxy {
public:
    ShowAlertListListener(AlertListAction action, std::vector<std::string> items);
};

}  // namespace dirudu
