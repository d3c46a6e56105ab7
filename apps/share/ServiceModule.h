#pragma once
#include "framework/modules/Module.h"

namespace dirudu {

// The service module, loaded by the application-start mediator before the home module: it starts
// the account manager.
class ServiceModule : public Module {
public:
    static constexpr const char* NAME = "ServiceModule";

protected:
    void OnLoad() override;
    void OnUnload() override;
};

}  // namespace dirudu
