#include "home/shell/features/HomeShellCalls.h"

#include <string>

#include "engine/core/Object.h"
#include "foundation/logging/ZVLogger.h"
#include "home/icons/IconPageView.h"
#include "home/shell/RegisteredSlot.h"
#include "home/shell/main/HomeCenter.h"
#include "home/shell/main/MainMenuView.h"

namespace dirudu {

namespace {

// The home centre of the main scene; a feature window never makes one of its own.
class HomeCenterCalls : public HomeShellCalls {
public:
    // A feature window stands in front of the home: the status bar, which is not on the home
    // panel, goes with the menu bar, or it would show in front of or through the window.
    void HideMainMenu() override {
        engine::Ref<HomeCenter> home = Home("HideMainMenu");
        if (!home) return;
        home->HideMainMenu();
        if (engine::Ref<IconPageView> pages = Pages(*home)) pages->SetStatusBarShown(false);
    }
    void ShowMainMenu() override {
        if (engine::Ref<HomeCenter> home = Home("ShowMainMenu")) home->ShowMainMenu();
    }
    void SetIgnoreMenuCommand(bool ignore) override {
        if (engine::Ref<HomeCenter> home = Home("SetIgnoreMenuCommand")) home->SetIgnoreMenuCommand(ignore);
    }

private:
    static engine::Ref<IconPageView> Pages(HomeCenter& home) {
        return home.m_HomeMenu ? home.m_HomeMenu->GetComponentInChildren<IconPageView>(true) : engine::Ref<IconPageView>();
    }
    static engine::Ref<HomeCenter> Home(const char* call) {
        engine::Ref<HomeCenter> home = engine::Object::FindObjectOfType<HomeCenter>();
        if (!home) ZVLogger::Warning(std::string("[HomeShellCalls] ") + call + ": no home centre");
        return home;
    }
};

std::shared_ptr<HomeShellCalls>& Registered() { return RegisteredSlot<HomeShellCalls>::Held(); }

}  // namespace

void HomeShellCalls::Register(std::shared_ptr<HomeShellCalls> calls) { Registered() = std::move(calls); }

HomeShellCalls& HomeShellCalls::Get() {
    static HomeCenterCalls s_HomeCenter;
    return Registered() ? *Registered() : s_HomeCenter;
}

}  // namespace dirudu
