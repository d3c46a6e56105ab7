#include "home/shell/features/HomeShellCalls.h"

#include "foundation/logging/ZVLogger.h"

namespace dirudu {

namespace {

class UnregisteredCalls : public HomeShellCalls {
public:
    void HideMainMenu() override { ZVLogger::Warning("[HomeShellCalls] HideMainMenu: no home centre registered"); }
    void SetIgnoreMenuCommand(bool) override {
        ZVLogger::Warning("[HomeShellCalls] SetIgnoreMenuCommand: no home centre registered");
    }
};

std::shared_ptr<HomeShellCalls>& Registered() {
    static std::shared_ptr<HomeShellCalls> s_Calls;
    return s_Calls;
}

}  // namespace

void HomeShellCalls::Register(std::shared_ptr<HomeShellCalls> calls) { Registered() = std::move(calls); }

HomeShellCalls& HomeShellCalls::Get() {
    static UnregisteredCalls s_Unregistered;
    return Registered() ? *Registered() : s_Unregistered;
}

}  // namespace dirudu
