/*
 * Runs SettingsManager against a simulated phone and checks registration, the sources of values,
 * removal, release, change events and pause reports. Most tests write their configuration files,
 * call Start, take the manager from Instance and call Init, which registers the settings and fills
 * them. The files have to be there before Init, and a switch to own assets before Start, because
 * the host is built from the fixture's options. Results are read back through the static accessors
 * of the settings classes, the manager's registry and the captured log.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "SettingsTestSupport.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/settings/AppExtraSettings.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/DebugSettings.h"
#include "framework/settings/GlassesSettings.h"
#include "framework/settings/SettingsManager.h"
#include "framework/settings/SharedSettings.h"
#include "framework/settings/SystemSettings.h"
#include "phone/PhoneControl.h"
#include "phone/app/AnalyticsLog.h"
#include "phone/app/FileUtil.h"

namespace dirudu {
namespace {

using engine::LogType;

// Keeps the order in which Registered lists the settings; the tests compare it with fixed lists,
// so order counts as well as content.
std::vector<std::string> Names(const SettingsManager& manager) {
    std::vector<std::string> names;
    for (const auto& [name, settings] : manager.Registered()) names.push_back(name);
    return names;
}

class SettingsManagerTest : public testing::SettingsFixture {};

TEST_F(SettingsManagerTest, InitRunsOnceAndRegistersFiveSettingsInOrder) {
    Start();
    engine::Ref<SettingsManager> manager = SettingsManager::Instance();
    ASSERT_TRUE(manager);
    // Repeated calls must have no further effect: the finish message and the logLevel warning are
    // each counted once below.
    for (int call = 0; call < 3; ++call) manager->Init();
    EXPECT_TRUE(manager->isInited());
    EXPECT_EQ(Names(*manager), (std::vector<std::string>{"dirudu.SharedSettings", "dirudu.DebugSettings",
                                                         "dirudu.AppSettings", "dirudu.GlassesSettings",
                                                         "dirudu.AppExtraSettings"}));
    EXPECT_EQ(Log().Count(LogType::Log, "[SettingsManager] Init finish"), 1);
    EXPECT_EQ(Log().CountStartingWith(LogType::Warning, "[AppSettings] logLevel = "), 1) << "initialised once";
    // Every settings object lives on the manager's own object.
    for (const auto& [name, settings] : manager->Registered()) EXPECT_EQ(settings->sceneObject(), manager->sceneObject());
    EXPECT_EQ(SharedSettings::Instance(), manager->GetSettings<SharedSettings>());
    // SystemSettings is not among the five that Init adds, and a lookup in the manager answers
    // empty instead of creating it.
    EXPECT_FALSE(manager->GetSettings<SystemSettings>());
}

TEST_F(SettingsManagerTest, TheExternalConfigWinsOverTheCarrierFileWhichWinsOverTheDefault) {
    struct Case {
        const char* carrierFile;
        const char* externalFile;
        int expected;
    };
    // Expected is the first usable value in the order external file, carrier file, built-in 3. In
    // the third row the external 4.0 is a floating-point number, which does not fill an int, so
    // the lookup goes on to the carrier's 6.
    const Case cases[] = {
        {R"({"defaultMaxOpenedWidgetCount": 6})", R"({"defaultMaxOpenedWidgetCount": 4})", 4},
        {R"({"defaultMaxOpenedWidgetCount": 6})", nullptr, 6},
        {R"({"defaultMaxOpenedWidgetCount": 6})", R"({"defaultMaxOpenedWidgetCount": 4.0})", 6},
        {nullptr, R"({"defaultMaxOpenedWidgetCount": 4})", 4},
        {nullptr, nullptr, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.carrierFile ? c.carrierFile : "-") + " / " + (c.externalFile ? c.externalFile : "-"));
        // Each row needs a fresh folder, phone and host, so the fixture is taken down and set up
        // again inside the test; files of the row before would otherwise still be found. SetUp
        // also points the assets back at the shipped ones, which is why UseOwnAssets follows on
        // each pass, before WriteAsset can write into the source tree.
        TearDown();
        SetUp();
        UseOwnAssets();
        if (c.carrierFile) WriteAsset("Configs/Dirudu.json", c.carrierFile);
        if (c.externalFile) WriteExternalConfig(c.externalFile);
        Start();
        SettingsManager::Instance()->Init();
        EXPECT_EQ(AppSettings::defaultMaxOpenedWidgetCount(), c.expected);
    }
}

TEST_F(SettingsManagerTest, ValuesOfTheWrongJsonTypeKeepTheirDefaults) {
    UseOwnAssets();
    // Mixes values of the wrong type with good ones (-10.0, 7, true, 30 and "de"), so the test
    // also shows that one bad entry does not stop the others from loading.
    WriteAsset("Configs/Dirudu.json", R"({
        "imuCalibrationPitchUp": 45,
        "imuCalibrationPitchDown": -10.0,
        "defaultMaxOpenedWidgetCount": 3000000000,
        "defaultMaxOpenedWebViewWidgetCount": 7,
        "enabledFeatures": ["MediaPlayer", 5],
        "supportNativeApp": null,
        "shareParameterUI": true,
        "antiAliasing": 4.0,
        "displayRenderFrameRate": 30,
        "enableDebugView": "true",
        "language": "de"
    })");
    Start();
    SettingsManager::Instance()->Init();
    EXPECT_EQ(AppSettings::imuCalibrationPitchUp(), 30.0f) << "an integer does not fill a float";
    EXPECT_EQ(AppSettings::imuCalibrationPitchDown(), -10.0f);
    // 3000000000 is above 2147483647, the largest 32-bit int; it is refused, not wrapped or cut
    // down.
    EXPECT_EQ(AppSettings::defaultMaxOpenedWidgetCount(), 3) << "a long out of range does not fill an int";
    EXPECT_EQ(AppSettings::defaultMaxOpenedWebViewWidgetCount(), 7);
    // One element that is not a string drops the whole list, "MediaPlayer" included.
    EXPECT_TRUE(AppSettings::enabledFeaturesConfig().empty());
    // The optional settings tell "not configured" from false, so a null leaves the value unset.
    EXPECT_FALSE(AppSettings::supportNativeAppConfig().has_value());
    EXPECT_EQ(AppSettings::shareParameterUI(), std::optional<bool>(true));
    engine::Ref<DebugSettings> debug = DebugSettings::Instance();
    EXPECT_EQ(debug->antiAliasing, 2);
    EXPECT_EQ(debug->displayRenderFrameRate, 30);
    EXPECT_FALSE(debug->enableDebugView);
    // The configured language lands in the override, which Language() prefers to the companion's
    // row.
    EXPECT_EQ(SharedSettings::_Language(), "de");
    EXPECT_EQ(SharedSettings::Language(), "de");
    EXPECT_EQ(Log().CountStartingWith(LogType::Error, "[FileSettingsProvider] fetch `defaultMaxOpenedWidgetCount`"), 1);
    EXPECT_EQ(Log().CountStartingWith(LogType::Error, "[FileSettingsProvider] fetch `enabledFeatures`"), 1);
    EXPECT_EQ(Log().CountStartingWith(LogType::Error, "[FileSettingsProvider] fetch `supportNativeApp`"), 1);
}

TEST_F(SettingsManagerTest, TheCarrierFromTheCompanionChoosesTheConfiguration) {
    UseOwnAssets();
    WriteAsset("Configs/Dirudu.json", R"({"defaultMaxOpenedWidgetCount": 6})");
    WriteAsset("Configs/VD.json", R"({"defaultMaxOpenedWidgetCount": 2, "carrier": "VAXO"})");
    Start();
    // Has to come before Init, which picks the file by this row: "VD" leads to Configs/VD.json and
    // its 2, not to the 6 of Configs/Dirudu.json.
    Phone().Control().SetCompanionSetting("CarrierName", "VD");
    SettingsManager::Instance()->Init();
    EXPECT_EQ(AppSettings::defaultMaxOpenedWidgetCount(), 2);
    // The configuration's override wins from then on, the edition record included.
    EXPECT_EQ(SharedSettings::Carrier(), "VAXO");
    EXPECT_TRUE(AppSettings::UseCommonDesign());
}

TEST_F(SettingsManagerTest, SettingsReadBeforeInitAreRegisteredThenFilledAndInitialised) {
    Start();
    // Asking for the instance is enough to create the settings and enter them in the manager,
    // before Init has run.
    engine::Ref<SystemSettings> system = SystemSettings::Instance();
    ASSERT_TRUE(system);
    engine::Ref<SettingsManager> manager = SettingsManager::Instance();
    EXPECT_EQ(Names(*manager), std::vector<std::string>{"dirudu.SystemSettings"});
    EXPECT_EQ(SystemSettings::Instance(), system);
    manager->Init();
    // The early one plus the five that Init adds; the early one keeps its place at the front.
    EXPECT_EQ(Names(*manager).size(), 6u);
    EXPECT_EQ(Names(*manager).front(), "dirudu.SystemSettings");
}

TEST_F(SettingsManagerTest, DestroyedSettingsAnswerNothingForTheRestOfTheRun) {
    Start();
    engine::Ref<SettingsManager> manager = SettingsManager::Instance();
    manager->Init();
    // Takes effect at once, with no frame in between. Afterwards Instance stays empty and does not
    // create a replacement.
    engine::Object::DestroyImmediate(manager->GetSettings<DebugSettings>());
    EXPECT_FALSE(DebugSettings::Instance());
    EXPECT_TRUE(DebugSettings::applicationIsQuitting());
    // The extra settings share the typed base of the application settings.
    EXPECT_TRUE(AppSettings::Instance());
    // Only the extra settings are destroyed here, yet AppSettings::Instance turns empty too, while
    // GlassesSettings still answers.
    engine::Object::DestroyImmediate(manager->GetSettings<AppExtraSettings>());
    EXPECT_FALSE(AppSettings::Instance());
    EXPECT_TRUE(GlassesSettings::Instance());
}

TEST_F(SettingsManagerTest, RemoveAndRelease) {
    Start();
    engine::Ref<SettingsManager> manager = SettingsManager::Instance();
    manager->Init();
    // This reference does not keep the object alive: it turns false once the object is destroyed,
    // which the check after the frame relies on.
    engine::Ref<DebugSettings> debug = manager->GetSettings<DebugSettings>();
    // An unknown name is ignored and leaves the five entries alone.
    manager->RemoveSettings("dirudu.Nothing");
    EXPECT_EQ(Names(*manager).size(), 5u);
    manager->RemoveSettings("dirudu.DebugSettings");
    EXPECT_FALSE(manager->GetSettings<DebugSettings>());
    // Removal clears the registry entry at once, but the object lives until the frame ends, so one
    // step is needed.
    Host().Step(1.0f / 60.0f);
    EXPECT_FALSE(debug) << "destroyed at the end of the frame";

    manager->Release();
    EXPECT_EQ(Log().Count(LogType::Log, "[SettingsManager] Release all settings."), 1);
    // The shared settings stopped observing the companion table.
    int changes = 0;
    // Subscribed after Release, so the counter sees just what the companion change below would
    // cause. The cached language stays "en" as well.
    SharedSettings::Instance()->PropertyChanged.Subscribe([&](BaseSettings&, const SettingChangedEventArgs&) { ++changes; });
    Phone().Control().SetCompanionSetting("Language", "ja");
    Settle();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(SharedSettings::Language(), "en");
}

TEST_F(SettingsManagerTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    Start();
    engine::Ref<DebugSettings> settings = DebugSettings::Instance();
    std::vector<std::string> calls;
    settings->PropertyChanged.Subscribe([&](BaseSettings& sender, const SettingChangedEventArgs& e) {
        EXPECT_EQ(&sender, settings.Get());
        calls.push_back("first " + e.PropertyName + " " + std::any_cast<std::string>(e.param));
    });
    // Placed between two good handlers to show that the exception stops neither. The returned
    // handle is kept for Unsubscribe.
    auto failing = settings->PropertyChanged.Subscribe(
        [&](BaseSettings&, const SettingChangedEventArgs&) { throw std::runtime_error("no listener object"); });
    settings->PropertyChanged.Subscribe([&](BaseSettings&, const SettingChangedEventArgs& e) {
        calls.push_back("third " + e.PropertyName);
    });
    // The value is passed as a std::string because the any_cast in the first handler asks for
    // exactly that type.
    settings->RaisePropertyChanged("antiAliasing", std::string("p"));
    EXPECT_EQ(calls, (std::vector<std::string>{"first antiAliasing p", "third antiAliasing"}));
    EXPECT_EQ(Log().Count(LogType::Error, "[BaseSettings] RaisePropertyChanged: no listener object"), 1);

    EXPECT_TRUE(settings->PropertyChanged.Unsubscribe(failing));
    calls.clear();
    settings->RaisePropertyChanged("antiAliasing", std::string("q"));
    EXPECT_EQ(calls.size(), 2u);
    // Still the one error from the first raise: the unsubscribed handler did not run again.
    EXPECT_EQ(Log().CountStartingWith(LogType::Error, "[BaseSettings]"), 1);
}

// An empty component that exists to give the analytics coroutine an object to run on.
class PauseRunner : public engine::Behaviour {};

TEST_F(SettingsManagerTest, PauseAndResumeAreReportedToAnalyticsWhenItRuns) {
    Start();
    // Creating the manager is enough for pause reports; Init is not called in this test.
    ASSERT_TRUE(SettingsManager::Instance());
    Host().SetApplicationPause(true);  // no analytics yet: nothing to tell
    auto runner = engine::SceneObject::Create("Loading")->AddComponent<PauseRunner>();
    runner->StartCoroutine(DataAnalysisManager::Initialize());
    ASSERT_TRUE(RunUntil([] { return DataAnalysisManager::System() != nullptr && DataAnalysisManager::isInitialized(); }));
    Host().SetApplicationPause(true);
    Host().SetApplicationPause(false);
    // Lets the phone finish its work before its analytics file is read.
    Phone().Sync();
    auto text = phone::ReadFile(Phone().Analytics().File());
    ASSERT_TRUE(text);
    std::vector<std::string> events;
    // The file holds one JSON object per line, and lines without an "event" are skipped. Exactly
    // one pause and one resume are expected, so the pause sent before analytics ran must have left
    // no record.
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
        auto json = nlohmann::json::parse(line);
        if (json.contains("event")) events.push_back(json["event"]);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"vezaruvuzer_application_pause", "vezaruvuzer_application_resume"}));
    // The analytics state is reached through static functions and the fixture's TearDown makes no
    // call to it, so it is reset here for the tests that follow.
    DataAnalysisManager::Reset();
}

}  // namespace
}  // namespace dirudu
