/*
 * Loads configuration documents out of packed bundles and checks which group they land in, when
 * OnLoad is raised and what a failure leaves behind. Extra bundle files are written before Start,
 * because Start packs the sources and brings up the resource manager. Loads then run as routines
 * over several frames, so the tests wait for an end, a count or a log line before they look
 * anything up.
 */
#include <gtest/gtest.h>

#include <string>

#include "ConfigTestSupport.h"
#include "engine/app/Application.h"
#include "framework/config/ConfigManager.h"

namespace dirudu {
namespace {

using engine::LogType;

class ConfigLoadTest : public testing::BundleFixture {
protected:
    int m_Loads = 0;

    // Subscribes a counter on this fixture. Loads finished before the call are not counted, so the
    // tests call it ahead of the load they watch.
    void CountLoads() {
        ConfigManager::Instance()->OnLoad.Subscribe([this] { ++m_Loads; });
    }
};

TEST_F(ConfigLoadTest, InitializeWithoutAPathLoadsTheShippedAppConfiguration) {
    Start();
    CountLoads();
    ASSERT_TRUE(RunToEnd(ConfigManager::Instance()->Initialize()));
    EXPECT_EQ(ConfigManager::AppConfigPath(), "configs/principal/app");
    EXPECT_EQ(ConfigManager::GetString("name"), "Dirudu");
    EXPECT_EQ(ConfigManager::GetInt("configVersion"), 1);
    EXPECT_TRUE(ConfigManager::GetBool("showTips"));
    EXPECT_EQ(m_Loads, 1);
    EXPECT_EQ(Log().Count(LogType::Error) + Log().Count(LogType::Exception), 0u);
}

TEST_F(ConfigLoadTest, AThreePartPathNamesTheAssetByItsLastPartAndBecomesTheDefaultGroup) {
    // The bundle's folder gets its own bundle.json next to the document; "settings" is then the
    // asset name inside the bundle "configs/extra".
    WriteBundleFile("configs/extra/bundle.json", "{}");
    WriteBundleFile("configs/extra/settings.json", R"({"name": "extra", "n": 3})");
    Start();
    // The first call loads the shipped document; the second moves the default group to the new
    // path, so lookups without a group now answer from there.
    ASSERT_TRUE(RunToEnd(ConfigManager::Instance()->Initialize()));
    ASSERT_TRUE(RunToEnd(ConfigManager::Instance()->Initialize("configs/extra/settings")));
    EXPECT_EQ(ConfigManager::GetString("name"), "extra");
    EXPECT_EQ(ConfigManager::GetInt("n"), 3);
    // The earlier application document stays under its own path.
    EXPECT_EQ(ConfigManager::GetStringWithGroup("configs/principal/app", "name"), "Dirudu");
}

TEST_F(ConfigLoadTest, LoadingAgainReplacesTheDocumentAndRaisesOnLoadAgain) {
    Start();
    CountLoads();
    // Puts an old value in place directly. This raises no OnLoad: otherwise the wait below would
    // end at once, with "stale" still stored.
    ConfigManager::ParseConfig("configs/principal/app", R"({"name": "stale"})");
    ConfigManager::Instance()->LoadConfig("configs/principal/app");
    ASSERT_TRUE(RunUntil([&] { return m_Loads == 1; }));
    EXPECT_EQ(ConfigManager::GetString("name"), "Dirudu");
    ConfigManager::Instance()->LoadConfig("configs/principal/app");
    ASSERT_TRUE(RunUntil([&] { return m_Loads == 2; }));
    EXPECT_EQ(ConfigManager::GetString("name"), "Dirudu");
}

TEST_F(ConfigLoadTest, FailedLoadsStoreNothingAndDoNotRaiseOnLoad) {
    WriteBundleFile("configs/broken/bundle.json", "{}");
    WriteBundleFile("configs/broken/bad.json", R"({"name": )");
    Start();
    CountLoads();
    struct Case {
        const char* path;
        const char* error;
    };
    // Four ways to fail: a path without a slash, a missing asset in an existing bundle, a missing
    // bundle, and a document that is found but is not valid JSON.
    for (const Case c : {Case{"app", "invalid config path"},
                         Case{"configs/principal/absent", "config 'configs/principal/absent' could not be loaded"},
                         Case{"configs/missing/app", "config 'configs/missing/app' could not be loaded"},
                         Case{"configs/broken/bad", "parse error"}}) {
        Log().Clear();
        // The routine still comes to its end on failure; the error shows up as an exception in the
        // log and is not thrown into the test.
        ASSERT_TRUE(RunToEnd(ConfigManager::Instance()->CoLoadConfig(c.path))) << c.path;
        EXPECT_TRUE(Log().Contains(LogType::Exception, c.error)) << c.path;
        // Asks the failed path's own group. Getting the default back shows that nothing was stored
        // under it.
        EXPECT_EQ(ConfigManager::GetStringWithGroup(c.path, "name", "none"), "none") << c.path;
    }
    EXPECT_EQ(m_Loads, 0);
    // The bad document's failure is written at information level before it is raised.
    Log().Clear();
    ConfigManager::Instance()->LoadConfig("configs/broken/bad");
    // LoadConfig returns before the load is done, so the test steps frames until the error is
    // logged.
    ASSERT_TRUE(RunUntil([&] { return Log().Contains(LogType::Exception, "parse error"); }));
    EXPECT_TRUE(Log().Contains(LogType::Log, "[ConfigManager] configs/broken/bad: "));
}

}  // namespace
}  // namespace dirudu
