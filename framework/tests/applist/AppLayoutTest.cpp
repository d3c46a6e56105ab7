#include <gtest/gtest.h>

#include "../settings/SettingsTestSupport.h"
#include "framework/applist/AppInfoProxy.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/persistence/LocalFilePersistence.h"
#include "framework/settings/AppSettings.h"
#include "phone/PhoneControl.h"
#include "phone/app/PackageRegistry.h"

namespace dirudu {
namespace {

class AppLayoutTest : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        DataPersistence::SetPersistence(std::make_unique<LocalFilePersistence>((m_Folder / "store").string()));
    }
    void TearDown() override {
        AppInfoProxy::OptimizedNativeAppList.clear();
        AppInfoProxy::AppCategoryPriorityDict.clear();
        AppInfoProxy::StoragedAppInfoDrawer = {};
        DataPersistence::SetPersistence(nullptr);
        SettingsFixture::TearDown();
    }
    static AppInfoProxy::Entry Make(APPType type, const std::string& package, const std::string& category = {}) {
        auto entry = std::make_shared<AppInfo>(type, package, package, std::string());
        entry->category = category;
        return entry;
    }
    void Install(const std::string& package) {
        phone::PackageRecord record;
        record.packageName = package;
        record.label = package;
        Phone().Control().InstallPackage(record);
    }
};

TEST_F(AppLayoutTest, GroupsByCategoryWithPrioritiesAndTheDrawerList) {
    Start(false);
    AppInfoProxy::OptimizedNativeAppList = {"native.opt", "native.opt.nocat"};
    AppInfoProxy::AppCategoryPriorityDict = {{"games", 5}, {"tools", 3}};
    AppInfoProxy::EntryMap all;
    for (int i = 0; i < 13; ++i) all.emplace_back("mr.game" + std::to_string(i), Make(APPType::MRStandalone, "mr.game" + std::to_string(i), "games"));
    all.emplace_back("other", Make(APPType::MRStandalone, "other", "misc"));
    all.emplace_back("tool", Make(APPType::MRStandalone, "tool", "tools"));
    all.emplace_back("native.plain", Make(APPType::Native, "native.plain", "tools"));
    all.emplace_back("native.opt", Make(APPType::Native, "native.opt", "tools"));
    all.emplace_back("native.opt.nocat", Make(APPType::Native, "native.opt.nocat"));
    all.emplace_back("nocat", Make(APPType::MRStandalone, "nocat"));

    AppInfoProxy proxy;
    proxy.ReadAllGroups();
    ASSERT_TRUE(proxy.UserGroupDataIsEmpty());
    proxy.OnGenerateAllInstalledAppInfo(all);
    const auto& groups = proxy.AllGroups();
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0].groupName, "games");
    EXPECT_EQ(groups[0].appPackageNameList.size(), 12u);
    EXPECT_EQ(groups[1].groupName, "games");
    EXPECT_EQ(groups[1].appPackageNameList, (std::vector<std::string>{"mr.game12"}));
    EXPECT_EQ(groups[2].groupName, "tools");
    EXPECT_EQ(groups[2].appPackageNameList, (std::vector<std::string>{"tool", "native.opt"}));
    EXPECT_EQ(groups[3].groupName, "misc");
    EXPECT_EQ(AppInfoProxy::StoragedAppInfoDrawer.m_UserStoragedAppsData.userHideOptimizedNativeAppList,
              (std::vector<std::string>{"native.opt.nocat"}));
}

// The app list's chain joins the wall's entries, which came first: those stay (the same objects),
// an entry without a category takes its package's configured one, and the new packages join
// behind them before the first-time groups are built from all of them.
TEST_F(AppLayoutTest, TheAppListChainJoinsTheWallsEntriesAndGroupsThemAll) {
    Start(false);
    AppInfoProxy proxy;
    AppInfoProxy::Entry wallLab = Make(APPType::MRWidget, "lab");
    AppInfoProxy::Entry wallNotes = Make(APPType::MRStandalone, "notes", "mine");
    AppInfoProxy::EntryMap wall{{"lab", wallLab}, {"notes", wallNotes}};
    proxy.OnGenerateAllInstalledAppInfo(wall);
    proxy.ReadAllGroups();
    ASSERT_TRUE(proxy.UserGroupDataIsEmpty());

    AppInfoProxy::EntryMap chain{{"tv", Make(APPType::MRWidget, "tv", "fun")},
                                 {"lab", Make(APPType::MRWidget, "lab", "fun")},
                                 {"notes", Make(APPType::MRStandalone, "notes", "fun")}};
    proxy.AddAllInstalledAppInfo(chain);
    EXPECT_EQ(proxy.GetAppInfo("lab", true), wallLab);
    EXPECT_EQ(wallLab->category, "fun");
    EXPECT_EQ(wallNotes->category, "mine") << "a category of its own stays";
    ASSERT_TRUE(proxy.GetAppInfo("tv", true));
    const auto& groups = proxy.AllGroups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].groupName, "fun");
    EXPECT_EQ(groups[0].appPackageNameList, (std::vector<std::string>{"lab", "tv"}));
    EXPECT_EQ(groups[1].groupName, "mine");
}

TEST_F(AppLayoutTest, UngroupedEntriesFillTheLastUntitledGroupThenNewOnes) {
    Start(false);
    AppIconGroupsData stored;
    stored.dataVersion = 1;
    AppInfoGroup titled;
    titled.groupName = "Work";
    titled.appPackageNameList = {"app0"};
    AppInfoGroup filler;
    for (int i = 1; i <= 10; ++i) filler.appPackageNameList.push_back("app" + std::to_string(i));
    stored.groupsList = {titled, filler};
    PersistenceDataProxy::SetIconGroupsData(stored);

    AppInfoProxy proxy;
    proxy.ReadAllGroups();
    EXPECT_FALSE(proxy.UserGroupDataIsEmpty());
    for (int i = 0; i <= 14; ++i) proxy.Add(Make(APPType::MRStandalone, "app" + std::to_string(i)), false);
    proxy.AutoArrangeNoneGroupIcons();
    const auto& groups = proxy.AllGroups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[1].appPackageNameList.size(), 12u);
    EXPECT_EQ(groups[1].appPackageNameList.back(), "app12");
    EXPECT_TRUE(groups[2].IsRawName());
    EXPECT_EQ(groups[2].appPackageNameList, (std::vector<std::string>{"app13", "app14"}));
}

TEST_F(AppLayoutTest, VdPresetsKeepBundlesWithTwoInstalledMembers) {
    Start();
    // The simulated phone has the browser; the TV application makes the first bundle's second member.
    Install("com.vendari.onphone");
    auto data = AppInfoProxy::CreatePresetGroupsForVD();
    EXPECT_EQ(data.dataVersion, 1);
    ASSERT_EQ(data.groupsList.size(), 1u);
    EXPECT_EQ(data.groupsList[0].groupName, "앱데스크");
    EXPECT_EQ(data.groupsList[0].appPackageNameList, (std::vector<std::string>{"bundle.onphone", "bundle.youtube"}));
    ASSERT_EQ(data.bundleInfoList.size(), 1u);
    EXPECT_EQ(data.bundleInfoList[0].name, "bundle.onphone");
    EXPECT_EQ(data.bundleInfoList[0].packageNames, (std::vector<std::string>{"com.vendari.onphone", "com.android.chrome"}));

    Phone().Control().RemovePackage("com.vendari.onphone");
    EXPECT_TRUE(AppInfoProxy::CreatePresetGroupsForVD().bundleInfoList.empty());
}

TEST_F(AppLayoutTest, DrawerDecisions) {
    Start(false);
    if (!AppSettings::SupportDrawer()) GTEST_SKIP() << "the edition has no drawer";
    AppInfoProxy::OptimizedNativeAppList = {"native.opt"};
    auto& drawer = AppInfoProxy::StoragedAppInfoDrawer;
    drawer.m_UserStoragedAppsData.userHideMRAppList = {"mr.hidden"};
    drawer.m_UserStoragedAppsData.userHideOptimizedNativeAppList = {"native.opt"};

    auto plain = Make(APPType::Native, "native.plain");
    EXPECT_TRUE(drawer.TryFilterAppInfoToDrawer(Make(APPType::MRStandalone, "mr.hidden")));
    EXPECT_FALSE(drawer.TryFilterAppInfoToDrawer(Make(APPType::MRStandalone, "mr.shown")));
    EXPECT_TRUE(drawer.TryFilterAppInfoToDrawer(Make(APPType::Native, "native.opt")));
    EXPECT_TRUE(drawer.TryFilterAppInfoToDrawer(plain));
    EXPECT_TRUE(drawer.TryFilterAppInfoToDrawer(plain));
    EXPECT_FALSE(drawer.TryFilterAppInfoToDrawer(Make(APPType::WebView, "web")));
    EXPECT_EQ(drawer.userHideNoneOptimizedApps.size(), 1u) << "an entry is listed once";

    drawer.RemoveAppInfoFromList(plain, drawer.userHideNoneOptimizedApps);
    EXPECT_EQ(drawer.m_UserStoragedAppsData.userShowNoneOptimizedNativeAppList, (std::vector<std::string>{"native.plain"}));
    EXPECT_FALSE(drawer.TryFilterAppInfoToDrawer(plain));
    drawer.AddAppInfoToList(plain, drawer.userHideNoneOptimizedApps);
    EXPECT_TRUE(drawer.m_UserStoragedAppsData.userShowNoneOptimizedNativeAppList.empty());
    EXPECT_FALSE(DataPersistence::Haskey("USER_STORAGED_APPS_DATA_KEY")) << "memory only until written";
    drawer.WriteUserStoragedAppsData();
    EXPECT_TRUE(DataPersistence::Haskey("USER_STORAGED_APPS_DATA_KEY"));
}

}  // namespace
}  // namespace dirudu
