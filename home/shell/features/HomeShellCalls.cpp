#include "home/shell/features/HomeShellCalls.h"

#include <string>

#include "engine/core/Object.h"
#include "foundation/logging/ZVLogger.h"
#include "home/shell/main/HomeCenter.h"

namespace dirudu {

namespace {

// The home centre of the main scene; a feature window never makes one of its own.
class HomeCenterCalls : public HomeShellCalls {
public:
    void HideMainMenu() override {
        if (engine::Ref<HomeCenter> home = Home("HideMainMenu")) home->HideMainMenu();
    }
    void ShowMainMenu() override {
        if (engine::Ref<HomeCenter> home = Home("ShowMainMenu")) home->ShowMainMenu();
    }
    void SetIgnoreMenuCommand(bool ignore) override {
        if (engine::Ref<HomeCenter> home = Home("SetIgnoreMenuCommand")) home->SetIgnoreMenuCommand(ignore);
    }

private:
    static engine::Ref<HomeCenter> Home(const char* call) {
        engine::Ref<HomeCenter> home = engine::Object::FindObjectOfType<HomeCenter>();
        if (!home) ZVLogger::Warning(std::string("[HomeShellCalls] ") + call + ": no home centre");
        return home;
    }
};

std::shared_ptr<HomeShellCalls>& Registered() {
    static std::shared_ptr<HomeShellCalls> s_Calls;
    return s_Calls;
}

}  // namespace

void HomeShellCalls::Register(std::shared_ptr<HomeShellCalls> calls) { Registered() = std::move(calls); }

HomeShellCalls& HomeShellCalls::Get() {
    static HomeCenterCalls s_HomeCenter;
    return Registered() ? *Registered() : s_HomeCenter;
}

}  // namespace dirudu
