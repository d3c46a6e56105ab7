#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/settings/BaseSettingsOf.h"

namespace dirudu {

class SharedSettingsProvider;

// The values the phone companion application shares through its settings table: read into a
// cache at creation, answered from it, two of them written back (language and follow mode), and a
// change made by the companion announced as PropertyChanged with the row's name. All static
// but Release; a row that is not cached answers its default.
class SharedSettings : public BaseSettingsOf<SharedSettings> {
public:
    static constexpr const char* k_FollowMode = "FollowMode";
    static constexpr const char* k_UseTracking0DofStable = "Tracking0DofStable";
    static constexpr const char* k_Language = "Language";
    static constexpr const char* k_LeftHand = "LeftHand";
    static constexpr const char* k_AutoOpenSpace = "AutoOpenSpace";
    static constexpr const char* k_AutoSleepTime = "AutoSleepTime";
    static constexpr const char* k_Carrier = "CarrierName";
    static constexpr const char* k_ExtraApp = "ExtraPackage";
    static constexpr const char* k_IsWebAnalyticsCollectionEnabled = "WebBuriedPoint";
    static constexpr const char* k_OperatorCountry = "OperatorCountry";
    static constexpr const char* k_OperatorCode = "OperatorCode";
    static constexpr const char* k_SimCountryIso = "SimCountryIso";
    static constexpr const char* k_VersionCode = "VersionCode";
    static constexpr const char* k_VersionName = "VersionName";
    static constexpr const char* k_Domain = "Domain";
    static constexpr const char* k_DomainDesc = "DomainDesc";
    static constexpr const char* k_PhoneModel = "PhoneModel";
    static constexpr const char* k_Auth0UserId = "userId";
    static constexpr const char* k_Auth0Portrait = "portrait";
    static constexpr const char* k_Auth0Email = "email";
    static constexpr const char* k_ImAppId = "imAppId";
    static constexpr const char* k_AgoraAppId = "soundAppId";
    static constexpr const char* k_AgoraCustomerKey = "soundKey";
    static constexpr const char* k_AgoraCustomerSecret = "soundSecret";
    static constexpr const char* k_PhoneOS = "x_ZV_OS";
    static constexpr const char* k_DeviceID = "x_ZV_DeviceID";
    static constexpr const char* k_IsMainland = "isMainland";
    static constexpr const char* k_IsZelvoWren = "isZelvoWren";
    static constexpr const char* k_Theme = "Theme";
    // The online-video data service: its base address (the services domain when unset) and the
    // API keys of its requests and of its channel requests.
    static constexpr const char* k_YoutubeDomain = "YoutubeDomain";
    static constexpr const char* k_AliyunOSSHost = "AliyunOSSHost";
    static constexpr const char* k_AwsOSSHost = "AwsOSSHost";
    static constexpr const char* k_YoutubeKey = "YoutubeKey";
    static constexpr const char* k_YoutubeChannelKey = "YoutubeChannelKey";

    // The server address answered while the companion gives none: the loopback services.
    static constexpr const char* DefaultDomain = "http://127.0.0.1:8080";
    static constexpr const char* OwnPackageName = "ai.zelvo.dirudu.space";
    static constexpr const char* MainlandPackageName = "ai.zelvo.dirudu.mainland";
    static constexpr const char* UniversalPackageName = "ai.zelvo.dirudu.universal";

    // Overrides that win over the companion's row when not empty ("carrier" and "language" in
    // the configuration files), and a flag of the current run.
    static std::string& _Carrier();
    static std::string& _Language();
    static std::string& _ExtraApp();
    static bool& VRMode();

    static int FollowMode();
    static bool UseTracking0DofStable();
    static std::string Language();
    static bool LeftHand();
    static bool AutoOpenSpace();
    static float AutoSleepTime();
    static std::string Carrier();
    static std::string ExtraApp();
    static bool IsWebAnalyticsCollectionEnabled();
    static std::string OperatorCountry();
    static std::string OperatorCode();
    static std::string SimCountryIso();
    static std::string VersionCode();
    static std::string VersionName();
    static std::string Domain();
    static std::string DomainDesc();
    static std::string PhoneModel();
    static std::string Auth0UserId();
    static std::string Auth0Portrait();
    static std::string Auth0Email();
    static std::string ImAppId();
    static std::string AgoraAppId();
    static std::string AgoraCustomerKey();
    static std::string AgoraCustomerSecret();
    static std::string YoutubeDomain();
    // The two object stores' regional addresses; the services' own address when unset.
    static std::string AliyunOSSHost();
    static std::string AwsOSSHost();
    static std::string YoutubeKey();
    static std::string YoutubeChannelKey();
    static std::string PhoneOS();
    static std::string DeviceID();
    static bool IsMainland();
    static bool IsZelvoWren();

    // Always the application's default theme name; the "Theme" row is not read.
    static std::string Theme();
    static constexpr int FrameRate() { return 45; }
    static constexpr const char* DefaultLanguage = "en";

    // Writes and announces a language that differs from Language.
    static void SetLanguage(const std::string& newValue);
    // Clamps to 0..2; writes a follow mode that differs from FollowMode and, with sendCallback,
    // announces it with param.
    static void SetFollowMode(int newValue, bool sendCallback, std::any param = {});
    // Degrees of freedom of the follow mode: 2 gives 0, 1 gives 3, any other 6.
    static int GetExplainedFollowMode();
    static void ForceRead();

    // "content://<authority>/<table>", after the warning "Working dirudu2D: <authority>".
    static std::string GetContentProviderURI(const std::string& tableName);
    // The companion's package: this application's own unless it is the home space, else the
    // mainland companion when installed, else the universal one.
    static std::string GetExistDirudu2DApp();

    // The provider of this run's shared settings, or nullptr.
    static SharedSettingsProvider* Provider();

    void Release() override;

protected:
    void Awake() override;
    std::vector<MarkedSetting> MarkedProperties() override;

private:
    void OnDataChanged(const std::string& name, int requestCode);

    engine::Ref<SharedSettingsProvider> m_Provider;
};

}  // namespace dirudu
