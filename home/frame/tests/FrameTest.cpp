#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/events/EventCenter.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/modules/ModuleManager.h"
#include "framework/settings/Constant.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/frame/FrameMediator.h"
#include "home/frame/FrameModule.h"
#include "home/frame/FrameViewMenu.h"
#include "home/frame/MainMenuModule.h"
#include "home/frame/proxy/FrameInfoProxy.h"
#include "home/shell/AppStartProxy.h"
#include "mvc/Facade.h"

namespace dirudu {
namespace {

// The application-start module as the module manager knows it by name.
class AppStartModule : public Module {
protected:
    void OnLoad() override {}
    void OnUnload() override {}
};

class FrameTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        Start(true);
        AppStartProxy::MainMenuInitialized() = false;
    }
    void TearDown() override {
        AppStartProxy::MainMenuInitialized() = false;
        if (mvc::Facade::HasCore("FrameModule")) mvc::Facade::RemoveCore("FrameModule");
        SettingsFixture::TearDown();
    }
    static engine::Ref<ModuleManager> Modules() { return ModuleManager::Instance(); }
    static void Toggle() { EventCenter::Instance()->DispatchEvent(Constant::Event_MainMenu_Toggle); }
};

TEST_F(FrameTest, TheMainMenuToggleShowsAndHidesThePanelUnlessMenuCommandsAreIgnored) {
    engine::Ref<FrameViewMenu> menu = engine::SceneObject::Create("Menu")->AddComponent<FrameViewMenu>();
    engine::Ref<engine::Transform> panel = menu->Panel();
    EXPECT_FALSE(panel->sceneObject()->activeSelf());

    Toggle();
    EXPECT_TRUE(menu->IsShown());
    EXPECT_TRUE(panel->sceneObject()->activeSelf());
    Settle(20);
    EXPECT_NEAR(panel->localScale().x, 1.0f, 1e-4f) << "grown in after the animation";

    menu->IgnoreMenuCommand = true;
    Toggle();
    EXPECT_TRUE(menu->IsShown()) << "ignored while set";
    menu->IgnoreMenuCommand = false;

    Toggle();
    EXPECT_FALSE(menu->IsShown());
    EXPECT_TRUE(panel->sceneObject()->activeSelf()) << "it shrinks away first";
    Settle(20);
    EXPECT_FALSE(panel->sceneObject()->activeSelf());

    menu->Show(false);
    EXPECT_NEAR(panel->localScale().x, 1.0f, 1e-6f);
    menu->Hide(false);
    EXPECT_FALSE(panel->sceneObject()->activeSelf());
    menu->SetEnabled(false);
    Toggle();
    EXPECT_FALSE(menu->IsShown()) << "a disabled panel no longer listens";
}

TEST_F(FrameTest, TheFrameModuleRegistersTheAppListAndTheFrameTableWhoseBuildStarts) {
    ASSERT_TRUE(Modules()->LoadModule<MainMenuModule>());
    ASSERT_TRUE(Modules()->HasModule("FrameModule")) << "the main menu loads the frame";
    std::shared_ptr<FrameModule> frame = std::dynamic_pointer_cast<FrameModule>(Modules()->GetModule("FrameModule"));
    ASSERT_TRUE(frame);
    std::shared_ptr<AppInfoProxy> proxy = FacadeRefer::FrameFacade()->RetrieveProxy<AppInfoProxy>(AppInfoProxy::NAME);
    ASSERT_TRUE(proxy);
    EXPECT_TRUE(proxy->HasRequested());
    std::shared_ptr<FrameInfoProxy> frames = FacadeRefer::FrameFacade()->RetrieveProxy<FrameInfoProxy>(FrameInfoProxy::NAME);
    ASSERT_TRUE(frames && frames->InitCoroutine());
    EXPECT_NE(frames->InitCoroutine()->state(), TCoroutineState::INIT) << "the frame table builds from the start on";
    engine::Ref<FrameViewMenu> view = frame->View();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->IsShown());

    Modules()->UnloadModule(frame);
    Settle(1);
    EXPECT_FALSE(FacadeRefer::FrameFacade()->HasProxy(AppInfoProxy::NAME));
    EXPECT_FALSE(FacadeRefer::FrameFacade()->HasProxy(FrameInfoProxy::NAME));
    EXPECT_FALSE(view);
}

TEST_F(FrameTest, TheFrameViewIsRefreshedOnceTheApplicationStartIsLoadedAndItsMenuInitialised) {
    ASSERT_TRUE(Modules()->LoadModule<FrameModule>());
    auto frame = std::dynamic_pointer_cast<FrameModule>(Modules()->GetModule("FrameModule"));
    engine::Ref<FrameViewMenu> view = frame->View();
    Settle(5);
    AppStartProxy::MainMenuInitialized() = true;
    Settle(5);
    EXPECT_EQ(view->RefreshCount(), 0) << "the application-start module is not loaded yet";
    Modules()->LoadModule<AppStartModule>();
    Settle(2);
    EXPECT_EQ(view->RefreshCount(), 1);
    Settle(5);
    EXPECT_EQ(view->RefreshCount(), 1);
}

}  // namespace
}  // namespace dirudu
