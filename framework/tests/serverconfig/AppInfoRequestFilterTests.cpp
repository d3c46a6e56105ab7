/*
 * Runs AppInfoRequestFilter against a local HTTP server and checks how the configured app list is
 * fetched, decoded, cached and replaced when no usable answer comes. A run starts the filter's
 * coroutine on m_Runner and steps the host until the callback delivers the list. A stored day and
 * settings key decide whether the server is asked at all; after a failure the cached file is used,
 * then the default configuration. Decoding also fills static tables in AppInfoProxy, so the
 * fixture clears them before and after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "framework/applist/AppInfo.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/files/FileUtility.h"
#include "framework/net/EncryptionUtility.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/persistence/LocalFilePersistence.h"
#include "framework/serverconfig/AppInfoRequestFilter.h"
#include "framework/serverconfig/JsonData_ConfiguredAppInfo.h"
#include "framework/settings/SharedSettings.h"
#include "framework/tests/http/HttpTestServer.h"
#include "framework/tests/settings/SettingsTestSupport.h"
#include "phone/PhoneControl.h"
#include "sdk/core/ZVDevice.h"
#include "framework/uikit/LocalizedText.h"
#include "framework/tests/settings/GlassesDoubles.h"
#include <DiruduSourceDir.h>

namespace dirudu {
namespace {

using engine::LogType;
using Names = std::vector<std::string>;


// Binary mode keeps the bytes unchanged, which matters because the cached file is later compared
// with this text exactly. A file that cannot be opened gives an empty string, not an error.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The service: answers with the body set by the test (the shipped fixture by default) and
// records each request's query.
class RequestFilterTest : public testing::SettingsFixture {
protected:
    // The order matters: the route is added before the server starts, and the domain setting is
    // taken from the server's address once it is running. The tables are cleared first because
    // they are static and may hold entries from an earlier test.
    void SetUp() override {
        SettingsFixture::SetUp();
        ClearTables();
        m_Body = ReadText(std::filesystem::path(DIRUDU_SOURCE_DIR) / "data/services/isc/custom_icon.json");
        m_Server.server().Get(AppInfoRequestFilter::RequestPath, [this](const httplib::Request& request, httplib::Response& response) {
            std::string body;
            {
                // The handler runs on a server thread, so the body and the recorded request are
                // shared under the mutex. The body is copied out so that the lock is released
                // before a held answer starts to wait.
                std::lock_guard lock(m_Mutex);
                m_Params = std::multimap<std::string, std::string>(request.params.begin(), request.params.end());
                m_Application = request.get_header_value("Application");
                body = m_Body;
            }
            // A promise gives out its future once, so a test that sets m_Hold can serve a single
            // request.
            if (m_Hold) m_Release.get_future().wait();
            response.set_content(body, "application/json");
        });
        m_Server.Start();
        Start(true);
        // The request history goes into the fixture's own folder, which keeps it apart from other
        // stored data.
        DataPersistence::SetPersistence(std::make_unique<LocalFilePersistence>((m_Folder / "store").string()));
        ZVDevice::RegisterDescriptor([] { return std::make_shared<testing::GlassesOfType>(ZVDeviceType::ZelvoPlover); });
        Phone().Control().SetCompanionSetting("Domain", m_Server.Url(""));
        // The space, the ampersand and the equals sign would each damage a query string if the
        // value were sent unencoded.
        Phone().Control().SetCompanionSetting("OperatorCode", "46 0&x=1");
        Phone().Control().SetCompanionSetting("VersionCode", "120");
        ASSERT_TRUE(SharedSettings::Instance());
        m_Runner = engine::SceneObject::Create("Runner")->AddComponent<engine::Behaviour>();
    }

    void TearDown() override {
        // A held handler must be released before the server stops, or it would still be waiting
        // for the promise. The localizer, the persistence and the tables are static, so they are
        // reset for the next test.
        if (m_Hold) m_Release.set_value();
        m_Server.Stop();
        LocalizedText::Register(nullptr);
        DataPersistence::SetPersistence(nullptr);
        ClearTables();
        SettingsFixture::TearDown();
    }

    static void ClearTables() {
        AppInfoProxy::IgnoredAppList.clear();
        AppInfoProxy::OptimizedNativeAppList.clear();
        AppInfoProxy::AppCategoryPriorityDict.clear();
    }

    int Hits() { return m_Server.Hits(AppInfoRequestFilter::RequestPath); }
    void SetBody(const std::string& body) {
        std::lock_guard lock(m_Mutex);
        m_Body = body;
    }

    // One run of a new filter: frames of no length while the answer is on its way (so the wait
    // for it does not advance), or of frameSeconds each.
    AppInfoList RunFilter(float frameSeconds = 0.0f) {
        // The filter and the captured variables are locals that the coroutine works with, so this
        // function has to keep stepping until the callback has run.
        AppInfoRequestFilter filter;
        AppInfoList output;
        bool done = false;
        m_Runner->StartCoroutine(filter.Execute({}, [&](AppInfoList list) {
            output = std::move(list);
            done = true;
        }));
        // The limit is in wall-clock time because frames may have no length; host time would then
        // never reach it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done && std::chrono::steady_clock::now() < deadline) {
            Phone().Sync();
            Host().Step(frameSeconds);
        }
        EXPECT_TRUE(done) << "the filter never called back";
        // One more frame lets the coroutine run past its callback while the local filter still
        // exists.
        Host().Step(0.0f);
        return output;
    }

    // A label that occurs twice keeps its last entry. Reading an absent label with [] inserts a
    // null pointer, so tests look up labels they expect to be present.
    static std::map<std::string, std::shared_ptr<AppInfo>> ByLabel(const AppInfoList& list) {
        std::map<std::string, std::shared_ptr<AppInfo>> map;
        for (const auto& entry : list) map[entry->label] = entry;
        return map;
    }
    // Unlike ByLabel this keeps the order and any duplicates.
    static Names Labels(const AppInfoList& list) {
        Names labels;
        for (const auto& entry : list) labels.push_back(entry->label);
        return labels;
    }

    // Replaces the remembered day and key but leaves the cached answer file alone, so a test can
    // make a good cache look outdated.
    void StoreHistory(const std::string& requestTime, const std::string& requestParams) {
        AppInfoConfigRequestHistoryStore::Set(AppInfoConfiigRequestHistory{requestTime, requestParams});
    }

    httptest::TestServer m_Server;
    std::mutex m_Mutex;
    std::string m_Body;
    std::multimap<std::string, std::string> m_Params;
    std::string m_Application;
    // Set before a run to make the server withhold its answer until TearDown fulfils m_Release.
    bool m_Hold = false;
    std::promise<void> m_Release;
    engine::Ref<engine::Behaviour> m_Runner;
};

TEST_F(RequestFilterTest, AFreshAnswerIsConvertedStoredAndServesTheRestOfTheDay) {
    const AppInfoList first = RunFilter();
    EXPECT_EQ(Hits(), 1);
    EXPECT_EQ(m_Application, "dirudu-space");
    EXPECT_EQ(Labels(first), (Names{"TV", "MR Gallery", "Dirudu", "Notes", "Photos", "Chess"}));

    auto entries = ByLabel(first);
    EXPECT_EQ(entries["TV"]->appType(), APPType::MRWidget);
    EXPECT_EQ(entries["TV"]->packageName, "LiveWindowWidgetContent");
    EXPECT_EQ(entries["TV"]->category, "Recommended");
    EXPECT_FLOAT_EQ(entries["TV"]->screenDistance, 2.0f);
    EXPECT_EQ(entries["MR Gallery"]->appType(), APPType::MRStandalone);
    EXPECT_EQ(entries["MR Gallery"]->packageName, "com.example.mrgallery");
    EXPECT_EQ(entries["Dirudu"]->appType(), APPType::WebView);
    EXPECT_EQ(entries["Dirudu"]->url, "https://example.com/dirudu");
    // A web entry is identified by the MD5 of its address, which takes the place of a package
    // name.
    EXPECT_EQ(entries["Dirudu"]->packageName, EncryptionUtility::GetMd5("https://example.com/dirudu"));
    EXPECT_EQ(entries["Notes"]->appType(), APPType::Native);
    EXPECT_EQ(entries["Notes"]->appWidth, 1080);
    EXPECT_EQ(entries["Notes"]->appHeight, 1920);
    EXPECT_FLOAT_EQ(entries["Notes"]->screenDistance, 1.2f);
    EXPECT_EQ(entries["Photos"]->packageName, "PhotoWidgetContent");

    // The class-wide tables: priorities N - i, the blacklist, the optimised phone apps.
    EXPECT_EQ(AppInfoProxy::AppCategoryPriorityDict,
              (std::map<std::string, int>{{"Recommended", 3}, {"Tools", 2}, {"Games", 1}}));
    EXPECT_EQ(AppInfoProxy::IgnoredAppList, Names{"com.example.puzzle"});
    EXPECT_EQ(AppInfoProxy::OptimizedNativeAppList, (Names{"com.example.notes", "com.example.chess"}));

    // The answer is kept exactly as received, with the settings and the day it was asked with.
    EXPECT_EQ(FileUtility::ReadFile(AppInfoRequestFilter::AppInfoConfigResultFilePath()).value_or(""), m_Body);
    std::optional<AppInfoConfiigRequestHistory> history = AppInfoConfigRequestHistoryStore::Get();
    // The optional is dereferenced below, so a missing history stops the test here.
    ASSERT_TRUE(history);
    EXPECT_EQ(history->requestTime, AppInfoRequestFilter::GetRequestTime());
    EXPECT_EQ(history->requestParams, AppInfoRequestFilter::GetPackedRequestParams());

    // Same day, same settings: the cache answers and nothing is asked.
    SetBody("{}");
    // The server now offers a body without the configuration, so a request would show twice: in
    // the hit count and in the labels.
    const AppInfoList second = RunFilter();
    EXPECT_EQ(Hits(), 1);
    EXPECT_EQ(Labels(second), Labels(first));
}

TEST_F(RequestFilterTest, ParametersAreEncodedAndPackedIntoTheCacheKey) {
    RunFilter();
    std::lock_guard lock(m_Mutex);
    // Sent unencoded, the operator code would split at the ampersand and arrive as "46 0" plus a
    // parameter x with the value 1.
    EXPECT_EQ(m_Params.count("x"), 0u) << "a value must not add parameters";
    EXPECT_EQ(m_Params.find("operatorCode")->second, "46 0&x=1");
    EXPECT_EQ(m_Params.find("hardwareCode")->second, "2");
    EXPECT_EQ(m_Params.find("versionCode")->second, "120");
    // The space becomes %20, the ampersand %26 and the equals sign %3D; the closing ampersand
    // shows that the value ends there.
    EXPECT_NE(AppInfoRequestFilter::GetRequestUrl().find("operatorCode=46%200%26x%3D1&"), std::string::npos);
    // The key hashes the raw values, not the encoded ones, joined in this order without
    // separators. Changing the order or the set of values makes stored histories stop matching, so
    // the next run asks again.
    EXPECT_EQ(AppInfoRequestFilter::GetPackedRequestParams(),
              EncryptionUtility::GetMd5(SharedSettings::Domain() + "2" + "120" + "46 0&x=1" +
                                        SharedSettings::OperatorCountry() + SharedSettings::SimCountryIso()));
}

TEST_F(RequestFilterTest, AnotherDayOrChangedSettingsAskAgain) {
    RunFilter();
    ASSERT_EQ(Hits(), 1);
    // The key still matches, so the day alone must cause the second request. That run stores
    // today's day again, which leaves the changed operator code as the sole cause of the third.
    StoreHistory("1/1/2000", AppInfoRequestFilter::GetPackedRequestParams());
    RunFilter();
    EXPECT_EQ(Hits(), 2);
    Phone().Control().SetCompanionSetting("OperatorCode", "46001");
    // Gives the changed setting time to arrive before the next run compares its key with the
    // stored one.
    Settle();
    RunFilter();
    EXPECT_EQ(Hits(), 3);
}

TEST_F(RequestFilterTest, AFailedAnswerFallsBackToTheCacheOfAnotherDayThenToTheDefault) {
    RunFilter();
    // Neither the day nor the key matches, which forces a request, while the answer file from the
    // first run stays in place.
    StoreHistory("1/1/2000", "old");
    SetBody(R"({"code":500,"success":false,"msg":"busy","data":null})");
    // Entries left from the first run would hide whether decoding the cached answer fills the
    // tables again.
    ClearTables();
    const AppInfoList cached = RunFilter();
    EXPECT_EQ(Hits(), 2);
    EXPECT_EQ(cached.size(), 6u) << "the earlier answer is used";
    EXPECT_TRUE(AppInfoConfigRequestHistoryStore::Get()->requestParams == "old") << "only a fresh answer rewrites";
    EXPECT_EQ(m_Log->CountStartingWith(LogType::Error, "TryDecodeAppInfoConfig failed! Config = "), 1);

    // The server still answers with a failure and the cached file is now gone, which leaves the
    // default configuration.
    std::filesystem::remove(AppInfoRequestFilter::AppInfoConfigResultFilePath());
    // Knows a single key, so one run shows both a translated category and one without a text.
    LocalizedText::Register([](const std::string& key) -> std::string {
        if (key == "app_category_tools") return std::string("Tools");
        return {};
    });
    const AppInfoList fallback = RunFilter();
    EXPECT_EQ(Labels(fallback), (Names{"Tutorial", "Photos", "Browser", "TV", "Lab", "Cycling"}));
    EXPECT_EQ(ByLabel(fallback)["Photos"]->category, "Tools");
    EXPECT_EQ(ByLabel(fallback)["TV"]->category, "app_category_entertainment") << "no text: the key stays";
    EXPECT_FLOAT_EQ(ByLabel(fallback)["Browser"]->screenDistance, 1.5f);
    // The log covers all three runs, so a count of one means that the run served from the cache
    // gave no such warning.
    EXPECT_EQ(m_Log->CountContaining(LogType::Warning, "Read App Info Config Failed! Now Will Use Default."), 1);
    EXPECT_EQ(m_Log->CountContaining(LogType::Log, "[AppInfoRequestFilter] Default AppInfoConfig is set."), 1);
}

// The home's chain on the proxy: the services' entries, then the built-in widgets with their
// categories localised (so the tutorial joins the services' "Tools"), then the installed
// packages; its map joins the all-apps map behind an entry the wall already gave, which takes its
// configured category, and the first-time groups are built from all of them.
TEST_F(RequestFilterTest, TheHomeChainGathersConfiguredBuiltInAndInstalledEntriesIntoGroups) {
    LocalizedText::Register([](const std::string& key) -> std::string {
        if (key == "app_category_tools") return std::string("Tools");
        if (key == "app_category_entertainment") return std::string("Entertainment");
        return {};
    });
    AppInfoProxy proxy;
    ASSERT_TRUE(proxy.Filters().empty());
    // Created without a category and handed to the proxy before any filter runs. The test keeps
    // the pointer to see this very object being completed later.
    auto wallLab = std::make_shared<AppInfo>(APPType::MRWidget, "MR Lab", "RURirWidgetContent", std::string());
    proxy.OnGenerateAllInstalledAppInfo({{"RURirWidgetContent", wallLab}});
    proxy.UseHomeFilters();
    ASSERT_EQ(proxy.Filters().size(), 3u);

    AppInfoList gathered;
    bool done = false;
    // The callback writes to locals, so the loop below steps until it has run, with zero-length
    // frames and a wall-clock limit as in RunFilter.
    m_Runner->StartCoroutine(proxy.GetDevicePackageInfoAsync([&](AppInfoList list) {
        gathered = std::move(list);
        done = true;
    }));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done && std::chrono::steady_clock::now() < deadline) {
        Phone().Sync();
        Host().Step(0.0f);
    }
    ASSERT_TRUE(done) << "the gathering never called back";
    EXPECT_EQ(Hits(), 1);

    std::map<std::string, std::string> categories;
    // emplace keeps the first entry of a package name, so the category checked is the one from the
    // earliest filter that supplied it. Assigning with [] would keep the last one.
    for (const auto& entry : gathered) categories.emplace(entry->packageName, entry->category);
    EXPECT_EQ(categories["LiveWindowWidgetContent"], "Recommended") << "the services' entry comes first";
    EXPECT_EQ(categories["TutorialWidgetContent"], "Tools");
    EXPECT_EQ(categories["com.example.chess"], "Games") << "configured and installed";
    // count does not insert, whereas the [] lookups above would add a missing name and hide its
    // absence.
    EXPECT_EQ(categories.count("com.example.mrplanets"), 1u) << "installed, configured nowhere";
    EXPECT_EQ(categories.count("com.example.puzzle"), 0u) << "installed, on the services' blacklist";

    // The pointers are compared, so an equal copy in place of the wall's entry would fail.
    EXPECT_EQ(proxy.GetAppInfo("RURirWidgetContent", true), wallLab) << "the wall's entry stays";
    EXPECT_EQ(wallLab->category, "Entertainment");
    ASSERT_TRUE(proxy.GetAppInfo("TutorialWidgetContent", true));
    std::map<std::string, std::vector<std::string>> groups;
    // Names are collected by group name in list order, so front() below is the first package of
    // its group.
    for (const AppInfoGroup& group : proxy.AllGroups())
        for (const std::string& name : group.appPackageNameList) groups[group.groupName].push_back(name);
    EXPECT_EQ(groups["Recommended"].front(), "LiveWindowWidgetContent");
    const Names tools = groups["Tools"];
    // Membership is checked, not position, because these entries come from different sources.
    for (const char* name : {"com.example.notes", "PhotoWidgetContent", "TutorialWidgetContent"})
        EXPECT_NE(std::find(tools.begin(), tools.end(), name), tools.end()) << name;
    const Names fun = groups["Entertainment"];
    EXPECT_NE(std::find(fun.begin(), fun.end(), "RURirWidgetContent"), fun.end());
}

TEST_F(RequestFilterTest, NoAnswerWithinFourSecondsIsATimeout) {
    m_Hold = true;
    // Half-second frames reach the four seconds after eight steps, so the timeout comes without
    // that much real waiting. With the default zero-length frames it would never come. Nothing has
    // been cached yet, so the result is the default list.
    const AppInfoList output = RunFilter(0.5f);
    EXPECT_EQ(m_Log->CountContaining(LogType::Error, "[AppInfoRequestFilter] Request timeout"), 1);
    EXPECT_EQ(Labels(output).front(), "Tutorial");  // the default configuration
}

TEST_F(RequestFilterTest, DecodingRefusesBadAnswersAndDropsBadEntries) {
    AppInfoRequestFilter filter;
    EXPECT_FALSE(filter.TryDecodeAppInfoConfig(""));
    EXPECT_EQ(m_Log->Count(LogType::Error, "TryDecodeAppInfoConfig failed! Config is null or emmpty."), 1);
    EXPECT_FALSE(filter.TryDecodeAppInfoConfig("not json"));
    EXPECT_EQ(m_Log->CountStartingWith(LogType::Error, "TryDecodeAppInfoConfig failed! Error = "), 1);
    // This is valid JSON that reports success, but its data has no iconConfigs, which is enough to
    // refuse it.
    EXPECT_FALSE(filter.TryDecodeAppInfoConfig(R"({"success":true,"data":{"id":"x"}})"));

    // Notes is valid; Mail differs from a known type in letter case; Nothing has a link with no
    // widget behind it; Empty has no link; TV has blanks around its distance. The second group
    // repeats the name of the first.
    const std::string entries = R"({"success":true,"data":{"iconConfigs":[{"name":"Tools","configDetails":[
        {"type":"APP-2D","unionLink":"com.example.notes","name":"Notes"},
        {"type":"app-2d","unionLink":"com.example.mail","name":"Mail"},
        {"type":"miniAPP","unionLink":"miniApp_Nothing","name":"Nothing"},
        {"type":"web","unionLink":"","name":"Empty"},
        {"type":"miniAPP","unionLink":"miniApp_TV","name":"TV","distance":" 2.25 "}]},
        {"name":"Tools","configDetails":[]}]}})";
    ASSERT_TRUE(filter.TryDecodeAppInfoConfig(entries));
    // A bad entry is dropped and logged on its own, so the answer still counts as decoded and the
    // good entries keep their order.
    EXPECT_EQ(Labels(filter.output()), (Names{"Notes", "TV"}));
    EXPECT_FLOAT_EQ(filter.output()[1]->screenDistance, 2.25f);
    // With two groups the first gets 2 - 0 = 2; the repeated name would get 2 - 1 = 1 but does not
    // overwrite it.
    EXPECT_EQ(AppInfoProxy::AppCategoryPriorityDict.at("Tools"), 2) << "a known name keeps its first priority";
    EXPECT_EQ(m_Log->Count(LogType::Error, "To AppInfo failed! AppType is unknown. Type = app-2d"), 1);
    EXPECT_EQ(m_Log->Count(LogType::Error, "To AppInfo failed! MRWidget PackageName is null. UnionLink = miniApp_Nothing"), 1);
    EXPECT_EQ(m_Log->Count(LogType::Error, "ConvertToAppInfo failed! ConfiguredAppInfo is null or unionLink is null!"), 1);

    // A distance that is no number fails the whole answer.
    EXPECT_FALSE(filter.TryDecodeAppInfoConfig(
        R"({"success":true,"data":{"iconConfigs":[{"name":"G","configDetails":[{"type":"APP-2D","unionLink":"a.b","distance":"1,5"}]}]}})"));
}

TEST(ConfiguredAppInfo, DistanceIsReadWithAPointWhateverTheLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // The text returned by setlocale may be overwritten by a later call, so it is copied before
    // the locale changes.
    const std::string saved = previous ? previous : "C";
    // A comma-decimal locale where the machine has one; the reading must not depend on it.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"}) {
        // Stops at the first locale that is installed. If none is, the checks run in the current
        // locale.
        if (std::setlocale(LC_NUMERIC, name)) break;
    }
    EXPECT_FLOAT_EQ(JsonData_ConfiguredAppInfo::ParseDistance("1.5"), 1.5f);
    // An empty text counts as zero, while text that is not a number throws.
    EXPECT_FLOAT_EQ(JsonData_ConfiguredAppInfo::ParseDistance(""), 0.0f);
    EXPECT_FLOAT_EQ(JsonData_ConfiguredAppInfo::ParseDistance("+3"), 3.0f);
    // A reader that follows a comma-decimal locale would accept this as 1.5, so the exception
    // shows that the locale is ignored.
    EXPECT_THROW(JsonData_ConfiguredAppInfo::ParseDistance("1,5"), std::invalid_argument);
    EXPECT_THROW(JsonData_ConfiguredAppInfo::ParseDistance("far"), std::invalid_argument);
    // The standard number parsers accept "inf", so it has to be refused separately.
    EXPECT_THROW(JsonData_ConfiguredAppInfo::ParseDistance("inf"), std::invalid_argument);
    // The locale belongs to the whole process and would carry over into later tests.
    std::setlocale(LC_NUMERIC, saved.c_str());

    JsonData_ConfiguredAppInfo entry;
    entry.name = "N";
    entry.type = "web";
    entry.width = 3;
    entry.height = 4;
    entry.distance = "1";
    entry.iconUrl = "i";
    entry.unionLink = "u";
    EXPECT_EQ(entry.ToString(), "ConfiguredAppInfo: \n name = N\n type = web\n width = 3\n height = 4\n distance = 1\n "
                                "name = N\n iconUrl = i\n unionLink = u");
}

}  // namespace
}  // namespace dirudu
