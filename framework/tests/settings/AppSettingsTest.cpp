/*
 * Checks what the static settings accessors report after an edition record and a carrier
 * configuration have been loaded through the normal start-up. A typical test puts its assets in
 * place, starts the host, names the carrier on the test phone, calls SettingsManager Init and then
 * reads the accessors and the captured log. The carrier name picks both the edition record and the
 * configuration file, so one name drives the whole outcome. Assets come before Start and the
 * carrier before Init, because the values asserted later are those Init takes over.
 */
#include <gtest/gtest.h>

#include "SettingsTestSupport.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/Constant.h"
#include "framework/settings/DebugSettings.h"
#include "framework/settings/SettingsManager.h"
#include "framework/settings/SharedSettings.h"
#include "phone/PhoneControl.h"

namespace dirudu {
namespace {

using engine::LogType;

class AppSettingsTest : public testing::SettingsFixture {
protected:
    // Starts with the shipped edition records, the given carrier configuration and edition.
    void StartEdition(const std::string& carrier, const std::string& configuration = "") {
        UseOwnAssets();
        // An empty configuration writes no file at all, so such a test sees only what the assets
        // already hold for the carrier.
        if (!configuration.empty()) WriteAsset("Configs/" + carrier + ".json", configuration);
        Start();
        // The name goes in after Start, which brings up the phone, and before Init, which looks up
        // the edition by it. Set later, it would leave the record of another edition in force.
        Phone().Control().SetCompanionSetting("CarrierName", carrier);
        SettingsManager::Instance()->Init();
    }
};

TEST_F(AppSettingsTest, FeaturesFollowTheEdition) {
    struct Case {
        const char* carrier;
        bool webView;
    };
    for (const Case c : {Case{"Dirudu", true}, Case{"VD", false}, Case{"VAXO", true}}) {
        SCOPED_TRACE(c.carrier);
        // The framework has already run SetUp once before the body, so each round first tears that
        // down and starts afresh. The last SetUp is matched by the framework's own TearDown.
        TearDown();
        SetUp();
        StartEdition(c.carrier);
        EXPECT_EQ(AppSettings::UseCommonDesign(), c.webView);
        // One column serves both checks because WebView follows the common design: VD has neither,
        // the other two editions have both.
        EXPECT_EQ(AppSettings::HasFeature(AppFeature::WebView), c.webView) << "with the common design only";
        EXPECT_TRUE(AppSettings::HasFeature(AppFeature::Photo));
        EXPECT_TRUE(AppSettings::HasFeature(AppFeature::Bicycle));
        EXPECT_FALSE(AppSettings::HasFeature(AppFeature::MediaPlayer)) << "only when the configuration names it";
        EXPECT_FALSE(AppSettings::HasFeature(AppFeature::None));
    }
}

// Follows the VD record from the loaded file into AppSettings, SharedSettings and Constant, and
// into the single report line written to the log.
TEST_F(AppSettingsTest, TheEditionRecordIsCopiedAndReported) {
    StartEdition("VD");
    EXPECT_EQ(AppSettings::DefaultThemeName(), "Light");
    EXPECT_EQ(SharedSettings::Theme(), "Light");
    EXPECT_EQ(AppSettings::DefaultAppResolutionX(), 1280);
    EXPECT_EQ(AppSettings::DefaultAppResolutionY(), 720);
    EXPECT_FLOAT_EQ(AppSettings::DefaultScreenDistance(), 1.8f);
    EXPECT_FLOAT_EQ(AppSettings::DefaultScreenScale(), 1.2f);
    EXPECT_EQ(AppSettings::TutorialTipsPath(), "TutorialTips_VD");
    EXPECT_FALSE(AppSettings::SupportGravity());
    EXPECT_FALSE(Constant::UseGravity());
    EXPECT_EQ(AppSettings::AppOutsideSize(), engine::Vector3(0.12f, 0.15f, 0.15f));
    // The report is compared as one string, so adding, renaming or reordering a field changes this
    // expectation too. Booleans print as True or False and distances with two decimals, so 1.8
    // appears as 1.80.
    EXPECT_EQ(Log().Count(LogType::Warning,
                          "[AppSettings] logLevel = Info\n Carrier = VD\n DefaultThemeName = Light\n UseCommonDesign = False"
                          "\n SupportGravity = False\n SupportBundle = False\n SupportMultiLayersIcon = False"
                          "\n DefaultAppResolutionX = 1280\n DefaultAppResolutionY = 720\n DefaultScreenDistance = 1.80"
                          "\n DefaultScreenScale = 1.20"),
              1);
    // Fixed defaults.
    EXPECT_FLOAT_EQ(AppSettings::AppFadeInDuration(), 0.25f);
    EXPECT_EQ(AppSettings::DefaultWebViewWidth(), 2240);
    EXPECT_EQ(AppSettings::DefaultWebViewHeight(), 1400);
    EXPECT_EQ(AppSettings::DefaultWebWindowZoom(), 100);
}

TEST_F(AppSettingsTest, AnEditionNamesItsSearchEnginesHostsAndTheOthersKeepTheBuiltInOne) {
    StartEdition("VD");
    EXPECT_EQ(AppSettings::SearchEngineHost(), "") << "empty: the services' own search page";
    EXPECT_EQ(AppSettings::MainlandSearchEngineHost(), "");
    TearDown();
    SetUp();
    // StartEdition has no place for an edition record of the test's own, so its steps are spelled
    // out here with the record written before Start.
    UseOwnAssets();
    // The file name without its extension is the carrier name: setting CarrierName to Search below
    // is what selects this record.
    WriteAsset("AppSettingsConfig/Search.json",
               R"({"Default_Theme": "Dark", "SearchEngineHost": "search.example.org", "MainlandSearchEngineHost": "s.example.cn"})");
    Start();
    Phone().Control().SetCompanionSetting("CarrierName", "Search");
    SettingsManager::Instance()->Init();
    EXPECT_EQ(AppSettings::SearchEngineHost(), "search.example.org");
    EXPECT_EQ(AppSettings::MainlandSearchEngineHost(), "s.example.cn");
}

TEST_F(AppSettingsTest, GravityFollowsTheEditionOnlyAfterInit) {
    UseOwnAssets();
    Start();
    // Needs an edition with gravity: under VD the value is false before and after Init, which
    // would not show that Init sets it.
    EXPECT_FALSE(Constant::UseGravity());
    SettingsManager::Instance()->Init();
    EXPECT_TRUE(Constant::UseGravity());
    EXPECT_EQ(AppSettings::AppOutsideSize(), engine::Vector3(0.10f, 0.20f, 0.11f));
}

TEST_F(AppSettingsTest, ConfiguredFeaturesMatchMemberNamesExactly) {
    // Just the first entry adds a feature. The second differs in case, Nothing is no member, None
    // is a member but is left out of the set, and "1" is not taken as a member's number.
    StartEdition("VD", R"({"enabledFeatures": ["MediaPlayer", "mediaplayer", "Nothing", "None", "1"]})");
    // The set holds WebView even for VD, where HasFeature answers false for it. The common design
    // is therefore weighed in HasFeature and not when the set is built, so reading the set
    // directly gives a different answer.
    EXPECT_EQ(AppSettings::enabledFeatures(),
              (std::set<AppFeature>{AppFeature::WebView, AppFeature::Photo, AppFeature::MediaPlayer, AppFeature::Bicycle}));
}

TEST_F(AppSettingsTest, TheLogLevelIsMatchedIgnoringCase) {
    struct Case {
        const char* configured;
        LogLevel expected;
    };
    // The last two cases show the fallback: a word that is no level and an empty text both end at
    // Info.
    for (const Case c : {Case{"warning", LogLevel::Warning}, Case{"ERROR", LogLevel::Error}, Case{"loud", LogLevel::Info},
                         Case{"", LogLevel::Info}}) {
        SCOPED_TRACE(c.configured);
        TearDown();
        SetUp();
        StartEdition("Dirudu", std::string(R"({"logLevel": ")") + c.configured + "\"}");
        EXPECT_EQ(ZVLogger::logLevel(), c.expected);
    }
}

// Three ways to miss a record are covered: a name without a file, an empty name and a file that
// does not parse. Each yields the default record and not null, but the empty name is logged as an
// error and the other two as warnings naming the carrier.
TEST_F(AppSettingsTest, AnUnknownEditionFallsBackToTheDefaultRecord) {
    StartEdition("XYZ");
    EXPECT_EQ(Log().Count(LogType::Warning, "[AppSettings] Load app settings data failed ! Carrier name = XYZ"), 1);
    EXPECT_EQ(AppSettings::DefaultThemeName(), "Dark");
    EXPECT_TRUE(AppSettings::UseCommonDesign());

    auto data = AppSettings::GetAppSettingsDataByCarrier("");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->Default_Screen_Resolution_X, 1920);
    EXPECT_EQ(Log().Count(LogType::Error, "[AppSettings] Carrier name is null or empty ! Will use default carrier : Dirudu"), 1);

    // A lone brace is incomplete JSON. It takes the same path as a missing file, and the result
    // can be dereferenced on the next line because the default record stands in.
    WriteAsset("AppSettingsConfig/Broken.json", "{");
    EXPECT_EQ(AppSettings::GetAppSettingsDataByCarrier("Broken")->Default_Theme, "Dark");
    EXPECT_EQ(Log().Count(LogType::Warning, "[AppSettings] Load app settings data failed ! Carrier name = Broken"), 1);
}

TEST_F(AppSettingsTest, TheConfigurationDecidesNativeAppsFirst) {
    StartEdition("Dirudu", R"({"supportNativeApp": false})");
    EXPECT_FALSE(AppSettings::SupportNativeApp());
    EXPECT_TRUE(AppSettings::SupportWebBrowserWaterfall());
    EXPECT_FALSE(AppSettings::SupportDrawer()) << "the common design has a drawer only with native apps";
    // UseCommonDesign hands out a reference, so the test can switch the design without loading
    // another edition. The drawer answer changes at once and is not kept, unlike the native app
    // answer.
    AppSettings::UseCommonDesign() = false;
    EXPECT_TRUE(AppSettings::SupportDrawer());
    // The line is written when the answer is worked out. One line after several reads that depend
    // on it shows that later reads reuse the kept value.
    EXPECT_EQ(Log().Count(LogType::Log, "[AppSettings] Support Native App = False"), 1) << "worked out once";
}

TEST_F(AppSettingsTest, WithoutALaunchServiceNativeAppsAreOnForTheWholeRun) {
    StartEdition("Dirudu");
    EXPECT_TRUE(AppSettings::SupportNativeApp());
    EXPECT_EQ(Android().launchService->asked, 0) << "no launch manager, no question";
    EXPECT_FALSE(AppSettings::SupportWebBrowserWaterfall());
    // A launch manager made later without its service does not change the first answer.
    Android().launchService->exists = true;
    EXPECT_TRUE(AppSettings::SupportNativeApp());
    EXPECT_EQ(Log().Count(LogType::Log, "[AppSettings] Support Native App = True"), 1);
}

TEST_F(AppSettingsTest, TheLaunchServiceAnswersWhenTheConfigurationIsSilent) {
    StartEdition("Dirudu");
    // Has to be set before the first SupportNativeApp call, since that call fixes the answer. The
    // service double then answers no, and the waterfall browser, the opposite of native apps in
    // these tests, comes on.
    Android().launchService->exists = true;
    EXPECT_FALSE(AppSettings::SupportNativeApp());
    EXPECT_EQ(Android().launchService->asked, 1);
    EXPECT_TRUE(AppSettings::SupportWebBrowserWaterfall());
}

TEST_F(AppSettingsTest, DebugSettingsTextUsesAFullWidthColon) {
    UseOwnAssets();
    WriteAsset("Configs/Dirudu.json", R"({"renderResolutionScale": 0.75, "displayRenderFrameRate": 30,
                                           "enableDebugView": true, "enableProfiler": true, "forceStartTutorial": true,
                                           "disableLowBatteryQuit": true, "webViewUseMobileUserAgent": false,
                                           "WebContentVirtualDisplay": true})");
    Start();
    // The same object is held across Init, so the second ToString shows it was filled in place.
    // Before Init it prints built-in values although the configuration is already on disk.
    engine::Ref<DebugSettings> debug = DebugSettings::Instance();
    // The three escaped bytes are the full-width colon in UTF-8. The literal is split after them
    // because a hex escape takes in every hex digit that follows, and the F of False is one.
    EXPECT_EQ(debug->ToString(),
              "renderResolutionScale:1 displayRenderFrameRate:24 displayResolutionScale:0.9 enableDebugView:False "
              "enableProfiler\xEF\xBC\x9A"
              "False");
    SettingsManager::Instance()->Init();
    // displayResolutionScale is absent from the configuration and keeps its 0.9, as antiAliasing
    // keeps its 2 below.
    EXPECT_EQ(debug->ToString(),
              "renderResolutionScale:0.75 displayRenderFrameRate:30 displayResolutionScale:0.9 enableDebugView:True "
              "enableProfiler\xEF\xBC\x9A"
              "True");
    EXPECT_TRUE(debug->forceStartTutorial);
    EXPECT_TRUE(DebugSettings::disableLowBatteryQuit());
    // An optional keeps a configured false apart from a key that was never given.
    EXPECT_EQ(DebugSettings::webViewUseMobileUserAgent(), std::optional<bool>(false));
    EXPECT_TRUE(DebugSettings::webContentVirtualDisplay());
    EXPECT_EQ(debug->antiAliasing, 2);
}

}  // namespace
}  // namespace dirudu
