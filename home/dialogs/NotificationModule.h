#pragma once

#include "framework/modules/Module.h"

namespace dirudu {

// The home module's child module of the notification feature; for now it loads and logs.
class NotificationModule : public Module {
protected:
    void OnLoad() override;
    void OnUnload() override;
};

}  // namespace dirudu
