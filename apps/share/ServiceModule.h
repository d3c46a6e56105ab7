#pragma once
#include "apps/share/report/ShareStrategy.h"
#include "framework/modules/Module.h"

namespace dirudu {

// The service module, loaded by the application-start mediator before the home module: it starts
// the account manager and asks the server which kinds of sharing are switched on.
class ServiceModule : public Module {
public:
    static constexpr const char* NAME = "ServiceModule";

protected:
    void OnLoad() override;
    void OnUnload() override;

private:
    ShareStrategy m_ShareStrategy;
};

}  // namespace dirudu
