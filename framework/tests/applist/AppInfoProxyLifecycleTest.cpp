/*
 * Runs the app list proxy through a session: start-up gathering, new installs, bundle deletion,
 * reading stored records, and building entries from installed packages. Most tests use a phone
 * double, a file store under the fixture's folder, and the event bus, where listeners note what
 * the proxy holds at the moment an event arrives; that is how the order of steps is checked.
 * Start-up runs as a routine across frames, so those tests pump frames until a flag or state
 * changes. Several settings are static members, which the fixture saves or clears around each
 * test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "../http/HttpTestServer.h"
#include "../settings/SettingsTestSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/events/EventCenter.h"
#include "framework/net/ServicesHostProbe.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/persistence/LocalFilePersistence.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/SharedSettings.h"
#include "mvc/Facade.h"
#include "mvc/Mediator.h"
#include "mvc/Notification.h"
#include "phone/PhoneControl.h"
#include "phone/app/AnalyticsLog.h"
#include "sdk/core/ZVFrame.h"

namespace dirudu {
namespace {

using State = AppInfoProxy::WidgetUsePermissionState;

// Hands a fixed list on, as the filters of the gathering step do; counts its runs.
class ListFilter : public IAppInfoFilter {
public:
    // The list is kept as a member, so every run hands on the same entries.
    explicit ListFilter(AppInfoList list) : m_List(std::move(list)) {}
    engine::Routine Execute(AppInfoList input, Callback callback) override {
        // Counted before the wait below, so a run that has started is included even if it never
        // reaches the callback.
        ++runs;
        // Waiting a frame makes the gathering truly asynchronous, so the proxy has to cope with a
        // filter that does not answer at once.
        co_await engine::NextFrame{};
        // The entries are appended to what came in, so the results of a filter earlier in the
        // chain would be kept.
        input.insert(input.end(), m_List.begin(), m_List.end());
        callback(std::move(input));
    }
    int runs = 0;

private:
    AppInfoList m_List;
};

// Records the notifications it is interested in.
class RecordingMediator : public mvc::Mediator {
public:
    RecordingMediator() : mvc::Mediator("RecordingMediator") {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {AppInfoProxy::Notify_OnBundleInfoRemoved};
    }
    void HandleNotification(const mvc::Notification& notification) override {
        // The cast throws if the body is not a string. That holds for the one notification listed
        // above, and a new interest with another body type would need its own branch.
        bodies.push_back(std::any_cast<std::string>(notification.Body()));
    }
    std::vector<std::string> bodies;
};

// Gives each test a running phone with its own store and undoes the static state the tests change.
// A test calls StartWithPhone before it uses m_Bus or the store, and Register only when the proxy
// has to send notifications through a facade.
class AppInfoProxyLifecycleTest : public testing::SettingsFixture {
protected:
    static constexpr const char* kFacade = "AppInfoProxyLifecycleTest";

    void SetUp() override {
        SettingsFixture::SetUp();
        // The permission table is a static member of the proxy, so it is copied here and put back
        // in TearDown.
        m_SavedStates = AppInfoProxy::m_WidgetUsePermissionStateDict;
    }
    void TearDown() override {
        // The listeners capture locals of the test by reference, and those are gone by now, so the
        // bus is emptied first. It is null when a test did not get as far as setting it.
        if (m_Bus) m_Bus->clean();
        // Few tests create the core, hence the check. Removing it lets the next test start with no
        // proxies or mediators under the same key.
        if (mvc::Facade::HasCore(kFacade)) mvc::Facade::RemoveCore(kFacade);
        ServicesHostProbe::SetDefault(nullptr);
        ZVFrame::SetSessionStatus(SessionState::UnInitialized);
        AppInfoProxy::m_WidgetUsePermissionStateDict = m_SavedStates;
        AppInfoProxy::StoragedAppInfoDrawer = {};
        DataAnalysisManager::Reset();
        DataPersistence::SetPersistence(nullptr);
        // The base fixture is torn down last, after the store, the analytics and the other state
        // set on top of it have been reset.
        SettingsFixture::TearDown();
    }

    void StartWithPhone() {
        Start(true);
        // The store lies in a subfolder of the fixture's folder, and the damaged-record test
        // writes to the same place directly.
        DataPersistence::SetPersistence(std::make_unique<LocalFilePersistence>((m_Folder / "store").string()));
        m_Bus = EventCenter::Instance();
        // A failed ASSERT here leaves only this helper, not the test that called it; the test
        // would go on with a null bus.
        ASSERT_TRUE(m_Bus);
    }
    std::shared_ptr<AppInfoProxy> Register() {
        auto proxy = std::make_shared<AppInfoProxy>();
        // The proxy and the recording mediator must share this core, or the proxy's notifications
        // would not reach the mediator.
        mvc::Facade::GetInstance(kFacade)->RegisterProxy(proxy);
        return proxy;
    }
    // The phone's packages as the installed-package query reports them.
    std::map<std::string, PackageInfo> PhonePackages() {
        // The packages are copied under their names, so a test can change one without altering the
        // list they came from.
        std::map<std::string, PackageInfo> packages;
        const auto installed = Android().android->GetInstalledApps();
        for (const PackageInfo& package : *installed) packages[package.packageName] = package;
        return packages;
    }
    static AppInfoProxy::Entry Make(APPType type, const std::string& package) {
        return std::make_shared<AppInfo>(type, package + " label", package, std::string());
    }

    engine::Ref<EventCenter> m_Bus;
    std::vector<std::pair<std::string, State>> m_SavedStates;
};

// Each new app has to be managed before the installed event goes out. The addToGroup flag is an
// output: true for an app that belongs on the page, false for one the drawer hides or one that is
// refused.
TEST_F(AppInfoProxyLifecycleTest, ANewAppGoesToTheDrawerOrToTheManagedEntriesAndTellsTheLinksLast) {
    StartWithPhone();
    ASSERT_TRUE(AppSettings::SupportDrawer());
    // The hidden list is static and must be filled before the install, since the proxy decides by
    // it where "mr.hidden" goes.
    AppInfoProxy::StoragedAppInfoDrawer.m_UserStoragedAppsData.userHideMRAppList = {"mr.hidden"};
    AppInfoProxy proxy;
    std::vector<std::string> installed;
    m_Bus->AddEventListener(AppInfoProxy::Event_AppInfoProxy_OnNewAppInstalled,
                            EventCenter::Handler([&](const std::any&, const EventCenter::Args& args) {
                                const auto name = std::any_cast<std::string>(args.param);
                                // The lookup happens while the event is being delivered. A name
                                // would gain " (missing)" if the event came before the entry was
                                // added, so the plain names expected at the end prove the order.
                                installed.push_back(name + (proxy.GetAppInfo(name, true) ? "" : " (missing)"));
                            }));

    bool addToGroup = false;
    auto shown = Make(APPType::MRStandalone, "mr.shown");
    proxy.OnNewAppInstalled(shown, addToGroup);
    EXPECT_TRUE(addToGroup);
    EXPECT_EQ(proxy.GetAppInfo("mr.shown", false), shown);

    auto hidden = Make(APPType::MRStandalone, "mr.hidden");
    proxy.OnNewAppInstalled(hidden, addToGroup);
    EXPECT_FALSE(addToGroup);
    // With true the lookup also covers entries kept out of the page; with false it gives only the
    // shown ones.
    EXPECT_EQ(proxy.GetAppInfo("mr.hidden", true), hidden);
    EXPECT_FALSE(proxy.GetAppInfo("mr.hidden", false)) << "the drawer keeps it out of the shown entries";
    EXPECT_EQ(AppInfoProxy::StoragedAppInfoDrawer.userHideMRApps, (AppInfoList{hidden}));

    // Set to true first, so the false afterwards must have been written by the call and is not
    // left over from the hidden app.
    addToGroup = true;
    proxy.OnNewAppInstalled(Make(APPType::MRStandalone, ""), addToGroup);
    EXPECT_FALSE(addToGroup);
    EXPECT_EQ(Log().Count(engine::LogType::Error, "OnNewAppInstalled: packageName is null or empty!"), 1);
    // Only two names arrived, so the refused app with the empty package name sent no event.
    EXPECT_EQ(installed, (std::vector<std::string>{"mr.shown", "mr.hidden"}));
}

// The order under test is event first, then the removal of the entry and the notification to the
// mediator. A listener on the event can therefore still look the bundle up.
TEST_F(AppInfoProxyLifecycleTest, DeletingABundleTellsTheIconPageFirstThenDropsTheEntryAndItsLayoutBundle) {
    StartWithPhone();
    // Initialising analytics is a routine and needs a behaviour to run on. It has to be finished
    // before the deletion, whose report is looked for in the log below.
    auto analytics = engine::SceneObject::Create("Analytics")->AddComponent<engine::Behaviour>();
    analytics->StartCoroutine(DataAnalysisManager::Initialize());
    ASSERT_TRUE(RunUntil([] { return DataAnalysisManager::isInitialized(); }));

    auto proxy = Register();
    auto mediator = std::make_shared<RecordingMediator>();
    mvc::Facade::GetInstance(kFacade)->RegisterMediator(mediator);
    // The groups must be read first, as the next line writes through the pointer that GroupsData
    // returns.
    proxy->ReadAllGroups();
    // The const is cast away to put two bundles straight into the proxy's own layout, without
    // going through a stored record.
    auto& bundles = const_cast<AppIconGroupsData&>(*proxy->GroupsData()).bundleInfoList;
    bundles = {{"bundle.a", "A", {"x", "y"}}, {"bundle.b", "B", {"y"}}};
    auto bundle = std::make_shared<AppInfo>(APPType::Bundle, "A", "bundle.a", std::vector<std::string>{"x", "y"});
    proxy->Add(bundle, false);
    bool presentAtEvent = false;
    m_Bus->AddEventListener(AppInfoProxy::EVENT_DELETE_APP_ICON,
                            EventCenter::Handler([&](const std::any&, const EventCenter::Args& args) {
                                // True only if three things hold at that moment: the event carries
                                // this very entry, the proxy still finds it, and the mediator has
                                // heard nothing yet.
                                presentAtEvent = std::any_cast<AppInfoProxy::Entry>(args.param) == bundle &&
                                                 proxy->GetAppInfo("bundle.a", false) && mediator->bodies.empty();
                            }));

    // The package name matches a bundle in the layout but the entry is of type Native, so both
    // bundles stay: the type decides, not the name.
    proxy->OnDeleteAppBundle(Make(APPType::Native, "bundle.b"));
    EXPECT_EQ(proxy->GetInitialBundleInfos().size(), 2u) << "only bundle entries are deleted";
    proxy->OnDeleteAppBundle(bundle);
    EXPECT_TRUE(presentAtEvent);
    EXPECT_FALSE(proxy->GetAppInfo("bundle.a", true));
    EXPECT_EQ(proxy->GetInitialBundleInfos(), (std::vector<BundleInfo>{{"bundle.b", "B", {"y"}}}));
    EXPECT_EQ(mediator->bodies, (std::vector<std::string>{"bundle.a"}));
    bool logged = false;
    // The quotes in the searched text carry backslashes because the array is embedded as a string
    // inside another JSON text.
    for (const auto& line : Phone().Analytics().Lines())
        logged = logged || (line.find("vezaruvuzer_bundle_remove") != std::string::npos &&
                            line.find(R"([\"x\",\"y\"])") != std::string::npos);
    EXPECT_TRUE(logged) << "the members go to analytics as a JSON array";

    // An unknown name is ignored without a notification, as the list of bodies below shows.
    proxy->RemoveBundleInfo("bundle.unknown");
    // The label and members differ from the stored bundle, yet it is removed: the package name
    // alone identifies it.
    proxy->RemoveBundleInfo(BundleInfo{"bundle.b", "", {}});
    EXPECT_EQ(mediator->bodies, (std::vector<std::string>{"bundle.a", "bundle.b"}));
    EXPECT_TRUE(proxy->GetInitialBundleInfos().empty());
}

// Several callers may ask for the start-up and wait on it, but the gathering happens once. Entries
// are then added one per frame, and the resulting layout is written to the store.
TEST_F(AppInfoProxyLifecycleTest, TheStartUpRoutineRunsOnceAndAddsOneEntryPerFrame) {
    StartWithPhone();
    AppInfoProxy proxy;
    ListFilter filter({Make(APPType::MRStandalone, "mr.a"), Make(APPType::MRStandalone, "mr.b"),
                       Make(APPType::MRStandalone, "mr.c")});
    proxy.Filters().push_back(&filter);
    ASSERT_TRUE(proxy.InitCoroutine());
    // Two waits begin before the work is done and a third is added after it has finished; all
    // three must end.
    std::vector<engine::RoutineHandle> waits{proxy.InitCoroutine()->Run(), proxy.InitCoroutine()->Run()};

    std::vector<std::size_t> managedPerFrame;
    // The condition also takes a sample of the number of managed entries each time it is
    // evaluated, which gives the growth over time.
    ASSERT_TRUE(RunUntil([&] {
        managedPerFrame.push_back(proxy.AllPackages().size());
        return proxy.InitCoroutine()->state() == TCoroutineState::DONE;
    }));
    waits.push_back(proxy.InitCoroutine()->Run());
    Settle(2);
    for (const auto& wait : waits) EXPECT_FALSE(wait.IsRunning());
    EXPECT_EQ(filter.runs, 1) << "however often it is asked for";
    // The samples taken while the filter was still waiting are zero and say nothing about the
    // adding. Without them the first three must read 1, 2, 3; had all entries come in one frame,
    // the first would be 3.
    std::erase(managedPerFrame, 0u);
    ASSERT_GE(managedPerFrame.size(), 3u);
    EXPECT_EQ(std::vector<std::size_t>(managedPerFrame.begin(), managedPerFrame.begin() + 3),
              (std::vector<std::size_t>{1, 2, 3}));
    EXPECT_EQ(Log().Count(engine::LogType::Log, "[AppInfoProxy] GetAllPackageInfoAsync: Finish"), 1);
    EXPECT_EQ(Log().Count(engine::LogType::Log, "[AppInfoProxy] get: packageName = mr.b, type = MRStandalone"), 1);

    // The first-time layout, with the ungrouped entries in a filler group, is stored.
    const auto stored = PersistenceDataProxy::GetIconGroupsData();
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->groupsList.size(), 1u);
    EXPECT_EQ(stored->groupsList[0].appPackageNameList, (std::vector<std::string>{"mr.a", "mr.b", "mr.c"}));

    // Clearing removes the stored layout and the user's apps record, not just the copies the proxy
    // holds.
    proxy.ClearGroupsData();
    EXPECT_FALSE(PersistenceDataProxy::GetIconGroupsData());
    EXPECT_FALSE(DataPersistence::Haskey(PersistenceDataProxy::USER_STORAGED_APPS_DATA_KEY));
}

// No filter is registered, so nothing is gathered. The callback must still come, or a caller
// waiting for it would hang, but there is no "Finish" line and no layout is stored.
TEST_F(AppInfoProxyLifecycleTest, AnEmptyGatheringEndsTheStartUpWithTheCallbackAndStoresNothing) {
    StartWithPhone();
    AppInfoProxy proxy;
    bool called = false;
    AsyncCoroutineRunner::Run(proxy.GetAllPackageInfoAsync([&] { called = true; }));
    ASSERT_TRUE(RunUntil([&] { return called; }));
    EXPECT_TRUE(proxy.UserGroupDataIsEmpty());
    EXPECT_FALSE(PersistenceDataProxy::GetIconGroupsData());
    EXPECT_EQ(Log().Count(engine::LogType::Log, "[AppInfoProxy] GetAllPackageInfoAsync: Finish"), 0);
}

// Each case damages one stored record and runs a whole start-up on it. The record must count as
// missing, with one error naming its key, and the start-up must still store a first-time layout.
TEST_F(AppInfoProxyLifecycleTest, ADamagedStoredRecordReadsAsMissingAndTheStartUpFinishes) {
    StartWithPhone();
    const std::filesystem::path storeFile = m_Folder / "store" / "data_persistence_file.json";
    using Proxy = PersistenceDataProxy;
    struct Case {
        const char* key;
        nlohmann::json value;  // as the file holds it: records are JSON text inside a string
    };
    // The damage comes in four kinds: text cut off in the middle, a value that is not a string,
    // JSON whose root is the wrong type, and a field of the wrong type, as in "groupsList":5.
    const Case cases[] = {
        {Proxy::ICON_GROUPS_DATA_KEY, "{\"groupsList\":["},
        {Proxy::ICON_GROUPS_DATA_KEY, 5},
        {Proxy::ICON_GROUPS_DATA_KEY, "[1,2]"},
        {Proxy::ICON_GROUPS_DATA_KEY, "{\"groupsList\":5}"},
        {Proxy::USER_STORAGED_APPS_DATA_KEY, "{\"user"},
        {Proxy::USER_STORAGED_APPS_DATA_KEY, "\"text\""},
        {Proxy::USER_STORAGED_APPS_DATA_KEY, "{\"userHideMRAppList\":5}"},
        {Proxy::BUNDLE_DATA_KEY, "[{\"name\""},
        {Proxy::BUNDLE_DATA_KEY, 5},
        {Proxy::BUNDLE_DATA_KEY, "{}"},
        {Proxy::BUNDLE_DATA_KEY, "[{\"name\":5}]"},
        {Proxy::k_db_name_webview, "[{"},
        {Proxy::k_db_name_webview, "\"text\""},
        {Proxy::k_db_name_webview, "[{\"url\":5}]"},
        {Proxy::WEB_VIEWS_RECENT, "[{\"url\":"},
        {Proxy::FRAME_INFO_CONFIG_REQUEST_HISTORY, "{\"time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.value.dump());
        // The file is replaced as a whole and holds only this key, so the other records are simply
        // absent and must not be reported as damaged.
        WriteFile(storeFile, nlohmann::json{{c.key, c.value}}.dump());
        // A new persistence object follows the write, so nothing held by the one from the previous
        // case can hide the damaged text.
        DataPersistence::SetPersistence(std::make_unique<LocalFilePersistence>((m_Folder / "store").string()));
        AppInfoProxy::StoragedAppInfoDrawer = {};
        // The error counts below are exact, so the lines of the previous case have to go.
        Log().Clear();

        AppInfoProxy proxy;
        ListFilter filter({Make(APPType::MRStandalone, "mr.a")});
        proxy.Filters().push_back(&filter);
        bool finished = false;
        AsyncCoroutineRunner::Run(proxy.GetAllPackageInfoAsync([&] { finished = true; }));
        ASSERT_TRUE(RunUntil([&] { return finished; }));
        const auto groups = Proxy::GetIconGroupsData();
        ASSERT_TRUE(groups) << "the start-up stored a first-time layout";
        EXPECT_EQ(groups->groupsList.at(0).appPackageNameList, std::vector<std::string>{"mr.a"});

        // What the start-up did not rewrite keeps its text, and reads as its default.
        const bool rewritten = std::string(c.key) == Proxy::ICON_GROUPS_DATA_KEY ||
                               std::string(c.key) == Proxy::USER_STORAGED_APPS_DATA_KEY;
        // The start-up writes the icon groups and the user's apps record itself, so only the other
        // keys can still hold their damaged value.
        if (!rewritten) {
            EXPECT_EQ(nlohmann::json::parse(std::ifstream(storeFile)).at(c.key), c.value);
        }
        EXPECT_TRUE(Proxy::GetUserStoragedAppsData().userHideMRAppList.empty());
        EXPECT_TRUE(Proxy::QueryWebViews().empty());
        // The argument is the default list, and getting "d" back shows that it was used in place
        // of the record.
        EXPECT_EQ(Proxy::GetBundleData({{"d", "D", {}}}).at(0).name, "d");
        EXPECT_FALSE(Proxy::GetWebViewRecentlyBrowsedList());
        EXPECT_FALSE(Proxy::GetFrameInfoConfigRequestHistory());
        // Counting by prefix shows that no other record was reported, and the exact text below
        // ties the single error to this key.
        EXPECT_EQ(Log().CountStartingWith(engine::LogType::Error, "[PersistenceDataProxy] The stored "), 1);
        EXPECT_EQ(Log().Count(engine::LogType::Error, std::string("[PersistenceDataProxy] The stored ") + c.key +
                                                          " does not read as its record; it counts as missing"),
                  1);
        if (std::string(c.key) == Proxy::k_db_name_webview) {
            // The next write replaces the damaged text.
            Proxy::InsertWebView(AppInfo(APPType::WebView, "Page", "web.page", "https://page"));
            ASSERT_EQ(Proxy::QueryWebViews().size(), 1u);
            EXPECT_EQ(Proxy::QueryWebViews()[0].url, "https://page");
        }
    }
}

// The kind of an entry follows from the package: an ordinary phone app becomes Native, the one for
// the glasses MRStandalone, and a system application or a package without a name gives no entry.
TEST_F(AppInfoProxyLifecycleTest, EntriesFromInstalledPackagesByKind) {
    StartWithPhone();
    // These defaults are what the entry's window size is filled from: the Native entry below must
    // end up with a height of 720.
    AppSettings::DefaultAppResolutionX() = 1280;
    AppSettings::DefaultAppResolutionY() = 720;
    EXPECT_FALSE(AppInfoProxy::CreateAppInfo(nullptr));
    auto packages = PhonePackages();
    // The lookups below use the map's [] operator, which would quietly insert an empty package for
    // a missing name, so the names are checked first.
    ASSERT_TRUE(packages.count("com.example.notes") && packages.count("com.android.settings") &&
                packages.count("ai.zelvo.dirudu.universal"));

    auto notes = AppInfoProxy::CreateAppInfo(&packages["com.example.notes"]);
    ASSERT_TRUE(notes);
    EXPECT_EQ(notes->appType(), APPType::Native);
    EXPECT_EQ(notes->label, "Notes");
    EXPECT_TRUE(notes->isInstalled);
    ASSERT_TRUE(notes->packageInfo);
    EXPECT_EQ(notes->packageInfo->packageName, "com.example.notes");
    EXPECT_EQ(notes->appHeight, 720) << "the window size is completed";

    auto glasses = AppInfoProxy::CreateAppInfo(&packages["ai.zelvo.dirudu.universal"]);
    ASSERT_TRUE(glasses);
    EXPECT_EQ(glasses->appType(), APPType::MRStandalone);
    // The default window size is not applied to this type, so its height stays 0.
    EXPECT_EQ(glasses->appHeight, 0);

    EXPECT_FALSE(AppInfoProxy::CreateAppInfo(&packages["com.android.settings"])) << "a system application";
    // Changed on a copy that is otherwise a good package, so the empty name is the only reason it
    // can be refused.
    PackageInfo nameless = packages["com.example.notes"];
    nameless.packageName.clear();
    EXPECT_FALSE(AppInfoProxy::CreateAppInfo(&nameless));
}

}  // namespace
}  // namespace dirudu
