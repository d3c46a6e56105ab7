#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "framework/settings/AppFeature.h"
#include "framework/settings/AppSettingsData.h"
#include "framework/settings/BaseSettingsOf.h"

namespace dirudu {

// The application's configuration. Values come, in this order, from the defaults below, the
// configuration files (the marked values, filled by the settings manager) and the edition's
// settings record (copied by Init). Every value is static, readable and writable through the
// reference its accessor returns, and starts afresh with every run.
class AppSettings : public BaseSettingsOf<AppSettings> {
public:
    static constexpr float DefaultPixelToMetreRatio = 0.0005f;
    static constexpr const char* DEFAULT_APP_SETTINGS_CONFIG_NAME = "Dirudu";
    static constexpr const char* APP_SETTINGS_CONFIG_PATH = "AppSettingsConfig";

    // Filled from the configuration files (key = name, except where noted).
    static std::vector<std::string>& enabledFeaturesConfig();  // "enabledFeatures"
    static std::string& logLevel();
    static std::optional<bool>& supportNativeAppConfig();  // "supportNativeApp"
    static float& imuCalibrationPitchUp();
    static float& imuCalibrationPitchDown();
    static float& imuCalibrationPitchDelta();
    static float& imuCalibrationPhaseLastTime();
    static float& imuCalibrationOutOfTime();
    static std::optional<bool>& shareParameterUI();
    static int& defaultMaxOpenedWebViewWidgetCount();
    static int& defaultMaxOpenedWidgetCount();

    // Copied from the edition's record by Init.
    static std::string& DefaultThemeName();
    static std::string& OpeningVideoPath();
    static bool& SupportGravity();
    static bool& SupportBundle();
    static bool& SupportMultiLayersIcon();
    static bool& UseCommonDesign();
    static int& DefaultAppResolutionX();
    static int& DefaultAppResolutionY();
    static float& DefaultScreenDistance();
    static float& DefaultScreenScale();
    static std::string& TutorialConfigPath();
    static std::string& TutorialItemInfoPath();
    static std::string& TutorialTipsPath();
    // The hosts of the mainland and the other search engine, asked over https; empty (the built-in
    // value) means the services' own search page at the "Domain" address, so searches stay offline.
    static std::string& MainlandSearchEngineHost();
    static std::string& SearchEngineHost();
    // The advert exchange's bid endpoint; empty (the built-in value) means the services' own at
    // the "Domain" address. The store page is only named in the bid, never fetched.
    static std::string& AdExchangeUrl();
    static std::string& AppStorePageUrl();

    // Fixed defaults.
    static float& AppFadeInDuration();
    static int& DefaultWebWindowZoom();
    static int& DefaultWebViewWidth();
    static int& DefaultWebViewHeight();

    // Loads the edition's record, sets the log level, switches on the edition's features and logs
    // the outcome.
    void Init() override;

    // The record of the edition, or the default edition's after an error (empty name) or a
    // warning (no record); nothing when even that one is missing.
    static std::optional<AppSettingsData> GetAppSettingsDataByCarrier(const std::string& carrierName);

    // Parsed from enabledFeaturesConfig on the first read; Init adds the edition's features.
    static std::set<AppFeature>& enabledFeatures();
    static bool HasFeature(AppFeature feature);

    // Whether phone applications can be opened in windows: the configuration, else the launch
    // service's answer (when one exists), else true; fixed for the run from the first read.
    static bool SupportNativeApp();
    static bool SupportDrawer();
    static bool SupportWebBrowserWaterfall();
    // Outer size of a window's frame, in metres.
    static engine::Vector3 AppOutsideSize();

protected:
    std::vector<MarkedSetting> MarkedProperties() override;
};

}  // namespace dirudu
