/*
 * Keeps the application's settings in one record and hands out references into it. Values arrive
 * in two steps: MarkedProperties exposes the configurable members to be filled by key, then Init
 * lays the carrier's record over the edition members and applies the log level. The feature set
 * and the native application answer are worked out on first use and then kept. Configured values
 * therefore have to be in place before Init or the first such query; a later change does not reach
 * the kept results.
 */
#include "framework/settings/AppSettings.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/app/Debug.h"
#include "foundation/logging/LogLevel.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/android/AndroidServices.h"
#include "framework/android/ILaunchServiceCheck.h"
#include "foundation/text/StringUtility.h"
#include "framework/settings/RunScoped.h"
#include "framework/settings/SharedSettings.h"
#include "intake/AsciiCase.h"

namespace dirudu {
namespace {

// The members up to the first gap are the ones MarkedProperties exposes. Those after it are mostly
// overwritten by Init, except AdExchangeUrl and AppStorePageUrl, which it leaves alone. The
// initial values are what readers see until something is written.
struct Values {
    std::vector<std::string> enabledFeaturesConfig;
    std::string logLevel;
    // Absent differs from false: absent lets SupportNativeApp ask the launch service, while false
    // settles the answer.
    std::optional<bool> supportNativeAppConfig;
    float imuCalibrationPitchUp = 30.0f;
    float imuCalibrationPitchDown = -30.0f;
    float imuCalibrationPitchDelta = 2.0f;
    float imuCalibrationPhaseLastTime = 5.0f;
    float imuCalibrationOutOfTime = 60.0f;
    std::optional<bool> shareParameterUI = false;
    int defaultMaxOpenedWebViewWidgetCount = 5;
    int defaultMaxOpenedWidgetCount = 3;

    std::string DefaultThemeName;
    std::string OpeningVideoPath;
    bool SupportGravity = false;
    bool SupportBundle = false;
    bool SupportMultiLayersIcon = false;
    bool UseCommonDesign = false;
    int DefaultAppResolutionX = 0;
    int DefaultAppResolutionY = 0;
    float DefaultScreenDistance = 0.0f;
    float DefaultScreenScale = 0.0f;
    std::string TutorialConfigPath;
    std::string TutorialItemInfoPath;
    std::string TutorialTipsPath;
    std::string MainlandSearchEngineHost;
    std::string SearchEngineHost;
    std::string AdExchangeUrl;
    std::string AppStorePageUrl = "https://play.google.com/store/apps/details?id=ai.zelvo.dirudu.universal";

    float AppFadeInDuration = 0.25f;
    int DefaultWebWindowZoom = 100;
    int DefaultWebViewWidth = 2240;
    int DefaultWebViewHeight = 1400;

    // Unset means not worked out yet. A set that is present but empty is a finished result and is
    // not parsed again.
    std::optional<std::set<AppFeature>> _enabledFeatures;
    std::optional<bool> _supportNativeApp;
};

Values& V() {
    // The accessors ask the RunScoped holder for the record on each call; a Values reference kept
    // in a static would bypass that.
    static RunScoped<Values> s_Values;
    return s_Values.Get();
}

// Read in both directions, from text to level and from level to text, so a level added here is
// known to both.
constexpr std::pair<const char*, LogLevel> kLogLevels[] = {
    {"All", LogLevel::All},     {"Debug", LogLevel::Debug}, {"Info", LogLevel::Info}, {"Warning", LogLevel::Warning},
    {"Error", LogLevel::Error}, {"Fatal", LogLevel::Fatal}, {"Off", LogLevel::Off},
};

std::optional<LogLevel> ParseLogLevel(const std::string& text) {
    // Case does not matter: "warning" and "WARNING" both give LogLevel::Warning. A name outside
    // the table gives nothing.
    for (const auto& [name, level] : kLogLevels)
        if (intake::EqualsIgnoreCaseAscii(text, name)) return level;
    return std::nullopt;
}

const char* LogLevelName(LogLevel level) {
    for (const auto& [name, member] : kLogLevels)
        if (member == level) return name;
    // Reached only for a level outside the table; it keeps the result non-null for the text built
    // in Init.
    return "Info";
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// These accessors return the stored member itself, so an assignment through them changes the
// setting directly. They do not reset kept results: editing this list after the first
// enabledFeatures() call leaves the feature set as it was.
std::vector<std::string>& AppSettings::enabledFeaturesConfig() { return V().enabledFeaturesConfig; }
std::string& AppSettings::logLevel() { return V().logLevel; }
std::optional<bool>& AppSettings::supportNativeAppConfig() { return V().supportNativeAppConfig; }
float& AppSettings::imuCalibrationPitchUp() { return V().imuCalibrationPitchUp; }
float& AppSettings::imuCalibrationPitchDown() { return V().imuCalibrationPitchDown; }
float& AppSettings::imuCalibrationPitchDelta() { return V().imuCalibrationPitchDelta; }
float& AppSettings::imuCalibrationPhaseLastTime() { return V().imuCalibrationPhaseLastTime; }
float& AppSettings::imuCalibrationOutOfTime() { return V().imuCalibrationOutOfTime; }
std::optional<bool>& AppSettings::shareParameterUI() { return V().shareParameterUI; }
int& AppSettings::defaultMaxOpenedWebViewWidgetCount() { return V().defaultMaxOpenedWebViewWidgetCount; }
int& AppSettings::defaultMaxOpenedWidgetCount() { return V().defaultMaxOpenedWidgetCount; }
std::string& AppSettings::DefaultThemeName() { return V().DefaultThemeName; }
std::string& AppSettings::OpeningVideoPath() { return V().OpeningVideoPath; }
bool& AppSettings::SupportGravity() { return V().SupportGravity; }
bool& AppSettings::SupportBundle() { return V().SupportBundle; }
bool& AppSettings::SupportMultiLayersIcon() { return V().SupportMultiLayersIcon; }
bool& AppSettings::UseCommonDesign() { return V().UseCommonDesign; }
int& AppSettings::DefaultAppResolutionX() { return V().DefaultAppResolutionX; }
int& AppSettings::DefaultAppResolutionY() { return V().DefaultAppResolutionY; }
float& AppSettings::DefaultScreenDistance() { return V().DefaultScreenDistance; }
float& AppSettings::DefaultScreenScale() { return V().DefaultScreenScale; }
std::string& AppSettings::TutorialConfigPath() { return V().TutorialConfigPath; }
std::string& AppSettings::TutorialItemInfoPath() { return V().TutorialItemInfoPath; }
std::string& AppSettings::TutorialTipsPath() { return V().TutorialTipsPath; }
std::string& AppSettings::MainlandSearchEngineHost() { return V().MainlandSearchEngineHost; }
std::string& AppSettings::SearchEngineHost() { return V().SearchEngineHost; }
std::string& AppSettings::AdExchangeUrl() { return V().AdExchangeUrl; }
std::string& AppSettings::AppStorePageUrl() { return V().AppStorePageUrl; }
float& AppSettings::AppFadeInDuration() { return V().AppFadeInDuration; }
int& AppSettings::DefaultWebWindowZoom() { return V().DefaultWebWindowZoom; }
int& AppSettings::DefaultWebViewWidth() { return V().DefaultWebViewWidth; }
int& AppSettings::DefaultWebViewHeight() { return V().DefaultWebViewHeight; }

// Pairs each configuration key with the address of its member. The key need not equal the member's
// name, as "supportNativeApp" fills supportNativeAppConfig, so renaming a member must not change
// the key. The pointers lead into the current record and must not outlive it.
std::vector<MarkedSetting> AppSettings::MarkedProperties() {
    Values& v = V();
    return {
        {FileSettingsProviderAttribute("enabledFeatures"), &v.enabledFeaturesConfig},
        {FileSettingsProviderAttribute("logLevel"), &v.logLevel},
        {FileSettingsProviderAttribute("supportNativeApp"), &v.supportNativeAppConfig},
        {FileSettingsProviderAttribute("imuCalibrationPitchUp"), &v.imuCalibrationPitchUp},
        {FileSettingsProviderAttribute("imuCalibrationPitchDown"), &v.imuCalibrationPitchDown},
        {FileSettingsProviderAttribute("imuCalibrationPitchDelta"), &v.imuCalibrationPitchDelta},
        {FileSettingsProviderAttribute("imuCalibrationPhaseLastTime"), &v.imuCalibrationPhaseLastTime},
        {FileSettingsProviderAttribute("imuCalibrationOutOfTime"), &v.imuCalibrationOutOfTime},
        {FileSettingsProviderAttribute("shareParameterUI"), &v.shareParameterUI},
        {FileSettingsProviderAttribute("defaultMaxOpenedWebViewWidgetCount"), &v.defaultMaxOpenedWebViewWidgetCount},
        {FileSettingsProviderAttribute("defaultMaxOpenedWidgetCount"), &v.defaultMaxOpenedWidgetCount},
    };
}

std::optional<AppSettingsData> AppSettings::GetAppSettingsDataByCarrier(const std::string& carrierName) {
    auto recordPath = [](std::string_view name) {
        std::string path(APP_SETTINGS_CONFIG_PATH);
        path.append("/").append(name);
        return path;
    };
    // An empty name and a name without a record both end at the default record below, the first
    // reported as an error, the second as a warning.
    if (carrierName.empty()) {
        engine::Debug::LogError("[AppSettings] Carrier name is null or empty ! Will use default carrier : Dirudu");
    } else if (auto data = AppSettingsData::Load(recordPath(carrierName))) {
        return data;
    } else {
        engine::Debug::LogWarning("[AppSettings] Load app settings data failed ! Carrier name = " + carrierName);
    }
    const std::string fallbackPath = recordPath(DEFAULT_APP_SETTINGS_CONFIG_NAME);
    // This may be empty too, so a caller must be ready to receive no record at all.
    auto fallback = AppSettingsData::Load(fallbackPath);
    if (!fallback) engine::Debug::LogError("[AppSettings] The default app settings data is missing: " + fallbackPath);
    return fallback;
}

void AppSettings::Init() {
    const std::string carrier = SharedSettings::Carrier();
    // Without even the default record the edition values keep their defaults.
    const AppSettingsData data = GetAppSettingsDataByCarrier(carrier).value_or(AppSettingsData{});
    Values& v = V();
    // Copied without a check, so an empty text or false in the carrier's record replaces what was
    // stored before. The two search hosts below are treated differently.
    v.DefaultThemeName = data.Default_Theme;
    v.OpeningVideoPath = data.Opening_Video_Path;
    v.UseCommonDesign = data.Use_Common_Design;
    v.SupportGravity = data.Support_Gravity;
    v.SupportBundle = data.Support_Bundle;
    v.SupportMultiLayersIcon = data.Support_MultiLayersIcon;
    v.TutorialConfigPath = data.TutorialConfigPath;
    v.TutorialItemInfoPath = data.TutorialItemInfoPath;
    v.TutorialTipsPath = data.TutorialTipsPath;
    // A host is replaced only by a non-empty one; a record that omits it keeps the value already
    // stored.
    if (!data.MainlandSearchEngineHost.empty()) v.MainlandSearchEngineHost = data.MainlandSearchEngineHost;
    if (!data.SearchEngineHost.empty()) v.SearchEngineHost = data.SearchEngineHost;

    // An unknown level name is passed over without a message and the logger keeps its level. The
    // report below prints the level in force, not the configured text.
    if (!v.logLevel.empty())
        if (std::optional<LogLevel> level = ParseLogLevel(v.logLevel)) ZVLogger::SetLogLevel(*level);

    // Must follow the assignment of UseCommonDesign, which is tested next. The reference is to the
    // kept set, so these additions are seen by later HasFeature calls. With "MediaPlayer"
    // configured and the common design on, the set ends as WebView, Photo, MediaPlayer and
    // Bicycle; a feature already configured is not doubled.
    std::set<AppFeature>& features = enabledFeatures();
    if (v.UseCommonDesign) features.insert(AppFeature::WebView);
    features.insert(AppFeature::Photo);
    features.insert(AppFeature::Bicycle);

    v.DefaultAppResolutionX = data.Default_Screen_Resolution_X;
    v.DefaultAppResolutionY = data.Default_Screen_Resolution_Y;
    v.DefaultScreenScale = data.Default_Screen_Scale;
    v.DefaultScreenDistance = data.Default_Screen_Distance;

    std::string report = std::string("[AppSettings] logLevel = ") + LogLevelName(ZVLogger::logLevel());
    // This is the carrier asked for. After a fall back to the default record it still shows the
    // original name, although the values below come from the default.
    report += "\n Carrier = " + carrier;
    report += "\n DefaultThemeName = " + v.DefaultThemeName;
    report += std::string("\n UseCommonDesign = ") + TrueFalse(v.UseCommonDesign);
    report += std::string("\n SupportGravity = ") + TrueFalse(v.SupportGravity);
    report += std::string("\n SupportBundle = ") + TrueFalse(v.SupportBundle);
    report += std::string("\n SupportMultiLayersIcon = ") + TrueFalse(v.SupportMultiLayersIcon);
    report += "\n DefaultAppResolutionX = " + std::to_string(v.DefaultAppResolutionX);
    report += "\n DefaultAppResolutionY = " + std::to_string(v.DefaultAppResolutionY);
    report += "\n DefaultScreenDistance = " + StringUtility::Format("{0:F2}", v.DefaultScreenDistance);
    report += "\n DefaultScreenScale = " + StringUtility::Format("{0:F2}", v.DefaultScreenScale);
    ZVLogger::Warning(report);
}

std::set<AppFeature>& AppSettings::enabledFeatures() {
    Values& v = V();
    if (!v._enabledFeatures) {
        // Created before the loop, so an empty configuration also counts as done.
        v._enabledFeatures.emplace();
        for (const std::string& entry : v.enabledFeaturesConfig) {
            std::optional<AppFeature> feature = ParseAppFeature(entry);
            // Unknown entries and None are dropped silently. For example "Photo", "3" and "none"
            // give Photo and MediaPlayer, since names are matched with their case.
            if (feature && *feature != AppFeature::None) v._enabledFeatures->insert(*feature);
        }
    }
    return *v._enabledFeatures;
}

// May itself trigger the parsing. Before Init, Photo and Bicycle are reported only when the
// configuration lists them.
bool AppSettings::HasFeature(AppFeature feature) { return enabledFeatures().count(feature) > 0; }

bool AppSettings::SupportNativeApp() {
    Values& v = V();
    // The first answer stays for the life of the record, so a launch service installed afterwards
    // does not change it.
    if (v._supportNativeApp) return *v._supportNativeApp;
    // Stands when nothing is configured and the launch service has no instance.
    bool support = true;
    // A configured value wins even when it is false, and the launch service is then not consulted.
    if (v.supportNativeAppConfig) support = *v.supportNativeAppConfig;
    else if (std::shared_ptr<ILaunchServiceCheck> launch = AndroidServices::LaunchService(); launch->HasInstance())
        support = launch->isServiceInstalled();
    v._supportNativeApp = support;
    ZVLogger::Info("[AppSettings] Support Native App = {0}", support);
    return support;
}

// Only the common design ties the drawer to native applications; otherwise the answer is yes and
// the native check is not run.
bool AppSettings::SupportDrawer() { return UseCommonDesign() ? SupportNativeApp() : true; }

// The exact opposite of native support, taken from the same kept answer, so the two cannot
// disagree.
bool AppSettings::SupportWebBrowserWaterfall() { return !SupportNativeApp(); }

engine::Vector3 AppSettings::AppOutsideSize() {
    // Depends on a flag that Init fills in; before that it is false by default and the second size
    // is returned.
    return UseCommonDesign() ? engine::Vector3(0.10f, 0.20f, 0.11f) : engine::Vector3(0.12f, 0.15f, 0.15f);
}

}  // namespace dirudu
