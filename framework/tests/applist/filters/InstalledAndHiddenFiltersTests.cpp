/*
 * Checks the two filters that decide which entries stay in the application list: one compares the
 * list with the packages on the phone, the other moves recommended entries to the user's drawer.
 * The installed filter drops entries whose packages are missing, fills in the ones it keeps,
 * appends installed applications that had no entry, and hands out a map by package name through a
 * callback. Both fixtures reset static AppInfoProxy state in SetUp, because it is shared by all
 * tests in the process. The expected lists depend on the packages of the fixture's phone.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/applist/AppInfoProxy.h"
#include "framework/applist/filters/AppInfoInstalledFilter.h"
#include "framework/applist/filters/AppInfoUserCustomHideFilter.h"
#include "framework/settings/AppSettings.h"
#include "framework/tests/applist/filters/FilterTestSupport.h"

namespace dirudu {
namespace {

using Names = std::vector<std::string>;

class InstalledFilter : public testing::FilterFixture {
protected:
    void SetUp() override {
        FilterFixture::SetUp();
        // The ignore list is static, so names left by an earlier test would change which
        // applications are kept or added.
        AppInfoProxy::IgnoredAppList.clear();
        StartHost(true);
        // Both switches start on; a test that wants phone applications or bundles off sets them
        // itself before running the filter.
        AppSettings::supportNativeAppConfig() = true;
        AppSettings::SupportBundle() = true;
        AppSettings::DefaultAppResolutionX() = 1280;
        AppSettings::DefaultAppResolutionY() = 720;
    }

    // Uses the name as both package name and label; the members are the packages the bundle needs.
    static std::shared_ptr<AppInfo> Bundle(const std::string& name, Names members) {
        auto entry = Entry(APPType::Bundle, name, name);
        entry->bundle = std::move(members);
        return entry;
    }

    // Returns a pointer into the list, or null when the name is absent. It stays valid only while
    // the list holds the entry.
    static const AppInfo* Find(const AppInfoList& list, const std::string& name) {
        for (const auto& entry : list)
            if (entry && entry->packageName == name) return entry.get();
        return nullptr;
    }
};

TEST_F(InstalledFilter, KeepsCompletesAndAddsByTheRules) {
    // This package is not on the phone. Being recommended is what keeps it, and it is still marked
    // as not installed below.
    auto promo = Entry(APPType::Native, "com.example.promo", "Promo");
    promo->isRecommend = true;
    // Eleven entries go in and seven stay. "gone" is neither installed nor recommended,
    // "bundle.bad" has one member that is not installed, "bundle.empty" has no members, and the
    // Dirudu space package is dropped too. Bundles are judged by their members: "bundle.ok" stays
    // because both of its members are installed.
    const AppInfoList input{
        Entry(APPType::Native, "com.example.notes"),
        Entry(APPType::Native, "com.example.chess", "My Chess"),
        Entry(APPType::Native, "com.example.gone", "Gone"),
        promo,
        Entry(APPType::MRWidget, "PhotoWidgetContent", "Photos"),
        Entry(APPType::WebView, "0a1b2c", "Page"),
        Bundle("bundle.ok", {"com.example.notes", "com.example.chess"}),
        Bundle("bundle.bad", {"com.example.notes", "com.example.gone"}),
        Bundle("bundle.empty", {}),
        Entry(APPType::Native, "ai.zelvo.dirudu.space"),
        Entry(APPType::Native, "com.example.mrgallery", "Gallery MR"),
    };
    AppInfoProxy::EntryMap map;
    AppInfoInstalledFilter filter;
    // The callback has to be set before the run, as the filter calls it while it works.
    filter.OnGenerateAllInstalledAppInfo = [&](AppInfoProxy::EntryMap all) { map = std::move(all); };
    const AppInfoList output = Run(filter, input);

    const Names kept{"com.example.notes", "com.example.chess", "com.example.promo", "PhotoWidgetContent", "0a1b2c",
                     "bundle.ok", "com.example.mrgallery"};
    // Every installed user application and glasses application without an entry, in the
    // phone's order; system packages and the home's own packages are not added.
    const Names added{"com.android.chrome", "com.example.calendar", "com.example.weather", "com.example.music",
                      "com.example.video",  "com.example.maps",     "com.example.mail",    "com.example.reader",
                      "com.example.fitness", "com.example.puzzle",  "com.example.arcade", "com.example.mrplanets",
                      "com.example.mrchess"};
    Names expected = kept;
    expected.insert(expected.end(), added.begin(), added.end());
    EXPECT_EQ(PackageNames(output), expected);

    const AppInfo* notes = Find(output, "com.example.notes");
    EXPECT_EQ(notes->label, "Notes");  // an empty label takes the application's name
    EXPECT_TRUE(notes->isInstalled);
    ASSERT_TRUE(notes->packageInfo.has_value());
    EXPECT_EQ(notes->appHeight, 720);  // completed
    // A label that is already set is kept; only an empty one is replaced.
    EXPECT_EQ(Find(output, "com.example.chess")->label, "My Chess");
    EXPECT_FALSE(Find(output, "com.example.promo")->isInstalled);
    // The flag does not simply mean "kept": the widget is marked installed, while the web page
    // stays in the list without the mark.
    EXPECT_TRUE(Find(output, "PhotoWidgetContent")->isInstalled);
    EXPECT_FALSE(Find(output, "0a1b2c")->isInstalled);
    EXPECT_EQ(Find(output, "bundle.ok")->appWidth, 0);  // bundles are kept unchanged
    // The entry went in as Native; the filter corrected its type to that of a glasses application.
    EXPECT_EQ(Find(output, "com.example.mrgallery")->appType(), APPType::MRStandalone);
    EXPECT_EQ(Find(output, "com.example.mrgallery")->appWidth, 0);  // glasses applications are not completed
    EXPECT_EQ(Find(output, "com.example.calendar")->label, "Calendar");
    EXPECT_EQ(Find(output, "com.example.calendar")->appType(), APPType::Native);
    // Each of the 20 output entries, seven kept and 13 added, has its own key, and the map begins
    // with the first entry of the list.
    EXPECT_EQ(map.size(), output.size());
    EXPECT_EQ(map.front().first, "com.example.notes");
}

TEST_F(InstalledFilter, WithoutBundlesAndPhoneAppsOnlyGlassesAppsAreAdded) {
    // With bundles off, "bundle.ok" is dropped although its only member is installed.
    AppSettings::SupportBundle() = false;
    AppSettings::supportNativeAppConfig() = false;
    auto promo = Entry(APPType::MRStandalone, "com.example.promo");
    // Being recommended does not save this entry, unlike the native one in the test before: it is
    // a glasses application and phone applications are switched off.
    promo->isRecommend = true;
    AppInfoInstalledFilter filter;
    const AppInfoList output = Run(filter, {Bundle("bundle.ok", {"com.example.notes"}), promo,
                                           Entry(APPType::MRWidget, "PhotoWidgetContent")});
    // The gallery had its own entry in the first test and was kept there. Here it has none, so it
    // is added with the other two.
    EXPECT_EQ(PackageNames(output),
              (Names{"PhotoWidgetContent", "com.example.mrgallery", "com.example.mrplanets", "com.example.mrchess"}));
}

TEST_F(InstalledFilter, AFailingQueryIsLoggedAndCountsAsNoPackages) {
    auto promo = Entry(APPType::Native, "com.example.promo");
    promo->isRecommend = true;
    // Makes the package listing fail with this message, which must turn up in the log once and
    // must not stop the filter.
    Android().android->FailListing("package manager died");
    AppInfoInstalledFilter filter;
    const AppInfoList output = Run(filter, {Entry(APPType::Native, "com.example.notes"), promo,
                                           Entry(APPType::MRWidget, "PhotoWidgetContent")});
    // Without packages "notes" counts as not installed and goes. The recommended entry and the
    // widget do not need the listing, and nothing is added.
    EXPECT_EQ(PackageNames(output), (Names{"com.example.promo", "PhotoWidgetContent"}));
    EXPECT_EQ(m_Log->CountContaining(engine::LogType::Error, "package manager died"), 1);
}

TEST_F(InstalledFilter, TheMapLeavesOutEmptyAndRepeatedNames) {
    auto first = Entry(APPType::Native, "com.example.notes", "First");
    AppInfoProxy::EntryMap map;
    // Index 0 is good, 1 has an empty name, 2 is null and 3 repeats the name of 0. Only index 0
    // reaches the map, and each of the others logs an error.
    AppInfoInstalledFilter::CopyAppInfoFromListToDictionary(
        {first, Entry(APPType::Native, ""), nullptr, Entry(APPType::Native, "com.example.notes", "Second")}, map);
    ASSERT_EQ(map.size(), 1u);
    // Compares pointers: the map holds the very entry from the list, and the first one wins over
    // the later one with the same name.
    EXPECT_EQ(map[0].second, first);
    EXPECT_EQ(m_Log->CountContaining(engine::LogType::Error,
                                     "[AppInfoInstalledFilter] Package name is null or empty! Index = 1"),
              1);
    // A null entry is reported with its index, just like an empty name.
    EXPECT_EQ(m_Log->CountContaining(engine::LogType::Error, "Index = 2"), 1);
    EXPECT_EQ(m_Log->CountContaining(engine::LogType::Error,
                                     "[AppInfoInstalledFilter] App info is already added! PackageName = com.example.notes"),
              1);
}

class HideFilter : public testing::FilterFixture {
protected:
    void SetUp() override {
        FilterFixture::SetUp();
        StartHost(false);
        // The drawer is static; emptying it here lets the test count only the entries it moved
        // itself.
        AppInfoProxy::StoragedAppInfoDrawer = UserStoragedAppInfoDrawer();
    }
};

TEST_F(HideFilter, RecommendedEntriesGoToTheDrawerOnlyWhenInNoGroup) {
    AppSettings::UseCommonDesign() = false;  // the drawer is on
    AppIconGroupsData layout;
    AppInfoGroup group;
    group.groupName = "Tools";
    group.appPackageNameList = {"com.example.grouped"};
    layout.groupsList.push_back(group);
    auto grouped = Entry(APPType::Native, "com.example.grouped");
    grouped->isRecommend = true;
    auto loose = Entry(APPType::Native, "com.example.loose");
    loose->isRecommend = true;
    auto widget = Entry(APPType::MRWidget, "PhotoWidgetContent");
    widget->isRecommend = true;

    AppInfoUserCustomHideFilter filter(layout);
    EXPECT_TRUE(filter.IsGroupsDataContainsPackageName("com.example.grouped"));
    // Without a stored layout no package counts as grouped.
    EXPECT_FALSE(AppInfoUserCustomHideFilter(std::nullopt).IsGroupsDataContainsPackageName("com.example.grouped"));
    // All three are recommended. "grouped" stays because a group names it, "loose" leaves the list
    // for the drawer, and the widget stays although no group names it.
    const AppInfoList output = Run(filter, {grouped, loose, widget});
    EXPECT_EQ(PackageNames(output), (Names{"com.example.grouped", "PhotoWidgetContent"}));
    ASSERT_EQ(AppInfoProxy::StoragedAppInfoDrawer.userHideOptimizedApps.size(), 1u);
    // The drawer receives the same object, not a copy.
    EXPECT_EQ(AppInfoProxy::StoragedAppInfoDrawer.userHideOptimizedApps[0], loose);
}

}  // namespace
}  // namespace dirudu
