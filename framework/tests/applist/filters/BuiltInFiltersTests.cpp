/*
 * Runs the built-in list filters one at a time, and then as a chain, on small hand-made lists and
 * compares the package names that come out. Each test starts the host first, then sets the
 * carrier, features and default resolution that the filters read from shared static settings, and
 * only then runs the filter. Both appending filters keep what they are given and put their own
 * entries behind it, which is why order matters in each comparison.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "framework/applist/filters/AppBundleInfoFilter.h"
#include "framework/applist/filters/AppInfoCustomFilter.h"
#include "framework/applist/filters/AppInfoNativeSupportFilter.h"
#include "framework/applist/filters/FilterChain.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/SharedSettings.h"
#include "framework/tests/applist/filters/FilterTestSupport.h"

namespace dirudu {
namespace {

using testing::FilterFixture;
using Names = std::vector<std::string>;

class BuiltInFilters : public FilterFixture {};

// One row of the table: the carrier and features to set, and the widget names expected behind the
// input entry, in order.
struct WidgetCase {
    const char* name;
    const char* carrier;
    std::set<AppFeature> features;
    Names expected;
};

class BuiltInWidgetRows : public FilterFixture, public ::testing::WithParamInterface<WidgetCase> {};

TEST_P(BuiltInWidgetRows, RowsByEditionAndFeature) {
    const WidgetCase& c = GetParam();
    StartHost(false);
    // These accessors return references to shared settings, so the row is written straight into
    // them before the filter runs.
    SharedSettings::_Carrier() = c.carrier;
    AppSettings::enabledFeatures() = c.features;
    AppSettings::DefaultAppResolutionX() = 1280;
    AppSettings::DefaultAppResolutionY() = 720;
    AppInfoCustomFilter filter;
    // One ordinary entry goes in so that the comparison also shows it is passed through and stays
    // in front of the widgets.
    AppInfoList input{Entry(APPType::Native, "com.example.notes")};
    AppInfoList output = Run(filter, input);
    Names expected{"com.example.notes"};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(PackageNames(output), expected) << c.name;
}

// Comparing the rows shows what each widget depends on. The tutorial is absent for "VD" but
// present for "VAXO", which has no features, so the carrier decides it. The web, photo and bicycle
// widgets follow their features, and the remaining two appear in all three rows. The last argument
// turns the row's name into the test name.
INSTANTIATE_TEST_SUITE_P(
    Editions, BuiltInWidgetRows,
    ::testing::Values(
        WidgetCase{"all", "Dirudu", {AppFeature::WebView, AppFeature::Photo, AppFeature::Bicycle},
                   {"TutorialWidgetContent", "WebViewWidgetContent", "PhotoWidgetContent", "RURirWidgetContent",
                    "LiveWindowWidgetContent", "BicycleWidgetContent"}},
        WidgetCase{"vd", "VD", {AppFeature::Photo}, {"PhotoWidgetContent", "RURirWidgetContent", "LiveWindowWidgetContent"}},
        WidgetCase{"none", "VAXO", {}, {"TutorialWidgetContent", "RURirWidgetContent", "LiveWindowWidgetContent"}}),
    [](const ::testing::TestParamInfo<WidgetCase>& info) { return std::string(info.param.name); });

TEST_F(BuiltInFilters, WidgetEntriesCarryTheirKindCategoryAndSize) {
    StartHost(false);
    SharedSettings::_Carrier() = "Dirudu";
    AppSettings::enabledFeatures() = {AppFeature::WebView, AppFeature::Photo};
    AppSettings::DefaultAppResolutionX() = 1280;
    AppSettings::DefaultAppResolutionY() = 720;
    AppInfoCustomFilter filter;
    // With the bicycle feature off and no input, five entries come out: tutorial, web, photo,
    // RURir and live window at index 0 to 4. The indexes below rely on that order.
    AppInfoList output = Run(filter, {});
    ASSERT_EQ(output.size(), 5u);
    const AppInfo& tutorial = *output[0];
    const AppInfo& browser = *output[1];
    const AppInfo& photos = *output[2];
    const AppInfo& tv = *output[4];
    EXPECT_EQ(tutorial.appType(), APPType::MRWidget);
    EXPECT_EQ(tutorial.label, "Tutorial");
    EXPECT_EQ(tutorial.category, "app_category_tools");
    EXPECT_EQ(tutorial.appWidth, 0);  // not completed
    EXPECT_EQ(browser.appType(), APPType::WebView);
    EXPECT_EQ(browser.url, "");
    EXPECT_EQ(browser.appHeight, 720);  // completed
    EXPECT_FLOAT_EQ(browser.screenHeight, 0.36f);
    EXPECT_EQ(photos.appWidth, 0);
    EXPECT_EQ(tv.category, "app_category_entertainment");
    EXPECT_EQ(tv.appWidth, 1280);
}

TEST_F(BuiltInFilters, BundlesAreAppendedInOrder) {
    StartHost(false);
    // A bundle's identifier becomes the package name of its entry, and its member packages go into
    // the entry's bundle list.
    AppBundleInfoFilter filter({BundleInfo{"bundle.games", "Games", {"com.example.chess", "com.example.puzzle"}},
                                BundleInfo{"bundle.work", "Work", {"com.example.mail"}}});
    AppInfoList output = Run(filter, {Entry(APPType::Native, "com.example.notes")});
    EXPECT_EQ(PackageNames(output), (Names{"com.example.notes", "bundle.games", "bundle.work"}));
    EXPECT_EQ(output[1]->appType(), APPType::Bundle);
    EXPECT_EQ(output[1]->label, "Games");
    EXPECT_EQ(output[1]->bundle, (Names{"com.example.chess", "com.example.puzzle"}));
    // A null bundle gives a null entry and no error.
    EXPECT_EQ(AppBundleInfoFilter::TransferBundleInfoToAppInfo(nullptr), nullptr);
}

TEST_F(BuiltInFilters, WithoutTheLaunchServicePhoneAppsAndBundlesGo) {
    StartHost(true);
    // One entry of each of five types, so the last comparison shows exactly which types depend on
    // the launch service.
    const AppInfoList input{Entry(APPType::Native, "com.example.notes"), Entry(APPType::MRWidget, "PhotoWidgetContent"),
                            Entry(APPType::Bundle, "bundle.games"), Entry(APPType::WebView, "web"),
                            Entry(APPType::MRStandalone, "com.example.mrgallery")};
    AppInfoNativeSupportFilter filter;
    // No launch manager yet: nothing says the service is missing.
    EXPECT_EQ(PackageNames(Run(filter, input)), PackageNames(input));
    // The filter did not even ask whether the service is installed while no manager exists.
    EXPECT_EQ(Android().launchService->asked, 0);
    Android().launchService->exists = true;
    Android().launchService->installed = true;
    EXPECT_EQ(PackageNames(Run(filter, input)), PackageNames(input));
    // Now the manager exists and says the service is missing: the native application and the
    // bundle go, while the widget, the web page and the glasses application stay in their order.
    Android().launchService->installed = false;
    EXPECT_EQ(PackageNames(Run(filter, input)), (Names{"PhotoWidgetContent", "web", "com.example.mrgallery"}));
}

TEST_F(BuiltInFilters, AChainPassesEachOutputOnAndWaitsForEachFilter) {
    StartHost(false);
    SharedSettings::_Carrier() = "VD";
    AppSettings::enabledFeatures() = {};
    // The bundle filter runs first and the widget filter appends to its output, so the bundle
    // comes out in front. With the filters swapped it would come last.
    AppBundleInfoFilter bundles({BundleInfo{"bundle.games", "Games", {"com.example.chess"}}});
    AppInfoCustomFilter widgets;
    AppInfoList result;
    bool done = false;
    const int startFrame = engine::Time::frameCount();
    // The null filter between the two is skipped and does not break the chain. The callback gets
    // only the final list.
    m_Runner->StartCoroutine(RunFilterChain({&bundles, nullptr, &widgets}, {}, [&](AppInfoList list) {
        result = std::move(list);
        done = true;
    }));
    RunUntil([&] { return done; });
    EXPECT_EQ(PackageNames(result), (Names{"bundle.games", "RURirWidgetContent", "LiveWindowWidgetContent"}));
    // Two real filters with at least one frame each make the lower bound of 2; the null one adds
    // nothing to it.
    EXPECT_GE(engine::Time::frameCount() - startFrame, 2);  // each filter waits a frame before it ends
}

}  // namespace
}  // namespace dirudu
