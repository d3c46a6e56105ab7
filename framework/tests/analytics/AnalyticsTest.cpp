/*
 * Exercises the analytics layer from its value container up to the back end that writes to a
 * simulated phone. The plain tests check bundles, URL parts, serial classes and time stamps by
 * their return values, and a recording back end captures what start and end events would send. The
 * Android fixture then creates a phone and reads back the JSON lines its analytics log received,
 * so an event is followed from a Bundle through the Android system to the log. DataAnalysisManager
 * keeps static state, which is why the fixture resets it before the phone goes away.
 */
#include "framework/analytics/AnalysisEventConstant.h"
#include "framework/analytics/AnalysisTools.h"
#include "framework/analytics/AnalysisWrapper.h"
#include "framework/analytics/AndroidDataAnalysisSystem.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/BundleExtension.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/host/Host.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/tests/support/LogCapture.h"
#include "framework/time/TimeUtility.h"
#include "phone/JavaClass.h"
#include "phone/Phone.h"
#include "phone/android/ValueMapObject.h"
#include "phone/app/AnalyticsLog.h"

namespace dirudu {
namespace {

using engine::LogType;
using nlohmann::json;

// The constructor and the six SetValue calls write seven times but leave six keys, because the
// second write to name replaces the first value and logs that the key exists.
TEST(BundleTest, TypedValuesReplacementAndText) {
    engine::Host host;
    testing::LogCapture log;
    Bundle bundle("name", "first");
    bundle.SetValue<std::string>("name", "second").SetValue<std::int32_t>("count", 3).SetValue<bool>("on", true);
    // 5,000,000,000 is above the 32-bit limit of 2,147,483,647, so the value survives only if the
    // bundle keeps it as a 64-bit integer.
    bundle.SetValue<double>("ratio", 0.25).SetValue<std::int64_t>("big", 5'000'000'000).SetValue<float>("f", 1.5f);
    EXPECT_EQ(log.Count(LogType::Log, "the key :name is already exist!"), 1);
    EXPECT_EQ(bundle.GetValue<std::string>("name"), "second");
    EXPECT_EQ(bundle.Length(), 6);
    // The text lists keys in the order they were first set: the replaced name stays in front. A
    // space follows each pair, including the last, and an empty bundle gives just the brackets.
    EXPECT_EQ(bundle.ToString(), "[name:second count:3 on:True ratio:0.25 big:5000000000 f:1.5 ]");

    // Reading under the wrong type does not convert. It logs the key and returns the type's
    // default, here 0, just as a bool read of an absent key gives false.
    EXPECT_EQ(bundle.GetValue<std::int32_t>("name"), 0);
    EXPECT_EQ(log.Count(LogType::Log, "can not get the key:name"), 1);
    EXPECT_FALSE(bundle.GetValue<bool>("absent"));
    EXPECT_TRUE(bundle.Contains<std::int64_t>("big"));
    // Contains matches key and type together, so the 64-bit entry is not found as a 32-bit one.
    EXPECT_FALSE(bundle.Contains<std::int32_t>("big"));
    EXPECT_EQ(bundle.GetRawData("count").type, Bundle::Type::Int);
    // Raw access by key is stricter than the typed read: an absent key throws instead of giving a
    // default. The form without a key returns null for an empty bundle.
    EXPECT_THROW(bundle.GetRawData("absent"), std::out_of_range);
    EXPECT_EQ(Bundle().GetRawData(), nullptr);
    EXPECT_EQ(Bundle().ToString(), "[]");
}

TEST(BundleExtensionTest, UrlPartsUnderAPrefix) {
    Bundle bundle;
    // The prefix goes in front of each key, so two URLs can share one bundle without overwriting
    // each other.
    BundleExtension::SetUrl(bundle, "https://video.example.com:8443/watch?v=1", "from_");
    EXPECT_EQ(bundle.GetValue<std::string>("from_url_scheme"), "https");
    EXPECT_EQ(bundle.GetValue<std::string>("from_url_host"), "video.example.com");
    EXPECT_EQ(bundle.GetValue<std::int32_t>("from_url_port"), 8443);
    EXPECT_EQ(bundle.GetValue<std::string>("from_url_authority"), "video.example.com:8443");

    Bundle plain;
    BundleExtension::SetUrl(plain, "https://example.com/");
    // With no port in the URL the scheme's default, 443 for https, is still stored, while the
    // authority leaves it out. In the case above, 8443 appears in both.
    EXPECT_EQ(plain.GetValue<std::int32_t>("url_port"), 443);
    EXPECT_EQ(plain.GetValue<std::string>("url_authority"), "example.com");

    Bundle untouched;
    // Text that is not a URL, or is empty, adds no keys at all, rather than keys with empty
    // values.
    BundleExtension::SetUrl(untouched, "not a url", "from_");
    BundleExtension::SetUrlHost(untouched, "", "from_");
    EXPECT_EQ(untouched.Length(), 0);
    // SetUrlHost stores the host alone, and without a prefix argument the key is plain url_host.
    BundleExtension::SetUrlHost(untouched, "http://host.example/x");
    EXPECT_EQ(untouched.ToString(), "[url_host:host.example ]");
}

TEST(AnalysisToolsTest, DeviceTypeBySerial) {
    using Type = AnalysisTools::DeviceType;
    // Close neighbours in the table pin the boundaries. ZV80900534 is UNKNOWN, but one more
    // character, as in ZV809005349, makes it RealUsers. ZV8090053199 is VendariDemo, while
    // ZV8090053399, one digit apart, is UNKNOWN.
    const std::pair<const char*, Type> cases[] = {
        {"", Type::InternalTest},           {"No_123456789", Type::InternalTest}, {"S123", Type::InternalTest},
        {"ZELVO0001", Type::InternalTest},  {"XYZ", Type::UNKNOWN},              {"ZV80900534", Type::UNKNOWN},
        {"ZV809005349", Type::RealUsers},   {"ZV8090053199", Type::VendariDemo}, {"ZV8090053399", Type::UNKNOWN},
        {"ZV80900532AB", Type::UNKNOWN},    {"ZV809005AB12", Type::UNKNOWN},     {"ZV80900599X", Type::RealUsers},
    };
    // The serial is added to the failure message because the loop shares one check among the rows.
    for (const auto& [serial, type] : cases) EXPECT_EQ(AnalysisTools::GetDeviceTypeBySN(serial), type) << serial;
}

TEST(AnalysisToolsTest, TimeStampsCountUtcSecondsWhateverTheZone) {
    const char* previous = std::getenv("TZ");
    // getenv returns a pointer into the environment, which setenv may invalidate, so the text is
    // copied first. Afterwards the pointer is only tested for null.
    const std::string saved = previous ? previous : "";
    ::setenv("TZ", "Asia/Shanghai", 1);
    ::tzset();
    // The stamp is bracketed by two readings of the system clock. Shanghai is eight hours ahead of
    // UTC, so a stamp counted from local time would miss this window by 28,800 seconds.
    const long long before = static_cast<long long>(std::time(nullptr));
    const long long stamp = std::stoll(AnalysisTools::GetTimeStampSeconds());
    const long long after = static_cast<long long>(std::time(nullptr));
    // The zone belongs to the whole process, so it is put back for later tests. A variable that
    // was unset is removed again rather than left empty.
    if (previous) ::setenv("TZ", saved.c_str(), 1); else ::unsetenv("TZ");
    ::tzset();
    EXPECT_GE(stamp, before);
    // One second of slack admits a stamp that was rounded up.
    EXPECT_LE(stamp, after + 1);
    // The time parameter is stored as text, so an integer read of it would give 0.
    EXPECT_EQ(AnalysisTools::BuildTimeStampParam().GetRawData("time").type, Bundle::Type::String);
    // Two calls must agree, so the address cannot change from one event to the next.
    EXPECT_EQ(AnalysisTools::GetDeviceMacAddress(), AnalysisTools::GetDeviceMacAddress());
}

// Records what a back end would send.
class RecordingSystem : public DataAnalysisSystem {
public:
    // An absent bundle means the event was sent without parameters, which the tests tell apart
    // from an empty bundle.
    struct Sent {
        std::string name;
        std::optional<Bundle> bundle;
    };
    void LogEvent(const std::string& name, const Bundle* bundle) override {
        // The bundle is copied because the pointer belongs to the caller, who may change or
        // destroy it after the call.
        sent.push_back({name, bundle ? std::optional<Bundle>(*bundle) : std::nullopt});
    }
    // Overriding these two overloads hides the base class's other LogEvent forms, so the
    // using-declaration that follows makes them callable on this type again.
    void LogEvent(const std::string& name) override { sent.push_back({name, std::nullopt}); }
    using DataAnalysisSystem::LogEvent;
    std::vector<Sent> sent;
};

TEST(DataAnalysisSystemTest, EndEventsCarryWholeSecondsSinceTheirStart) {
    engine::Host host;
    TimeUtility::Init();
    RecordingSystem system;
    // A start event goes out at once, without a bundle, and its time is kept under the event name
    // for later end events.
    system.LogStartEvent("vezaruvuzer_photos_start");
    ASSERT_EQ(system.sent.size(), 1u);
    EXPECT_FALSE(system.sent[0].bundle.has_value());

    // Engine frames drive the clock here: 300 frames at 60 a second make the five seconds expected
    // below, with no real waiting.
    host.RunFrames(5 * 60);
    Bundle given("album", "camera");
    // The duration is written into the caller's own bundle, so given holds event_duration next to
    // album after the call.
    system.LogEndEvent("vezaruvuzer_photos_close", "vezaruvuzer_photos_start", &given);
    EXPECT_EQ(given.GetValue<std::int64_t>("event_duration"), 5) << "added to the given bundle";
    host.RunFrames(3 * 60);
    // An end event does not use up its start. This one measures from the same start, and 300 plus
    // 180 frames give 8 seconds, not 3.
    system.LogEndEvent("vezaruvuzer_photos_duration", "vezaruvuzer_photos_start");
    ASSERT_EQ(system.sent.size(), 3u);
    EXPECT_EQ(system.sent[1].bundle->GetValue<std::int64_t>("event_duration"), 5);
    EXPECT_EQ(system.sent[1].bundle->GetValue<std::string>("album"), "camera");
    EXPECT_EQ(system.sent[2].bundle->GetValue<std::int64_t>("event_duration"), 8);

    // Without a recorded start: sent as it is.
    system.LogEndEvent("vezaruvuzer_tv_exit", "never_started");
    EXPECT_FALSE(system.sent[3].bundle.has_value());
    // One start name per package, one event name.
    system.LogStartEvent("vezaruvuzer_app_open", "pkg.a", nullptr, false);
    // With false as the last argument the start is not sent, so the count stays at the four events
    // already recorded.
    EXPECT_EQ(system.sent.size(), 4u);
    // An empty event name is refused, and so is an empty second argument when the last argument is
    // true.
    EXPECT_THROW(system.LogStartEvent(""), std::invalid_argument);
    EXPECT_THROW(system.LogStartEvent("x", "", nullptr, true), std::invalid_argument);
}

// Gives each test its own phone with a private data folder, and reads the analytics log back as
// JSON.
class AndroidAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        // The random suffix keeps test runs at the same time from sharing a folder.
        m_Folder = std::filesystem::temp_directory_path() / ("analytics-test-" + std::to_string(random()));
        phone::PhoneOptions options;
        options.dataFolder = m_Folder;
        m_Phone = std::make_unique<phone::Phone>(options);
    }
    void TearDown() override {
        // Order matters: the manager lets go of its back end while the phone still exists, and the
        // folder is removed only after the phone that uses it is gone.
        DataAnalysisManager::Reset();
        m_Phone.reset();
        std::filesystem::remove_all(m_Folder);
    }
    std::vector<json> Lines() const {
        // Each log line is one JSON document. A malformed line makes parse throw, which fails the
        // test.
        std::vector<json> lines;
        for (const auto& line : m_Phone->Analytics().Lines()) lines.push_back(json::parse(line));
        return lines;
    }

    engine::Host m_Host;
    testing::LogCapture m_Log;
    std::filesystem::path m_Folder;
    std::unique_ptr<phone::Phone> m_Phone;
};

TEST_F(AndroidAnalyticsTest, BundlesBecomeAndroidBundlesWithTypedPuts) {
    Bundle bundle;
    bundle.SetValue<std::string>("trigger", "launcher").SetValue<std::int32_t>("count", 2).SetValue<std::int64_t>("time", 7);
    bundle.SetValue<bool>("on", true).SetValue<double>("d", 0.5).SetValue<float>("f", 0.25f);
    phone::JavaObject android = AnalysisWrapper::ToAndroidBundle(&bundle);
    ASSERT_FALSE(android.IsNull());
    // The cast reaches the map behind the Java object, so the test can see the kind of each stored
    // value and not just its text.
    auto map = std::dynamic_pointer_cast<phone::ValueMapObject>(android.Ref());
    ASSERT_NE(map, nullptr);
    // Each C++ type must keep its own Java kind: 32-bit integers become Int and 64-bit ones Long,
    // even for a value as small as 7.
    const std::pair<const char*, phone::JavaKind> kinds[] = {
        {"trigger", phone::JavaKind::String}, {"count", phone::JavaKind::Int},    {"time", phone::JavaKind::Long},
        {"on", phone::JavaKind::Boolean},     {"d", phone::JavaKind::Double},     {"f", phone::JavaKind::Float},
    };
    for (const auto& [key, kind] : kinds) {
        const auto value = map->Values().Get(key);
        // This must stop the test on failure, because the value is dereferenced on the next line.
        ASSERT_TRUE(value.has_value()) << key;
        EXPECT_EQ(value->Kind(), kind) << key;
    }
    Bundle empty;
    // An empty bundle and a null pointer both give a null Java object, which is why an event with
    // an empty bundle later shows no params.
    EXPECT_TRUE(AnalysisWrapper::ToAndroidBundle(&empty).IsNull());
    EXPECT_TRUE(AnalysisWrapper::ToAndroidBundle(nullptr).IsNull());
}

TEST_F(AndroidAnalyticsTest, EventsReachTheProxyOnlyWhileAvailableAndOutsideBlackListedScopes) {
    AndroidDataAnalysisSystem system;
    // This event is dropped, not queued: it is missing from the list checked at the end.
    system.LogEvent("before_available");
    bool answer = false;
    // Two members differ only in case. IsAvailable with a callback starts the back end and answers
    // before it returns, while isAvailable reads the state, which is still false inside the
    // callback.
    system.IsAvailable([&](bool available) {
        answer = available;
        EXPECT_FALSE(system.isAvailable()) << "available only after the callback";
    });
    ASSERT_TRUE(answer);
    EXPECT_TRUE(system.IsAvailable());

    system.LogEvent(AnalysisEventConstant::APPLICATION_START, AnalysisEventConstant::TOUCHPAD_CLICK_KEY,
                    std::string("home"));
    system.LogEvent("vezaruvuzer_status_volume", "level", std::int32_t{4});
    system.LogEvent("vezaruvuzer_wv_page_open", "ms", std::int64_t{5'000'000'000});
    // From here until the scope is enabled again, events whose scope parameter is webview are
    // dropped. The page_open event above was already sent and stays in the log.
    system.SetAnalyticsCollectionWithScopeEnabled(AnalysisEventConstant::SCOPE_WEBVIEW, false);
    Bundle web(DataAnalysisSystem::PARAM_SCOPE, "webview");
    web.SetValue<std::string>("url", "https://a.example/");
    system.LogEvent("vezaruvuzer_wv_page_load", &web);
    // The scope is also checked when it arrives as a single key and value instead of a bundle.
    system.LogEvent("vezaruvuzer_wv_page_leave", DataAnalysisSystem::PARAM_SCOPE, std::string("webview"));
    Bundle empty;
    system.LogEvent("vezaruvuzer_home_view", &empty);
    system.SetAnalyticsCollectionWithScopeEnabled("webview", true);
    // The same bundle now passes. The two events dropped meanwhile are not sent afterwards.
    system.LogEvent("vezaruvuzer_wv_page_close", &web);
    system.SetUserId("zv-1");

    const auto lines = Lines();
    // Calls such as init and setUserId are logged under "call" and have no "event", so they are
    // filtered out here.
    std::vector<std::string> events;
    for (const auto& line : lines)
        if (line.contains("event")) events.push_back(line["event"]);
    EXPECT_EQ(events, (std::vector<std::string>{"vezaruvuzer_application_start", "vezaruvuzer_status_volume",
                                                "vezaruvuzer_wv_page_open", "vezaruvuzer_home_view",
                                                "vezaruvuzer_wv_page_close"}));
    // The fixed indexes follow from the log order: init is 0, application_start 1, status_volume
    // 2, page_open 3, home_view 4 and page_close 5. Dropped events and scope switches leave no
    // line.
    EXPECT_EQ(lines.front()["call"], "init");
    EXPECT_EQ(lines[1]["params"], (json{{"button_name", "home"}}));
    EXPECT_FALSE(lines[4].contains("params")) << "an empty bundle is sent as none";
    EXPECT_EQ(lines[5]["params"]["url"], "https://a.example/");
    EXPECT_EQ(lines.back()["call"], "setUserId");
}

TEST_F(AndroidAnalyticsTest, DebugLevelLogsEachSentEvent) {
    AndroidDataAnalysisSystem system;
    // A null callback is accepted; the test only needs the back end to be started.
    system.IsAvailable(nullptr);
    ZVLogger::SetLogLevel(LogLevel::Debug);
    system.LogEvent("vezaruvuzer_home_view");
    system.LogEvent("vezaruvuzer_status_volume", "level", std::int32_t{4});
    Bundle bundle("k", std::int32_t{1});
    system.LogEvent("vezaruvuzer_edit_mode", &bundle);
    // The level is static and outlives the test, so it goes back to Info before the checks.
    ZVLogger::SetLogLevel(LogLevel::Info);
    // Spacing is part of the expected messages: this one ends in a space, and the bundle form has
    // two spaces after LogEvent.
    EXPECT_EQ(m_Log.Count(LogType::Log, "[AndroidDataAnalysisSystem] name:vezaruvuzer_home_view "), 1);
    EXPECT_EQ(m_Log.Count(LogType::Log,
                          "[AndroidDataAnalysisSystem] name:vezaruvuzer_status_volume parameter:level parametervalue:4"),
              1);
    EXPECT_EQ(m_Log.Count(LogType::Log, "[AndroidDataAnalysisSystem] LogEvent  name:vezaruvuzer_edit_mode bundle info:[k:1 ]"), 1);
    EXPECT_EQ(m_Log.Count(LogType::Log, "[AnalysisWrapper] ToAndroidBundle key:k value:1"), 1);
}

// A coroutine needs a component to run on; this one adds nothing of its own.
class InitializeRunner : public engine::Behaviour {};

TEST_F(AndroidAnalyticsTest, ManagerInitializesTheAndroidBackEnd) {
    // Holds only if earlier tests reset the manager, since its state is static.
    EXPECT_EQ(DataAnalysisManager::System(), nullptr);
    auto runner = engine::SceneObject::Create("Loading")->AddComponent<InitializeRunner>();
    auto handle = runner->StartCoroutine(DataAnalysisManager::Initialize());
    // Initialize advances only as frames run, and two are enough for it to finish.
    m_Host.RunFrames(2);
    EXPECT_FALSE(handle.IsRunning());
    ASSERT_NE(DataAnalysisManager::System(), nullptr);
    EXPECT_TRUE(DataAnalysisManager::isInitialized());
    EXPECT_TRUE(DataAnalysisManager::System()->isAvailable());
    EXPECT_EQ(m_Log.Count(LogType::Log, "[DataAnalysisManager] Wait for DataAnalysisManager Initialize..."), 1);
    int inits = 0;
    // Lines without a "call" read as an empty string and add 0 to the sum.
    for (const auto& line : Lines()) inits += line.value("call", "") == "init" ? 1 : 0;
    EXPECT_EQ(inits, 2) << "the back end initializes once more when it answers";
}

TEST(AndroidAnalyticsWithoutPhoneTest, AFailedInitIsLoggedAndAnswersFalse) {
    engine::Host host;
    testing::LogCapture log;
    AndroidDataAnalysisSystem system;
    // The optional separates a callback that never ran from one that answered false. A failed init
    // must still answer, or a waiting caller would hang.
    std::optional<bool> answer;
    system.IsAvailable([&](bool available) { answer = available; });
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(*answer);
    EXPECT_FALSE(system.isAvailable());
    EXPECT_EQ(log.CountStartingWith(LogType::Error, "[AndroidDataAnalysisSystem] Init error:"), 1);
    system.LogEvent("dropped");  // no phone, no call: nothing happens
}

}  // namespace
}  // namespace dirudu
