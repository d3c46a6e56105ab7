/*
 * Tests the two filters that decide which frames of the configuration reach the table. The
 * bookmark filter checks web frames against the stored web views, and the installed filter checks
 * application shortcuts against the phone's packages. Each test builds a list of frames, passes it
 * through a new filter with Run and compares the ids, order and priorities that come out.
 * PriorityConfig marks a frame the configuration brought, and PriorityLocal one that came from the
 * store or the package list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/settings/AppSettings.h"
#include "home/frame/filters/FrameInfoBookMarkFilter.h"
#include "home/frame/filters/FrameInfoInstalledFilter.h"
#include "home/frame/tests/table/FrameTestSupport.h"
#include "phone/Phone.h"
#include "phone/app/PackageRegistry.h"

namespace dirudu {
namespace {

using Names = std::vector<std::string>;

// Package names in the order the store returns them, repeats included, so a test sees duplicates
// and order as well as presence.
Names StoredNames() {
    Names names;
    for (const AppInfo& entry : PersistenceDataProxy::QueryWebViews()) names.push_back(entry.packageName);
    return names;
}

class BookmarkFilterTest : public testing::FrameFixture {};

TEST_F(BookmarkFilterTest, TheConfigurationSeedsTheStoreOnceAndTheStoreDecidesAfterwards) {
    // Placed between the two bookmarks in the input, so the result shows that web frames are moved
    // behind the others.
    auto clock = std::make_shared<FrameInfo>("1001", FrameType::SysTime);
    auto a = WebFrame("https://a.example/", 1, 0);
    auto b = WebFrame("https://b.example/", 2, 0);
    FrameInfoBookMarkFilter first;
    const FrameInfoList seeded = Run(first, {a, clock, b});
    EXPECT_EQ(Ids(seeded), (Names{"1001", a->idFrame, b->idFrame})) << "bookmarks go after the rest, in stored order";
    EXPECT_EQ(seeded[1], a) << "the configuration's own frame, with its place";
    EXPECT_EQ(a->position, (engine::Vector2Int{1, 0}));
    EXPECT_EQ(StoredNames(), (Names{a->idFrame, b->idFrame}));

    // The user removed B; the configuration now also offers C.
    PersistenceDataProxy::DeleteWebView(b->idFrame);
    auto c = WebFrame("https://c.example/", 3, 0);
    // A new filter, so what it knows of the earlier run can only come from the store.
    FrameInfoBookMarkFilter later;
    // A is still stored and takes the configuration's new place. B was deleted and C was never
    // stored, so neither comes out, and C is not added to the store either.
    const FrameInfoList output = Run(later, {WebFrame("https://a.example/", 4, 1), WebFrame("https://b.example/", 2, 0), c});
    ASSERT_EQ(Ids(output), Names{a->idFrame});
    EXPECT_EQ(output[0]->position, (engine::Vector2Int{4, 1})) << "at the configuration's place";
    EXPECT_EQ(output[0]->priority, FrameInfo::PriorityConfig);
    EXPECT_EQ(StoredNames(), Names{a->idFrame});
}

TEST_F(BookmarkFilterTest, RepeatedAndStaleStoredEntriesAreDeletedOneFramePerDeletion) {
    const std::vector<AppInfo> none;
    // Creating the store with an empty list marks it as present; otherwise the filter would treat
    // the next configuration as the first and seed from it.
    PersistenceDataProxy::CreateWebViewDB(&none);
    FrameInfoBookMarkFilter clean;
    Run(clean, {});
    // Frame count after a run with nothing to delete, from which the cost of the deletions below
    // is measured.
    const int baseline = m_Frames;

    const AppInfo a = *Web("A", "https://a.example/", "pkg-a");
    // An entry without an address is what makes it stale.
    AppInfo stale = *Web("Stale", "", "pkg-stale");
    const std::vector<AppInfo> stored{a, a, stale};
    PersistenceDataProxy::CreateWebViewDB(&stored);
    FrameInfoBookMarkFilter filter;
    const FrameInfoList output = Run(filter, {});
    ASSERT_EQ(Ids(output), Names{"pkg-a"});
    EXPECT_EQ(output[0]->priority, FrameInfo::PriorityLocal) << "a stored bookmark the configuration does not have";
    EXPECT_EQ(StoredNames(), Names{"pkg-a"});
    // Deletions are spread over frames, so the cost grows with the number of bad entries: one
    // repeat and one stale entry make two.
    EXPECT_EQ(m_Frames - baseline, 2) << "one frame for the duplicate, one for the stale entry";
}

class InstalledFilterTest : public testing::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        AppSettings::SupportBundle() = true;
        phone::PackageRecord lab;
        lab.packageName = "com.example.mrlab";
        lab.label = "Lab";
        // This flag is what later makes the package count as MRStandalone, although the
        // configuration lists it as Native.
        lab.useZvSDK = true;
        Phone().Control().InstallPackage(lab);
        // The installed package needs a moment to be known before a filter asks for the list.
        Settle(2);
    }
    void TearDown() override {
        // The setting is an optional value, and reset leaves it undecided again instead of false.
        AppSettings::supportNativeAppConfig().reset();
        AppSettings::SupportBundle() = false;
        FrameFixture::TearDown();
    }
    static std::shared_ptr<FrameInfo> Shortcut(APPType type, const std::string& packageName, const std::string& label = "",
                                               Names bundle = {}) {
        // AppInfo takes the label first, while this helper takes the package name first.
        auto entry = std::make_shared<AppInfo>(label, packageName);
        entry->SetAppType(type);
        entry->bundle = std::move(bundle);
        auto frame = std::make_shared<FrameInfo>(entry);
        frame->priority = FrameInfo::PriorityConfig;
        return frame;
    }
    void Check(bool phoneApps);
    // One entry for each rule: a bundle whose members are installed and one with a member that is
    // not, a glasses application listed as Native, a package that is gone, an ignored one, a
    // widget, a web page and a frame that is no shortcut. New objects are made on each call, so
    // what a filter writes into them does not reach the next case.
    FrameInfoList Input() const {
        return {Shortcut(APPType::Bundle, "bundle.ok", "B", {"com.example.notes", "com.example.chess"}),
                Shortcut(APPType::Bundle, "bundle.bad", "B", {"com.example.notes", "com.example.gone"}),
                Shortcut(APPType::Native, "com.example.mrlab", "Lab from the configuration"),
                Shortcut(APPType::Native, "com.example.gone", "Gone"),
                Shortcut(APPType::Native, "com.example.puzzle", "Puzzle"),
                Shortcut(APPType::MRWidget, "PhotoWidgetContent", "Photos"),
                Shortcut(APPType::WebView, "pkg-page", "Page"),
                std::make_shared<FrameInfo>("1001", FrameType::SysTime)};
    }
};

// Whether phone applications are offered is settled once per run: the first test keeps them,
// the second runs without.
TEST_F(InstalledFilterTest, ShortcutsFollowTheInstalledPackages) { Check(true); }
TEST_F(InstalledFilterTest, ShortcutsFollowTheInstalledPackagesWithoutPhoneApplications) { Check(false); }

// Runs the same input with and without bundles for one setting of phone applications. Bundles make
// a difference only while phone applications are offered: bundle.ok then leads the list, and
// otherwise both cases expect the same frames.
void InstalledFilterTest::Check(bool phoneApps) {
    AppSettings::supportNativeAppConfig() = phoneApps;
    AppInfoProxy::IgnoredAppList = {"com.example.puzzle"};
    struct Case {
        const char* what;
        bool bundles;
        bool phoneApps;
        Names kept;        // of the input, in order
        bool addsPhoneApp;  // an ordinary installed app without a shortcut gets one
    };
    // Without phone applications the configuration's bundles and phone shortcuts are invalid,
    // and the glasses application comes back as a shortcut of its own.
    const Names kept = phoneApps ? Names{"com.example.mrlab", "PhotoWidgetContent", "pkg-page", "1001"}
                                 : Names{"PhotoWidgetContent", "pkg-page", "1001"};
    Names withBundle = kept;
    if (phoneApps) withBundle.insert(withBundle.begin(), "bundle.ok");
    const std::vector<Case> cases{
        {"bundles offered", true, phoneApps, withBundle, phoneApps},
        {"no bundles", false, phoneApps, kept, phoneApps},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppSettings::SupportBundle() = c.bundles;
        FrameInfoInstalledFilter filter;
        AppInfoProxy::EntryMap table;
        // Set before Run, since the filter hands over its table of entries while it is running.
        filter.OnGenerateAllInstalledAppInfo = [&](AppInfoProxy::EntryMap all) { table = std::move(all); };
        const FrameInfoList output = Run(filter, Input());
        const Names ids = Ids(output);
        // Compares only the front of the output, because shortcuts added for other installed
        // packages follow the kept ones. The min keeps the range inside a list that came out too
        // short, which then fails the comparison normally.
        EXPECT_EQ(Names(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(std::min(ids.size(), c.kept.size()))), c.kept);

        const auto lab = Find(output, "com.example.mrlab");
        ASSERT_TRUE(lab);
        EXPECT_EQ(lab->appInfo->appType(), APPType::MRStandalone) << "the package uses the glasses SDK";
        // A kept shortcut retains the configuration's label, while one made from the package list
        // gets the package's own. The same split shows in the priority.
        EXPECT_EQ(lab->appInfo->label, phoneApps ? "Lab from the configuration" : "Lab");
        EXPECT_EQ(lab->priority, phoneApps ? FrameInfo::PriorityConfig : FrameInfo::PriorityLocal);
        EXPECT_TRUE(lab->appInfo->isInstalled);
        EXPECT_TRUE(Find(output, "PhotoWidgetContent")->appInfo->isInstalled);

        const auto calendar = Find(output, "com.example.calendar");
        // Calendar is not in the input, so it can only come from the package list, and only when
        // phone applications are offered.
        EXPECT_EQ(static_cast<bool>(calendar), c.addsPhoneApp);
        if (calendar) {
            EXPECT_EQ(calendar->priority, FrameInfo::PriorityLocal);
            EXPECT_EQ(calendar->appInfo->appType(), APPType::Native);
            EXPECT_EQ(calendar->appInfo->label, "Calendar");
        }
        // The ignored puzzle was named in the configuration too, so being on the ignore list
        // outweighs that.
        for (const char* never : {"ai.zelvo.dirudu.space", "ai.zelvo.dirudu.universal", "com.example.puzzle"})
            EXPECT_FALSE(Find(output, never)) << never;
        std::size_t shortcuts = 0;
        // The clock frame has a type of its own and no application entry, so it is left out of the
        // count.
        for (const auto& frame : output) shortcuts += frame->frameType == FrameType::WrapAppInfo ? 1 : 0;
        EXPECT_EQ(table.size(), shortcuts) << "every shortcut's entry goes to the application list";
    }
}

TEST_F(InstalledFilterTest, WithoutAPackageListOnlyWidgetAndWebShortcutsStay) {
    Android().android->FailListing("package manager died");
    FrameInfoInstalledFilter filter;
    const FrameInfoList output = Run(filter, Input());
    // With nothing to check against, native shortcuts and both bundles are dropped and no shortcut
    // is added. The widget, the web page and the clock do not depend on packages and keep their
    // order.
    EXPECT_EQ(Ids(output), (Names{"PhotoWidgetContent", "pkg-page", "1001"}));
    EXPECT_EQ(m_Log->CountContaining(engine::LogType::Error, "[FrameInfoInstalledFilter] GetInstalledApps failed!"), 1);
}

}  // namespace
}  // namespace dirudu
