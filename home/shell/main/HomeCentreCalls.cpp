#include "home/shell/main/HomeCentreCalls.h"

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "foundation/logging/ZVLogger.h"
#include "home/dialogs/HomeShellCalls.h"
#include "home/frame/FrameViewMenu.h"
#include "home/icons/IconPageView.h"
#include "home/shell/HomeCentreLink.h"
#include "home/shell/main/HomeCenter.h"
#include "home/shell/main/MainMenuView.h"

namespace dirudu {

namespace {

// The home centre of the loaded scenes, found at each call.
class SceneHomeCentre : public HomeCentreLink {
public:
    engine::Ref<engine::Transform> Transform() override {
        if (engine::Ref<HomeCenter> home = Home()) return home->transform();
        return {};
    }
    engine::Ref<engine::Transform> FrameMenuTransform() override {
        if (engine::Ref<HomeCenter> home = Home())
            if (const engine::Ref<FrameViewMenu> menu = home->FrameMenu()) return menu->transform();
        return {};
    }
    bool ChangeSlamMode(HomeSlamMode mode, bool showTip) override {
        engine::Ref<HomeCenter> home = Home();
        return home && home->ChangeSlamMode(mode, showTip);
    }
    void ShowMainMenu() override {
        if (engine::Ref<HomeCenter> home = Home()) home->ShowMainMenu();
    }
    void HideMainMenu() override {
        if (engine::Ref<HomeCenter> home = Home()) home->HideMainMenu();
    }
    void SetIgnoreMenuCommand(bool ignore) override {
        if (engine::Ref<HomeCenter> home = Home()) home->SetIgnoreMenuCommand(ignore);
    }

private:
    static engine::Ref<HomeCenter> Home() { return engine::Object::FindObjectOfType<HomeCenter>(); }
};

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

}  // namespace

void RegisterHomeCentreCalls() {
    HomeCentreLink::Register(std::make_shared<SceneHomeCentre>());
    HomeShellCalls::RegisterDefault(std::make_shared<HomeCenterCalls>());
}

}  // namespace dirudu
