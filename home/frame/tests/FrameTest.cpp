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
};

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
    EXPECT_FALSE(view->FrameLayout()) << "the wall waits for the home";
    EXPECT_TRUE(FacadeRefer::FrameFacade()->HasMediator(FrameMediator::NAME));

    Modules()->UnloadModule(frame);
    Settle(1);
    EXPECT_FALSE(FacadeRefer::FrameFacade()->HasProxy(AppInfoProxy::NAME));
    EXPECT_FALSE(FacadeRefer::FrameFacade()->HasProxy(FrameInfoProxy::NAME));
    EXPECT_FALSE(view);
}

}  // namespace
}  // namespace dirudu
