/*
 * Tests the app list proxy's static lookup rules and the bookkeeping of its entries. Entries are
 * added and removed while the tests compare three views: the managed list, the bookmark list and
 * the stored web pages. Listeners on the event bus record the order of events around an uninstall.
 * The last tests swap the device descriptor or the dialog service for doubles to see whether a
 * mixed reality app or a region-bound widget may run; both go through static registration, so
 * order and clean-up matter.
 */
#include <gtest/gtest.h>

#include <set>

#include "../settings/SettingsTestSupport.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/events/EventCenter.h"
#include "framework/paths/PathUtility.h"
#include "framework/settings/AppSettings.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/persistence/LocalFilePersistence.h"
#include "framework/dialogs/MessageDialogService.h"
#include "framework/tests/settings/GlassesDoubles.h"

namespace dirudu {
namespace {

using FixedDevice = testing::GlassesOfType;

// A container that keeps its dialogs until the test closes them.
class RecordingDialogs : public MessageDialogService {
public:
    // The dialog stays open until the test clears the set, which lets it decide when a new message
    // may appear.
    int ShowMessage(const std::string& message, float aliveTimeout) override {
        shown.push_back(message);
        timeouts.push_back(aliveTimeout);
        // Incremented before use, so the first id is 1 and 0 is never handed out.
        open.insert(++lastId);
        return lastId;
    }
    bool HasDialog(int id) const override { return open.count(id) > 0; }
    std::vector<std::string> shown;
    std::vector<float> timeouts;
    std::set<int> open;
    int lastId = 0;
};

// Starts each test without a phone but with a file store in the fixture's folder, and clears the
// static ignore list afterwards.
class AppInfoProxyTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        Start(false);
        DataPersistence::SetPersistence(std::make_unique<LocalFilePersistence>((m_Folder / "store").string()));
    }
    void TearDown() override {
        AppInfoProxy::IgnoredAppList.clear();
        DataPersistence::SetPersistence(nullptr);
        SettingsFixture::TearDown();
    }
    static AppInfoProxy::Entry Make(APPType type, const std::string& package, const std::string& url = {}) {
        return std::make_shared<AppInfo>(type, package + " label", package, url);
    }
};

TEST_F(AppInfoProxyTest, ValidityAndConversionTables) {
    // Set so that "com.ignored" is refused because of this list, while the empty name and the one
    // before it are refused without being listed.
    AppInfoProxy::IgnoredAppList = {"com.ignored"};
    EXPECT_FALSE(AppInfoProxy::IsValidPackageName(""));
    EXPECT_FALSE(AppInfoProxy::IsValidPackageName("ai.zelvo.dirudu.space"));
    EXPECT_FALSE(AppInfoProxy::IsValidPackageName("com.ignored"));
    EXPECT_TRUE(AppInfoProxy::IsValidPackageName("com.mail"));
    for (APPType type : {APPType::MRStandalone, APPType::MRWidget, APPType::WebView, APPType::Unknown})
        EXPECT_TRUE(AppInfoProxy::SupportAppType(type));
    // Native is the one type whose support depends on a setting, so the answer is compared with
    // that setting, not with a fixed value.
    EXPECT_EQ(AppInfoProxy::SupportAppType(APPType::Native), AppSettings::SupportNativeApp());
    EXPECT_FALSE(AppInfoProxy::IsValidAppInfo(nullptr));

    EXPECT_EQ(AppInfoProxy::ConvertHttpParamToAppType("web"), APPType::WebView);
    EXPECT_EQ(AppInfoProxy::ConvertHttpParamToAppType("APP-2D"), APPType::Native);
    EXPECT_EQ(AppInfoProxy::ConvertHttpParamToAppType("APP-3D"), APPType::MRStandalone);
    EXPECT_EQ(AppInfoProxy::ConvertHttpParamToAppType("miniAPP"), APPType::MRWidget);
    // The comparison is case-sensitive: "web" is known and "Web" is not, and the same goes for
    // "miniApp_TV" and "miniApp_tv" below.
    EXPECT_EQ(AppInfoProxy::ConvertHttpParamToAppType("Web"), APPType::Unknown);
    EXPECT_EQ(AppInfoProxy::ConvertHttpParamToMRWidgetPackageName("miniApp_TV"), "LiveWindowWidgetContent");
    EXPECT_EQ(AppInfoProxy::ConvertHttpParamToMRWidgetPackageName("miniApp_tv"), "");
    // Both type and package count; the same package as a WebView entry is not such a widget.
    EXPECT_TRUE(AppInfoProxy::IsWebViewWidgetAppInfo(*Make(APPType::MRWidget, "VODodIvorWidgetContent")));
    EXPECT_FALSE(AppInfoProxy::IsWebViewWidgetAppInfo(*Make(APPType::WebView, "VODodIvorWidgetContent")));

    EXPECT_EQ(AppInfoProxy::AppInfoConfigPath(), PathUtility::ZVResourcePath() + "/AppInfoConfig.xml");
    EXPECT_EQ(AppInfoProxy::AppInfoConfigPath().find("file://"), std::string::npos);
}

// A package name is managed once and the first entry stays. The bookmark list and the store treat
// the second entry differently, so the three views are checked separately.
TEST_F(AppInfoProxyTest, AddKeepsTheFirstEntryAndPersistsBookmarks) {
    AppInfoProxy proxy;
    auto first = Make(APPType::WebView, "web.a", "https://a");
    auto second = Make(APPType::WebView, "web.a", "https://other");
    proxy.Add(first, true);
    proxy.Add(second, true);
    EXPECT_EQ(proxy.GetAppInfo("web.a", false), first);
    EXPECT_EQ(proxy.GetAppInfo("web.a", true), first);
    EXPECT_EQ(proxy.GetAppInfoByUrl("https://a"), first);
    // Both objects are listed although they share the package "web.a", while the store below keeps
    // one record per package.
    EXPECT_EQ(proxy.GetWebBookmarkList().size(), 2u) << "the bookmark list takes every added page object once";
    EXPECT_EQ(PersistenceDataProxy::QueryWebViews().size(), 1u) << "same package is replaced in place";

    // With these flags the entry leaves the shown ones and the store but can still be found when
    // hidden entries are included.
    proxy.Remove(first, false, true);
    EXPECT_FALSE(proxy.GetAppInfo("web.a", false));
    EXPECT_EQ(proxy.GetAppInfo("web.a", true), first);
    EXPECT_TRUE(PersistenceDataProxy::QueryWebViews().empty());
    // The list is rebuilt from the store, which is empty by now, so the second page object
    // disappears from it as well.
    proxy.GenerateWebBookmarkList();
    EXPECT_TRUE(proxy.GetWebBookmarkList().empty());
}

// Two events surround the removal: the first while the entry can still be looked up, the last
// carrying only the package name. An uninstall of an unknown package sends neither.
TEST_F(AppInfoProxyTest, UninstallTellsTheIconPageFirstAndTheLinksLast) {
    AppInfoProxy proxy;
    auto entry = Make(APPType::Native, "com.mail");
    proxy.Add(entry, false);
    std::vector<std::string> order;
    bool presentAtFirstEvent = false;
    auto bus = EventCenter::Instance();
    ASSERT_TRUE(bus);
    bus->AddEventListener("EVENT_DELETE_APP_ICON", EventCenter::Handler([&](const std::any&, const EventCenter::Args& args) {
        order.push_back(args.eventName);
        // Checked inside the listener, since the entry is gone once OnAppUninstalled returns.
        presentAtFirstEvent = proxy.GetAppInfo("com.mail", false) != nullptr &&
                              std::any_cast<AppInfoProxy::Entry>(args.param) == entry;
    }));
    bus->AddEventListener("Event_AppInfoProxy_OnAppUninstalled",
                          EventCenter::Handler([&](const std::any&, const EventCenter::Args& args) {
                              order.push_back(args.eventName + ":" + std::any_cast<std::string>(args.param));
                          }));
    proxy.OnAppUninstalled("com.unknown");
    EXPECT_TRUE(order.empty());
    proxy.OnAppUninstalled("com.mail");
    EXPECT_EQ(order, (std::vector<std::string>{"EVENT_DELETE_APP_ICON", "Event_AppInfoProxy_OnAppUninstalled:com.mail"}));
    EXPECT_TRUE(presentAtFirstEvent);
    EXPECT_FALSE(proxy.GetAppInfo("com.mail", true));
    // The listeners refer to locals of this test and must be gone before those are.
    bus->clean();
}

TEST_F(AppInfoProxyTest, MixedRealitySupportPerDeviceType) {
    struct Case {
        ZVDeviceType device;
        std::vector<std::string> declared;
        bool expected;
    };
    // An app that declares no devices runs on ZelvoKestrel but not on ZelvoPlover. Once it
    // declares any, the list decides alone: {"ZelvoPlover"} admits the Plover and shuts out the
    // Kestrel. Names are compared with case, so "zelvokestrel" does not match.
    for (const Case& c : {Case{ZVDeviceType::ZelvoKestrel, {}, true}, Case{ZVDeviceType::ZelvoPlover, {}, false},
                          Case{ZVDeviceType::ZelvoPlover, {"ZelvoPlover"}, true},
                          Case{ZVDeviceType::ZelvoKestrel, {"ZelvoPlover"}, false},
                          Case{ZVDeviceType::ZelvoKestrel, {"zelvokestrel"}, false}}) {
        ZVDevice::RegisterDescriptor([&] { return std::make_shared<FixedDevice>(c.device); });
        auto info = Make(APPType::MRStandalone, "com.mr");
        // Without package info there is nothing to judge by, so the answer is no on every device.
        EXPECT_FALSE(AppInfoProxy::SupportToRunThisMRStandalone(*info)) << "no package info";
        info->packageInfo.emplace();
        info->packageInfo->packageName = "com.mr";
        info->packageInfo->applicationName = "MR";
        info->packageInfo->useZvSDK = true;
        info->packageInfo->supportedDevices = c.declared;
        EXPECT_EQ(AppInfoProxy::SupportToRunThisMRStandalone(*info), c.expected);
        // The package info stays as it was, so the refusal comes from the type alone, even in the
        // cases that were accepted before.
        info->SetAppType(APPType::Native);
        EXPECT_FALSE(AppInfoProxy::SupportToRunThisMRStandalone(*info));
    }
}

TEST_F(AppInfoProxyTest, RegionPermissionMovesFromNetworkProblemWithOneDialogAndOneRefreshPerWidget) {
    using State = AppInfoProxy::WidgetUsePermissionState;
    auto dialogs = std::make_shared<RecordingDialogs>();
    MessageDialogService::Register(dialogs);
    // The table is static. The first check below relies on its initial state, so the copy is put
    // back at the end for whichever test runs next.
    const auto saved = AppInfoProxy::m_WidgetUsePermissionStateDict;
    auto tv = Make(APPType::MRWidget, "LiveWindowWidgetContent");
    // Starts as Allow so that the 1001 read after the first check must have been written by the
    // call.
    State state = State::Allow;

    EXPECT_FALSE(AppInfoProxy::CheckWidgetUsePermission(tv.get(), true, state));
    EXPECT_EQ(static_cast<int>(state), 1001);
    // Refused again, but the first dialog is still open, so no second message is added to the
    // list.
    EXPECT_FALSE(AppInfoProxy::CheckWidgetUsePermission(tv.get(), true, state));
    EXPECT_EQ(dialogs->shown, (std::vector<std::string>{"dialog_widget_permission_not_allow_network_problem"}))
        << "one message while the first is still shown";
    EXPECT_EQ(dialogs->timeouts.at(0), 3.0f);
    // A widget without a region rule passes, and so does the TV package under type Native: the
    // rule needs both the MRWidget type and a listed package.
    EXPECT_TRUE(AppInfoProxy::CheckWidgetUsePermission(Make(APPType::MRWidget, "PhotoWidgetContent").get(), true, state));
    EXPECT_EQ(state, State::Allow);
    EXPECT_TRUE(AppInfoProxy::CheckWidgetUsePermission(Make(APPType::Native, "LiveWindowWidgetContent").get(), true, state));

    int refreshes = 0;
    auto bus = EventCenter::Instance();
    bus->AddEventListener("Event_Refresh_Permission_State",
                          EventCenter::Handler([&](const std::any&, const EventCenter::Args&) { ++refreshes; }));
    AppInfoProxy proxy;
    // The answer false replaces the network problem with a region refusal: the state goes from
    // 1001 to 1002 and the message changes with it. One refresh event is sent per answer here.
    proxy.OnReceiveWidgetUsePermissionState(false);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(Log().Count(engine::LogType::Log, "OnReceiveWidgetUsePermissionState: False"), 1);
    // Closes the first dialog; while it was open the new message would have been held back.
    dialogs->open.clear();
    EXPECT_FALSE(AppInfoProxy::CheckWidgetUsePermission(tv.get(), true, state));
    EXPECT_EQ(static_cast<int>(state), 1002);
    EXPECT_EQ(dialogs->shown.back(), "dialog_widget_permission_not_allow_only_support_in_us");

    proxy.OnReceiveWidgetUsePermissionState(true);
    EXPECT_EQ(refreshes, 2);
    EXPECT_TRUE(AppInfoProxy::CheckWidgetUsePermission(tv.get(), true, state));
    EXPECT_EQ(static_cast<int>(state), 1000);
    // Still two messages, since a permitted check shows none even with the dialog flag set.
    EXPECT_EQ(dialogs->shown.size(), 2u);

    // The refresh listener counts into a local, so it is removed before the test ends.
    bus->clean();
    AppInfoProxy::m_WidgetUsePermissionStateDict = saved;
    MessageDialogService::Register(nullptr);
}

}  // namespace
}  // namespace dirudu
