/*
 * Drives the loading scene through whole launches and checks what they leave behind: scene
 * changes, log lines, analytics events, settings and object lifetimes. The usual path is Launch,
 * which prepares the phone, the stored state and two scenes, then MakeVideoReady, then
 * RunToTheMainSceneLoad, with the video's end invoked before or after the SDK is reported running.
 * Tests with several cases call TearDown and SetUp themselves between cases, because much of the
 * state is static and would carry over. The last two tests skip Launch and call static functions
 * of LoadingScene directly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/modules/ModuleManager.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/persistence/LocalFilePersistence.h"
#include "framework/settings/SharedSettings.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "home/dialogs/tutorial/TutorialTriggerManager.h"
#include "home/shell/startup/LoadingScene.h"
#include "home/shell/startup/LoadingSceneHooks.h"
#include "home/shell/startup/StartupTemplates.h"
#include "home/shell/tests/StartupDoubles.h"
#include "mvc/Facade.h"
#include "phone/PhoneControl.h"
#include "phone/app/AnalyticsLog.h"
#include "phone/app/AppLog.h"
#include "phone/app/RunningApps.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVVirtualDisplayer.h"
#include "sdk/core/profiler/ZVVisualProfiler.h"
#include "sdk/core/rendering/ZVRenderer.h"
#include "engine/render/QualitySettings.h"
#include "framework/settings/Constant.h"
#include "sdk/core/notices/ZVGlassesInitErrorTip.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/interaction/CustomiseDebugDialogView.h"
#include "sdk/input/interaction/CustomiseVirtualController.h"
#include "ui/localization/Localization.h"
#include "ui/themes/ThemeManager.h"
#include "zvapi/Simulator.h"

namespace dirudu {
namespace {

using Calls = std::vector<std::string>;

// The loading scene with plain objects in place of the SDK's, a scripted opening video, the SDK's
// readiness in the test's hands, and a main scene of one object.
class LoadingSceneTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        m_SdkRunning = false;
        m_HostOptions.streamingAssetsFolder = m_HostOptions.assetsFolder;
        m_PhoneOptions.launchExtras.clear();
        // The lambda reads the member at the time of the call, so a test can change m_SdkRunning
        // in the middle of a start. It captures this fixture, which is why TearDown has to install
        // a replacement.
        LoadingScene::IsSdkRunning = [this] { return m_SdkRunning; };
        PersistenceDataProxy::isFirstStartUp = false;
        PersistenceDataProxy::isAppFirstOpened = false;
    }
    void TearDown() override {
        LoadingScene::IsSdkRunning = [] { return false; };
        LoadingSceneHooks::Current() = {};
        m_Players.reset();
        DataAnalysisManager::Reset();
        // The start loads the frame module, whose facade is process-wide: its proxies would hold
        // routines of this test's host into a later test's home.
        if (mvc::Facade::HasCore("FrameModule")) mvc::Facade::RemoveCore("FrameModule");
        DataPersistence::SetPersistence(nullptr);
        ThemeManager::Instance().Reset();
        Localization::Reset();
        ZVInput::Reset();
        ZVDevice::Reset();
        zvsim::Simulator::Instance().Reset();
        PersistenceDataProxy::isFirstStartUp = false;
        PersistenceDataProxy::isAppFirstOpened = false;
        SettingsFixture::TearDown();
    }

    // The phone and host, the stored state, the companion rows, then the loading scene.
    void Launch(const std::vector<std::pair<std::string, std::string>>& rows = {}, bool storedFirstStart = true) {
        // Start comes first because the companion rows go through Phone(). The rows and
        // isFirstStart are written before the scene is loaded, because the start acts on them.
        Start(true);
        DataPersistence::SetPersistence(std::make_unique<LocalFilePersistence>((m_Folder / "store").string()));
        DataPersistence::Set<bool>("isFirstStart", storedFirstStart);
        for (const auto& [name, value] : rows) Phone().Control().SetCompanionSetting(name, value);
        m_Players = std::make_unique<testing::ScriptedPlayers>();
        // Copied once here, so m_FailVideo has to be set before Launch; a later change does not
        // reach the players.
        m_Players->failOnLoad = m_FailVideo;
        StartupTemplates::RegisterTemplates();
        // Registered before Main, so that LoadScene(0) below picks this scene.
        engine::SceneManager::AddScene("Loading", [this](engine::Scene) {
            m_Input = engine::SceneObject::Create("Input");
            m_VirtualDisplay = engine::SceneObject::Create("VirtualDisplay");
            m_Slam = engine::SceneObject::Create("Slam");
            // Inactive at first, so that an active object later proves that the start switched it
            // on.
            for (const auto& object : {m_Input, m_VirtualDisplay, m_Slam}) object->SetActive(false);
            engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("LoadingScene");
            // Held inactive while the component is added and its three references are assigned, so
            // that activation finds them in place.
            object->SetActive(false);
            m_Loading = object->AddComponent<LoadingScene>();
            m_Loading->ZVSDKInputObj = m_Input;
            m_Loading->ZVSDKVirtualDisplayObj = m_VirtualDisplay;
            m_Loading->ZVSDKSlamAndRendererObj = m_Slam;
            object->SetActive(true);
        });
        engine::SceneManager::AddScene("Main", [](engine::Scene) { engine::SceneObject::Create("Main"); });
        engine::SceneManager::LoadScene(0);
        Settle(2);
    }

    bool InMainScene() const { return engine::SceneManager::GetActiveScene().name() == "Main"; }
    // Dereferences the last player made, which is null until the opening video is loaded, so a
    // test calls MakeVideoReady first.
    testing::ScriptedVideoPlayer& Video() { return *m_Players->last; }
    // Until the opening video is loaded (its player made), then it is ready.
    bool MakeVideoReady() {
        if (!RunUntil([&] { return m_Players->last != nullptr; })) return false;
        Video().OnVideoReady.Invoke();
        return true;
    }
    // The SDK runs and the start goes on until the main scene's load waits.
    bool RunToTheMainSceneLoad() {
        // Setting the flag releases the start from its wait for the renderer; without it the
        // awaited line does not appear.
        m_SdkRunning = true;
        return RunUntil([&] { return Log().Count(engine::LogType::Log, "[LoadingScene] Start to Load Main Scene....") == 1; });
    }
    std::vector<nlohmann::json> AnalyticsEvents(const std::string& name) {
        std::vector<nlohmann::json> events;
        for (const std::string& line : Phone().Analytics().Lines()) {
            // With exceptions off, a malformed line yields a discarded value, which is_object
            // rejects, so the line is skipped instead of ending the test with an exception.
            nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
            if (event.is_object() && event.value("event", "") == name) events.push_back(event);
        }
        return events;
    }

    bool m_SdkRunning = false;
    bool m_FailVideo = false;
    std::unique_ptr<testing::ScriptedPlayers> m_Players;
    engine::Ref<LoadingScene> m_Loading;
    engine::Ref<engine::SceneObject> m_Input;
    // Becomes false once the object is destroyed, which is how the carrier test tells a removed
    // display from one that is merely inactive.
    engine::Ref<engine::SceneObject> m_VirtualDisplay;
    engine::Ref<engine::SceneObject> m_Slam;
};

// With VD the SDK's display object survives and is switched on. With Dirudu or VAXO it is
// destroyed, and a CustomiseVirtualController is found on the input object instead. The input and
// SLAM objects are switched on in all three cases.
TEST_F(LoadingSceneTest, TheCarrierDecidesBetweenTheSdkVirtualDisplayAndThePhonesControllerScreen) {
    const struct {
        const char* carrier;
        bool keepsVirtualDisplay;
    } cases[] = {{"VD", true}, {"Dirudu", false}, {"VAXO", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.carrier);
        Launch({{"CarrierName", c.carrier}});
        ASSERT_TRUE(RunUntil([&] { return Log().Count(engine::LogType::Log, "[LoadingScene] Start to load openning video...") == 1; }));
        EXPECT_TRUE(m_Input->activeSelf());
        EXPECT_TRUE(m_Slam->activeSelf());
        EXPECT_EQ(static_cast<bool>(m_VirtualDisplay), c.keepsVirtualDisplay);
        if (c.keepsVirtualDisplay) {
            EXPECT_TRUE(m_VirtualDisplay->activeSelf());
        }
        EXPECT_EQ(static_cast<bool>(m_Input->GetComponent<CustomiseVirtualController>()), !c.keepsVirtualDisplay)
            << "the phone shows the application's controller screen where the SDK's display object went";
        EXPECT_TRUE(m_Input->GetComponent<CustomiseDebugDialogView>());
        EXPECT_EQ(ZVGlassesInitErrorTip::OnPreComfirm.Count(), 1u) << "the error tip's handler is added once per process";
        EXPECT_EQ(engine::Application::targetFrameRate(), 45);
        // Ends this case and prepares the next. The SetUp after the last pass is balanced by the
        // TearDown that GoogleTest runs itself.
        TearDown();
        SetUp();
    }
}

// Two conditions guard the scene change, and both orders are tried. In the first pass the load is
// ready and has to wait for the video; in the second the video has ended before the SDK runs, so
// the change follows the load alone.
TEST_F(LoadingSceneTest, TheMainSceneComesOnlyWithItsLoadAndTheVideosEndInEitherOrder) {
    for (bool videoEndsFirst : {false, true}) {
        SCOPED_TRACE(videoEndsFirst ? "the video ends first" : "the load is ready first");
        Launch();
        ASSERT_TRUE(MakeVideoReady());
        Settle(3);
        const char* waiting = "[LoadingScene] Waitting for renderer ready...";
        EXPECT_EQ(Log().Count(engine::LogType::Log, waiting), 1) << "once when the wait begins";
        Settle(62);
        EXPECT_EQ(Log().Count(engine::LogType::Log, waiting), 2) << "then at most once a second";
        EXPECT_EQ(Video().calls, (Calls{"pause"})) << "held until the SDK runs";
        if (videoEndsFirst) Video().OnVideoCompleted.Invoke();
        ASSERT_TRUE(RunToTheMainSceneLoad());
        // An ended video's overlay is gone: it stopped its player and is not played again.
        EXPECT_EQ(Video().calls, videoEndsFirst ? (Calls{"pause", "stop"}) : (Calls{"pause", "play"}));
        if (!videoEndsFirst) {
            // Gives a premature scene change time to show; without this wait the check below could
            // pass merely because it came too early.
            Settle(60);
            EXPECT_FALSE(InMainScene()) << "the load stands at 0.9 while the video plays";
            Video().OnVideoCompleted.Invoke();
        }
        EXPECT_TRUE(RunUntil([&] { return InMainScene(); }, 5));
        EXPECT_EQ(Log().Count(engine::LogType::Log, "[LoadingScene] Load Main Scene Complete..."), 1);
        EXPECT_TRUE(TutorialTriggerManager::Instance().IsLoadStarted());
        EXPECT_TRUE(ModuleManager::Instance()->HasModule("FrameModule"));
        TearDown();
        SetUp();
    }
}

// No ready or completed event is invoked here, so the failed load itself has to release the scene
// change. The error must be logged once, not repeated while the start goes on.
TEST_F(LoadingSceneTest, AVideoThatCannotBeLoadedStillLeadsToTheMainScene) {
    m_FailVideo = true;
    Launch();
    m_SdkRunning = true;
    ASSERT_TRUE(RunUntil([&] { return InMainScene(); }, 400));
    EXPECT_EQ(Log().CountStartingWith(engine::LogType::Error, "[LoadingScene] The opening video cannot be played"), 1);
}

// The cases vary two things at once. With launcher and a stored first start, the event carries
// that trigger and both static flags end up true. With no trigger and a stored false, the key is
// absent altogether and both flags stay false.
TEST_F(LoadingSceneTest, TheStartEventCarriesTheLaunchTriggerAndTheFirstOpeningOnlyAFirstStart) {
    const struct {
        std::optional<std::string> trigger;
        bool storedFirstStart;
    } cases[] = {{"launcher", true}, {std::nullopt, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trigger.value_or("no trigger"));
        // Placed before Launch, which starts the phone. SetUp clears the extras, so the second
        // case does not inherit this trigger.
        if (c.trigger) m_PhoneOptions.launchExtras["trigger"] = *c.trigger;
        Launch({}, c.storedFirstStart);
        EXPECT_EQ(PersistenceDataProxy::isFirstStartUp, c.storedFirstStart);
        ASSERT_TRUE(MakeVideoReady());
        Video().OnVideoCompleted.Invoke();
        ASSERT_TRUE(RunToTheMainSceneLoad());
        ASSERT_TRUE(RunUntil([&] { return InMainScene(); }, 5));
        const std::vector<nlohmann::json> starts = AnalyticsEvents("vezaruvuzer_application_start");
        ASSERT_EQ(starts.size(), 1u);
        const nlohmann::json& params = starts[0]["params"];
        EXPECT_TRUE(params.contains("time"));
        EXPECT_TRUE(params.contains("glasses_id"));
        if (c.trigger) {
            EXPECT_EQ(params.value("trigger", ""), *c.trigger);
        } else {
            EXPECT_FALSE(params.contains("trigger"));
        }
        EXPECT_EQ(AnalyticsEvents("vezaruvuzer_application_screen_ready").size(), 1u);
        EXPECT_EQ(PersistenceDataProxy::isAppFirstOpened, c.storedFirstStart);
        TearDown();
        SetUp();
    }
}

// Kestrel ends in mode 0 from a stored 2 as well as from a stored 1, and Plover ends in mode 1
// from a stored 0. No expected value equals its stored one, so a start that left the setting alone
// would fail all three cases.
TEST_F(LoadingSceneTest, SixDegreeGlassesStartInFollowModeZeroWhateverWasStoredOthersInOne) {
    const struct {
        const char* glasses;
        const char* stored;
        int expected;
    } cases[] = {{"Kestrel", "2", 0}, {"Kestrel", "1", 0}, {"Plover", "0", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.glasses) + " stored " + c.stored);
        zvsim::SimulatorOptions glasses;
        glasses.profile = c.glasses;
        glasses.clock = zvsim::ClockMode::Manual;
        ASSERT_TRUE(zvsim::Simulator::Instance().Reset(glasses));
        Launch({{"FollowMode", c.stored}});
        ZVDevice::Init();
        ASSERT_TRUE(MakeVideoReady());
        ASSERT_TRUE(RunToTheMainSceneLoad());
        EXPECT_EQ(SharedSettings::FollowMode(), c.expected);
        TearDown();
        SetUp();
    }
}

// With com.example.notes set, the phone must record exactly one launch, of that package and on
// display 0; a repeated launch would fail the count.
TEST_F(LoadingSceneTest, TheExtraApplicationStartsOnTheMainDisplayOnlyWhenOneIsSet) {
    for (const char* extra : {"", "com.example.notes"}) {
        SCOPED_TRACE(extra);
        Launch({{"ExtraPackage", extra}});
        ASSERT_TRUE(MakeVideoReady());
        Video().OnVideoCompleted.Invoke();
        ASSERT_TRUE(RunToTheMainSceneLoad());
        ASSERT_TRUE(RunUntil([&] { return InMainScene(); }, 5));
        Phone().Sync();
        const std::vector<phone::LaunchRecord> launches = Phone().Control().Launches();
        if (*extra == '\0') {
            EXPECT_TRUE(launches.empty());
        } else {
            ASSERT_EQ(launches.size(), 1u);
            EXPECT_EQ(launches[0].packageName, extra);
            EXPECT_EQ(launches[0].display, 0);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(LoadingSceneTest, TheDebugSettingsReachTheRendererTheDisplayTheEngineAndTheProfiler) {
    // Written before Launch because the values are applied during the start, ahead of any need for
    // a ready video or a running SDK.
    WriteExternalConfig(R"({"antiAliasing": 4, "renderResolutionScale": 0.75, "displayRenderFrameRate": 30,
                            "enableProfiler": true, "enableDebugView": true})");
    Launch();
    EXPECT_EQ(engine::QualitySettings::antiAliasing(), 4);
    EXPECT_FLOAT_EQ(ZVRenderer::ScaleFactor, 0.75f);
    EXPECT_EQ(ZVVirtualDisplayer::VirtualDisplayFPS, 30);
    EXPECT_TRUE(Constant::EnableDebugView());
    engine::Ref<ZVVisualProfiler> profiler = engine::Object::FindObjectOfType<ZVVisualProfiler>(true);
    ASSERT_TRUE(profiler);
    EXPECT_TRUE(profiler->sceneObject()->activeSelf());
    // These values are static and outlive the test, so they are set by hand to 1.0, 24, false and
    // 2 for the tests that follow.
    ZVRenderer::ScaleFactor = 1.0f;
    ZVVirtualDisplayer::VirtualDisplayFPS = 24;
    Constant::EnableDebugView() = false;
    engine::QualitySettings::SetAntiAliasing(2);
}

// The handler is called directly on roots that differ in name, in capital letters, in having a
// child or in being inactive. The survivors are the tip passed in, the roots named with
// (singleton) or (default), and the inactive one.
TEST_F(LoadingSceneTest, TheGlassesErrorTipLeavesOnlyItselfAndTheSingletonAndDefaultRoots) {
    Start(true);
    engine::Ref<engine::SceneObject> splash = engine::SceneObject::Create("Splash");
    // The hook supplies the splash object to the handler. The reference captured in the lambda
    // does not keep the object alive: splash is false once the handler has run.
    LoadingSceneHooks::Current().FindSplashScreen = [splash] { return splash; };
    engine::Ref<engine::SceneObject> tip = engine::SceneObject::Create("ZVErrorTips");
    engine::Ref<engine::SceneObject> singleton = engine::SceneObject::Create("(singleton) dirudu.ModuleManager");
    engine::Ref<engine::SceneObject> fallback = engine::SceneObject::Create("(default) dirudu.MainThreadDispatcher");
    engine::Ref<engine::SceneObject> capitalised = engine::SceneObject::Create("Singleton Holder");
    engine::Ref<engine::SceneObject> home = engine::SceneObject::Create("Home");
    // Not a root, so its own name does not decide its fate; it goes because its parent Home goes.
    engine::Ref<engine::SceneObject> child = engine::SceneObject::Create("Child", home->transform());
    engine::Ref<engine::SceneObject> hidden = engine::SceneObject::Create("Hidden");
    hidden->SetActive(false);

    LoadingScene::OprateGlassInitError(tip);
    Settle(1);
    EXPECT_FALSE(splash);
    EXPECT_TRUE(tip);
    EXPECT_TRUE(singleton);
    EXPECT_TRUE(fallback);
    EXPECT_FALSE(capitalised) << "the names are matched case-sensitively";
    EXPECT_FALSE(home);
    EXPECT_FALSE(child);
    EXPECT_TRUE(hidden) << "only active roots go";
}

// The two warnings differ in when they are logged: the one between InitializeLogSettings and
// FinishLogSettings must be in the file, the one after must not.
TEST_F(LoadingSceneTest, EveryEngineLogLineReachesThePhonesFileLogUnderOneTag) {
    Start(true);
    LoadingScene::InitializeLogSettings();
    engine::Debug::LogWarning("glasses are warm");
    LoadingScene::FinishLogSettings();
    engine::Debug::LogWarning("after the end");
    // Sync and Flush come before the file is opened. Text still on its way would make the first
    // two checks fail and let the last one pass for the wrong reason.
    Phone().Sync();
    Phone().FileLog().Flush();
    std::ifstream in(Phone().FileLog().File());
    std::stringstream text;
    text << in.rdbuf();
    const std::string logged = text.str();
    EXPECT_NE(logged.find("OrvikLog"), std::string::npos);
    EXPECT_NE(logged.find("glasses are warm\n"), std::string::npos);
    EXPECT_EQ(logged.find("after the end"), std::string::npos);
}

}  // namespace
}  // namespace dirudu
