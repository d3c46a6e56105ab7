#pragma once

#include "framework/modules/Module.h"

namespace dirudu {

// The riding application's module, loaded by the home module by name: it sets up the riding
// facade with its data proxy.
class BicycleModule : public Module {
public:
    static constexpr const char* NAME = "BicycleModule";

protected:
    void OnLoad() override;
    void OnUnload() override;
};

}  // namespace dirudu
