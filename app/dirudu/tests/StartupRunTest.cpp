/*
 * Boots the whole simulator inside one test process and runs it from the loading scene into the
 * main scene, then checks what the home has built. The fixture builds up from the phone to the
 * loopback services, the host and the glasses, and the test drives frames through the host until a
 * condition holds. Results are read from three places: the captured log, the frames that reached
 * the glasses' sink, and the singletons and scene objects. Much of this state is global to the
 * process, so the teardown has to reset it for later tests.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/dirudu/BundleInstall.h"
#include "app/dirudu/InProcessServices.h"
#include "app/dirudu/Registrations.h"
#include "engine/host/Host.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderThread.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/Templates.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "engine/tests/support/TempFolder.h"
#include "foundation/tests/support/LogCapture.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/android/AndroidServices.h"
#include "framework/events/EventCenter.h"
#include "framework/config/ConfigManager.h"
#include "framework/modules/ModuleManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "home/dialogs/imu/UICompImuCalibration.h"
#include "home/shell/AppStartProxy.h"
#include "home/shell/features/magnifier/MagnifierView.h"
#include "home/shell/main/HomeCenter.h"
#include "home/shell/main/Main.h"
#include "framework/settings/SharedSettings.h"
#include "home/shell/startup/LoadingScene.h"
#include "phone/Phone.h"
#include "phone/PhoneControl.h"
#include "phone/app/AccountService.h"
#include "phone/content/CompanionSettings.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/tests/support/DisplayDoubles.h"
#include "sdk/input/ZVInput.h"
#include "zvapi/HostLink.h"
#include "zvapi/PhoneLink.h"
#include "zvapi/Simulator.h"
#include "zvapi/sink/RenderSink.h"
#include <DiruduSourceDir.h>

namespace dirudu {
namespace {

// The simulator's start as main runs it, headless on the manual clock: the phone with a launch
// trigger, the loopback services it points at, the glasses, the loading scene, until the main scene.
class StartupRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        phone::PhoneOptions phoneOptions;
        phoneOptions.dataFolder = m_Folder.path / "phone";
        phoneOptions.launchExtras = {{"trigger", "e2e"}};
        m_Phone = std::make_unique<phone::Phone>(phoneOptions);
        // A taken port moves the services to a free one and the row with them.
        m_BlockerPort = m_Blocker.bind_to_any_port("127.0.0.1");
        ASSERT_GT(m_BlockerPort, 0);
        // The phone is pointed at the port the blocker has just bound, so the services cannot take
        // it and must move when they start on the next lines.
        m_Phone->Control().SetCompanionSetting("Domain", "http://127.0.0.1:" + std::to_string(m_BlockedPort()));
        std::string error;
        ASSERT_TRUE(m_Services.Start(*m_Phone, error)) << error;

        Registrations::RegisterAndroid();
        Registrations::RegisterSdk();
        Registrations::RegisterApps();
        Registrations::RegisterHome();
        engine::HostOptions options;
        options.assetsFolder = (std::filesystem::path(DIRUDU_SOURCE_DIR) / "assets").string();
        options.streamingAssetsFolder = options.assetsFolder;
        options.dataFolder = (std::filesystem::path(DIRUDU_SOURCE_DIR) / "data").string();
        // Assets and data are read from the source tree, but the persistent folder lies in the
        // temporary folder. The bundles installed next therefore go there and leave the source
        // tree as it was.
        options.persistentFolder = (m_Folder.path / "persistent").string();
        // As the simulator does before its first frame.
        InstallBundles(std::filesystem::path(options.dataFolder) / "bundles",
                       std::filesystem::path(options.persistentFolder) / "resources");
        m_Host = std::make_unique<engine::Host>(options);
        // The capture starts before the log settings and the loading scene, so the exact counts in
        // the test cover the whole start.
        m_Logs = std::make_unique<testing::LogCapture>();
        LoadingScene::InitializeLogSettings();
        zvsim::SimulatorOptions glasses;
        glasses.profileFolder = std::filesystem::path(DIRUDU_SOURCE_DIR) / "data" / "glasses";
        glasses.clock = zvsim::ClockMode::Manual;
        ASSERT_TRUE(Glasses().Reset(glasses));
        zvsim::FollowPhoneDisplay(*m_Phone, Glasses());
        zvsim::FollowHostFrames(*m_Host, Glasses());
        Registrations::RegisterUiKit();
        Registrations::RegisterStartup();
        // The test counts the shown layers from this sink's frames. It attaches to the current
        // render system, so the host has to exist by now.
        Glasses().sink().Attach(engine::RenderSystem::Current());
    }
    // Takes things down roughly in reverse: the log capture and the host, then the displays and
    // the SDK's singletons, the registrations, and the services and the phone last. GoogleTest
    // also calls this when an assertion in SetUp has failed, so the pointers may still be null
    // here, which reset() accepts.
    void TearDown() override {
        LoadingScene::FinishLogSettings();
        m_Logs.reset();
        m_Host.reset();
        testing::StopDisplays();
        ZVInput::Reset();
        ZVDevice::Reset();
        ZVSessionManager::Instance().Reset();
        Registrations::Unregister();
        // Back to the stand-ins, so that later tests in this process do not reach the stopped phone.
        AndroidServices::Register(std::shared_ptr<IAndroidNativeInterface>());
        AndroidServices::Register(std::shared_ptr<INativeSettings>());
        AndroidServices::Register(std::shared_ptr<ILaunchServiceCheck>());
        DataAnalysisManager::Reset();
        Main::ResetFlags();
        Glasses().Reset();
        // The services were started on a reference to the phone, so they stop while it still
        // exists.
        m_Services.Stop();
        m_Phone.reset();
    }

    static zvsim::Simulator& Glasses() { return zvsim::Simulator::Instance(); }
    // A method in spite of its field-like name: it gives the port the blocker took, which the
    // services must not end up on.
    int m_BlockedPort() const { return m_BlockerPort; }
    // Sends one GET with the token as bearer and gives the HTTP status, or -1 when no response
    // came, so that a failed connection cannot pass for a refusal such as 401.
    int Status(const std::string& path, const std::string& token) {
        httplib::Client client(m_Services.BaseUrl());
        httplib::Headers headers = {{"Authorization", "Bearer " + token}};
        httplib::Result result = client.Get(path, headers);
        return result ? result->status : -1;
    }
    // True as soon as the scene is the active one, which can be before the home is built; the test
    // waits separately for the home module's log line.
    static bool InMainScene() { return engine::SceneManager::GetActiveScene().name() == "MainScene"; }

    // Declared first and so destroyed last, after the members that may use files in it.
    engine::testing::TempFolder m_Folder;
    httplib::Server m_Blocker;
    int m_BlockerPort = 0;
    std::unique_ptr<phone::Phone> m_Phone;
    InProcessServices m_Services;
    std::unique_ptr<engine::Host> m_Host;
    std::unique_ptr<testing::LogCapture> m_Logs;
};

TEST_F(StartupRunTest, TheLoadingSceneBringsUpTheSdkAndTheServicesAndEndsInTheMainScene) {
    // The services answer the account routes for the phone's own token only.
    const std::string domain = m_Phone->Companion().Get("Domain").value_or("");
    // The row must now hold the services' real address. A missing row reads as empty and fails
    // here as well.
    EXPECT_EQ(domain, m_Services.BaseUrl());
    EXPECT_NE(domain, "http://127.0.0.1:" + std::to_string(m_BlockedPort()));
    const std::string route = "/api/management-user/v1/rest/user-proxy/current/user";
    EXPECT_EQ(Status(route, m_Phone->Account().Token()), 200);
    EXPECT_EQ(Status(route, "someone-else"), 401);

    engine::SceneManager::LoadScene(0);
    // The opening video's two layers reach the glasses with the eyes' own while it plays.
    const auto layersShown = [] {
        // Only the latest frame counts. No frame yet, or one that is not layered, gives 0.
        std::vector<zvsim::SubmittedFrame> frames = Glasses().sink().Frames();
        return !frames.empty() && frames.back().layered ? static_cast<int>(frames.back().viewports.size()) : 0;
    };
    // The video is over once the main scene is active, so a single look at the end would miss its
    // layers. The wait's condition therefore also samples the count and keeps the peak: 2 for the
    // eyes, 4 while the video plays, 2 again afterwards leaves 4.
    int mostLayers = 0;
    ASSERT_TRUE(engine::testing::RunFramesUntil(
        *m_Host,
        [&] {
            mostLayers = std::max(mostLayers, layersShown());
            return InMainScene();
        },
        std::chrono::seconds(240)));
    EXPECT_EQ(mostLayers, 4) << "both eyes' images and the video's left and right layers";
    EXPECT_EQ(m_Logs->Count(engine::LogType::Log, "[LoadingScene] ZVSDK is ready..."), 1);
    EXPECT_EQ(m_Logs->Count(engine::LogType::Log, "[SplashVideoPlayer] OnVideoCompleted"), 1);
    EXPECT_EQ(m_Logs->CountStartingWith(engine::LogType::Log, "OnReceiveWidgetUsePermissionState: "), 1)
        << "the country check decided the widget region permission";

    // The SDK's objects carry on in the main scene; the video's layers are gone.
    m_Host->RunFrames(10);
    // Submits a frame and waits for the render thread to finish, so that the sink's latest frame
    // is a current one and not one left from the video.
    engine::RenderSystem::Current()->renderThread().SubmitFrame();
    engine::RenderSystem::Current()->renderThread().WaitIdle();
    EXPECT_EQ(layersShown(), 2);
    EXPECT_EQ(ZVFrame::SessionStatus(), SessionState::Running);
    EXPECT_TRUE(ZVFrame::ZVRenderer() && ZVFrame::ZVRenderer()->IsRunning());
    EXPECT_TRUE(engine::SceneManager::GetActiveScene().GetRootObjects().size() >= 1);

    // The main scene builds the home: the application-start and home modules, the home modules
    // registered by name, and the shipped bundles opened, so that the configuration answers.
    ASSERT_TRUE(engine::testing::RunFramesUntil(
        *m_Host, [&] { return m_Logs->Count(engine::LogType::Log, "HomeModule: OnLoad") == 1; }, std::chrono::seconds(60)));
    EXPECT_EQ(m_Logs->Count(engine::LogType::Log, "[Main] AppStartModule: OnLoad"), 1);
    EXPECT_TRUE(AppStartProxy::MainMenuInitialized());
    engine::Ref<ModuleManager> modules = ModuleManager::Instance();
    for (const char* name : {"AppStartModule", "ServiceModule", "HomeModule", "FrameModule", "ScreenShareModule",
                             "ThirdObserverModule", "ImuCalibrationModule"})
        EXPECT_TRUE(modules->HasModule(name)) << name;
    EXPECT_TRUE(engine::Object::FindObjectOfType<HomeCenter>());
    // The built-in applications' modules, by the names the home and its frame load.
    for (const char* name : {"TakePictureModule", "VideoRecordModule", "MagnifierModule", "BicycleModule", "LiveModule"})
        EXPECT_TRUE(modules->HasModule(name)) << name;
    // Checked both ways: the module must be there with the feature on and absent with it off.
    EXPECT_EQ(modules->HasModule("PhotoModule"), AppSettings::HasFeature(AppFeature::Photo));
    // The argument true includes inactive objects; without it the search would pass over the
    // switched-off lens.
    EXPECT_TRUE(engine::Object::FindObjectOfType<MagnifierView>(true)) << "the lens, switched off";
    for (const char* path : {"UIMRLab", "UIMRLabDetailPanel", "RURirWidgetBottomUI", "Photo/PhotoGalleryMainView",
                             "BicyclePrefabs/BicycleParent"})
        EXPECT_TRUE(engine::Templates::Exists(path)) << path;
    // The IMU calibration page waits closed under the follow-camera view's canvas for its event.
    engine::Ref<UICompImuCalibration> imu = engine::Object::FindObjectOfType<UICompImuCalibration>(true);
    ASSERT_TRUE(imu);
    EXPECT_EQ(imu->transform()->parent()->sceneObject()->name(), "Canvas");
    EXPECT_FALSE(imu->sceneObject()->activeSelf());
    // No frame runs between the dispatch and the checks, so the page has to open within the
    // dispatch itself. The stop event below is held to the same.
    EventCenter::Instance()->DispatchEvent(Constant::Event_ImuCalibration_Start);
    EXPECT_TRUE(imu->sceneObject()->activeSelf());
    EXPECT_TRUE(imu->m_StartPage->activeSelf());
    EventCenter::Instance()->DispatchEvent(Constant::Event_ImuCalibration_Stop);
    EXPECT_FALSE(imu->sceneObject()->activeSelf());
    engine::Ref<ResourceManager> resources = ResourceManager::Instance();
    ASSERT_TRUE(resources && resources->inited());
    engine::Ref<ConfigManager> config = ConfigManager::Instance();
    ASSERT_TRUE(config);
    // Initialize is a coroutine and needs frames to get on, hence the wait below, which polls a
    // key with an empty default until a value appears.
    config->StartCoroutine(config->Initialize());
    ASSERT_TRUE(engine::testing::RunFramesUntil(
        *m_Host, [] { return !ConfigManager::GetString("name", "").empty(); }, std::chrono::seconds(30)));
    EXPECT_EQ(ConfigManager::GetString("name"), "Dirudu") << "from the shipped bundle in the resources folder";
}

}  // namespace
}  // namespace dirudu
