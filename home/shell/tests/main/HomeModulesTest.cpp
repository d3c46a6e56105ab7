#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "framework/modules/ModuleManager.h"
#include "framework/modules/ModuleRegistry.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/SettingsManager.h"
#include "home/shell/AppStartProxy.h"
#include "home/shell/main/HomeCenter.h"
#include "home/shell/main/HomeModule.h"
#include "home/shell/main/MainScene.h"
#include "home/shell/main/SettingsChangeListenMediator.h"
#include "home/shell/tests/main/HomeFixture.h"
#include "mvc/Facade.h"
#include "sdk/input/interaction/scan/ScanManager.h"
#include "ui/views/follow/CameraSmoothFollow.h"

namespace dirudu {
namespace {

using engine::LogType;

// Modules of higher layers, as the registry makes them by name; a module's name is its class's.
#define DIRUDU_NAMED_MODULE(Name)            \
    class Name : public Module {             \
    protected:                               \
        void OnLoad() override {}            \
        void OnUnload() override {}          \
    };
DIRUDU_NAMED_MODULE(ServiceModule)
DIRUDU_NAMED_MODULE(TakePictureModule)
DIRUDU_NAMED_MODULE(VideoRecordModule)
DIRUDU_NAMED_MODULE(MagnifierModule)
DIRUDU_NAMED_MODULE(WebViewModule)
DIRUDU_NAMED_MODULE(PhotoModule)
DIRUDU_NAMED_MODULE(BicycleModule)
DIRUDU_NAMED_MODULE(ScreenShareModule)
DIRUDU_NAMED_MODULE(ThirdObserverModule)
#undef DIRUDU_NAMED_MODULE

template <class T>
ModuleManager::ModuleFactory Make() {
    return [] { return std::make_shared<T>(); };
}

const std::vector<std::pair<std::string, ModuleManager::ModuleFactory>>& NamedFactories() {
    static const std::vector<std::pair<std::string, ModuleManager::ModuleFactory>> s_Factories{
        {"ServiceModule", Make<ServiceModule>()},       {"TakePictureModule", Make<TakePictureModule>()},
        {"VideoRecordModule", Make<VideoRecordModule>()}, {"MagnifierModule", Make<MagnifierModule>()},
        {"WebViewModule", Make<WebViewModule>()},       {"PhotoModule", Make<PhotoModule>()},
        {"BicycleModule", Make<BicycleModule>()},       {"ScreenShareModule", Make<ScreenShareModule>()},
        {"ThirdObserverModule", Make<ThirdObserverModule>()}};
    return s_Factories;
}


// The main scene built on the running phone with the modules of higher layers registered by name,
// every completed load recorded in order.
class HomeModulesTest : public testing::HomeFixture {
protected:
    void TearDown() override {
        AppSettings::UseCommonDesign() = m_CommonDesign;
        ModuleRegistry::Clear();
        HomeFixture::TearDown();
    }
    void StartTheHome(bool commonDesign) {
        StartHome();
        // The settings are read first, as the loading scene does, so that the design stays the test's.
        SettingsManager::Instance()->Init();
        m_CommonDesign = AppSettings::UseCommonDesign();
        AppSettings::UseCommonDesign() = commonDesign;
        // The common design always has the web view; this classic edition has none in its list.
        if (commonDesign) AppSettings::enabledFeatures().insert(AppFeature::WebView);
        else AppSettings::enabledFeatures().erase(AppFeature::WebView);
        MainScene::RegisterTemplates();
        // Only the test's modules: the registry is process-wide.
        ModuleRegistry::Clear();
        for (const auto& [name, factory] : NamedFactories())
            if (name != missing) ModuleRegistry::Register(name, factory);
        ModuleManager::Instance()->OnLoadEvent.Subscribe(
            [this](engine::Object*, const std::shared_ptr<Module>& module) { loads.push_back(module->Name()); });
        MainScene::Build();
        const auto loaded = [&](const char* name) { return std::count(loads.begin(), loads.end(), name) == 1; };
        ASSERT_TRUE(RunUntil([&] { return loaded("HomeModule") && loaded("FrameModule") && loaded("ImuCalibrationModule"); }));
        // The icon module completes once the app list is gathered: its place is not fixed either.
        std::erase(loads, "FrameModule");
        std::erase(loads, "IconModule");
    }
    engine::Ref<engine::Transform> HomeChild(const std::string& name) {
        engine::Ref<HomeCenter> home = HomeCenter::Instance();
        for (int i = 0; i < home->transform()->childCount(); ++i)
            if (home->transform()->GetChild(i)->sceneObject()->name() == name) return home->transform()->GetChild(i);
        return {};
    }

    std::vector<std::string> loads;
    std::string missing;
    bool m_CommonDesign = false;
};

// The frame module is asked for first but completes once its frame table is built, which depends
// on the configuration's answer: its place among the others is not fixed, only that it loads once.
// The IMU calibration module waits a frame for the camera-following view, so it completes last.
std::vector<std::string> ExpectedOrder(bool webView, const std::string& missing) {
    std::vector<std::string> order{"ServiceModule",      "AppStartModule",     "TutorialModule",
                                   "MainMenuModule",    "TakePictureModule",  "VideoRecordModule",  "NotificationModule",
                                   "DialogModule",      "MagnifierModule",    "WebViewModule",      "PhotoModule",
                                   "BicycleModule",     "ScreenShareModule",  "ThirdObserverModule", "HomeModule",
                                   "ImuCalibrationModule"};
    if (!webView) std::erase(order, "WebViewModule");
    std::erase(order, missing);
    return order;
}

class HomeModulesDesignTest : public HomeModulesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(HomeModulesDesignTest, TheHomeLoadsItsModulesInOrderAndPlacesTheSettingsPanelOnlyInTheCommonDesign) {
    const bool common = GetParam();
    StartTheHome(common);
    EXPECT_EQ(loads, ExpectedOrder(common, missing)) << "the web view module only with its feature";
    EXPECT_TRUE(AppStartProxy::MainMenuInitialized());
    EXPECT_EQ(Log().Count(LogType::Log, "[Main] AppStartModule: OnLoad"), 1);
    EXPECT_EQ(Log().Count(LogType::Log, "[HomeModule] OnLoad"), 1);
    EXPECT_EQ(Log().Count(LogType::Log, "--------------------- Dirudu start ----------------------"), 1);
    EXPECT_TRUE(mvc::Facade::GetInstance("HomeModule")->HasCommand(HomeModule::Command_HomeModule_Shutdown));
    EXPECT_TRUE(HomeCenter::Instance()->GetComponent<SettingsChangeListenMediator>());
    // The scan view is the AR scanner that the phone menu's AR scan starts: the scene's one scan
    // manager, whose scan camera and scan line go with its frame.
    const engine::Ref<engine::Transform> scanView = HomeChild("ScanView");
    ASSERT_TRUE(scanView);
    const engine::Ref<ScanManager> scanner = ScanManager::Instance();
    ASSERT_TRUE(scanner);
    EXPECT_EQ(scanner->sceneObject(), scanView->sceneObject());
    ASSERT_TRUE(scanner->scanCamera && scanner->imgBorder && scanner->imgBar);
    EXPECT_TRUE(scanner->scanCamera->orthographic());
    EXPECT_TRUE(scanner->scanCamera->transform()->IsChildOf(scanner->imgBorder->transform()));
    EXPECT_TRUE(scanner->imgBar->IsChildOf(scanner->imgBorder->transform()));
    EXPECT_FALSE(scanner->imgBorder->activeSelf()) << "the frame shows only while a scan runs";
    engine::Ref<engine::Transform> panel = HomeChild("HomeSettingsPanel");
    EXPECT_EQ(static_cast<bool>(panel), common);
    if (panel) {
        EXPECT_FLOAT_EQ(panel->sceneObject()->GetComponent<CameraSmoothFollow>()->defaultDistance, 1.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, HomeModulesDesignTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Common" : "Classic"; });

TEST_F(HomeModulesTest, AModuleNameWithoutARegisteredModuleIsLoggedAndSkipped) {
    missing = "BicycleModule";
    StartTheHome(false);
    EXPECT_EQ(loads, ExpectedOrder(AppSettings::HasFeature(AppFeature::WebView), missing));
    EXPECT_EQ(Log().Count(LogType::Error, "[ModuleRegistry] no module named BicycleModule"), 1);
}

}  // namespace
}  // namespace dirudu
