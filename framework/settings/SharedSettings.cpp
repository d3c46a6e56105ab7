#include "framework/settings/SharedSettings.h"

#include <algorithm>
#include <exception>

#include "engine/core/SceneObject.h"
#include "foundation/android/natives/NativeActivity.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/text/StringUtility.h"
#include "framework/android/AndroidServices.h"
#include "framework/android/IAndroidNativeInterface.h"
#include "framework/settings/AppSettings.h"
#include "framework/settings/RunScoped.h"
#include "framework/settings/SharedSettingsProvider.h"
#include "phone/JavaException.h"

namespace dirudu {
namespace {

struct Statics {
    std::string _Carrier;
    std::string _Language;
    std::string _ExtraApp;
    bool VRMode = false;
};

Statics& S() {
    static RunScoped<Statics> s_Statics;
    return s_Statics.Get();
}

std::string String(const char* name, const std::string& defaultValue) {
    SharedSettingsProvider* provider = SharedSettings::Provider();
    return provider ? provider->GetString(name, defaultValue) : defaultValue;
}

bool Bool(const char* name, bool defaultValue) {
    SharedSettingsProvider* provider = SharedSettings::Provider();
    return provider ? provider->GetBool(name, defaultValue) : defaultValue;
}

}  // namespace

std::string& SharedSettings::_Carrier() { return S()._Carrier; }
std::string& SharedSettings::_Language() { return S()._Language; }
std::string& SharedSettings::_ExtraApp() { return S()._ExtraApp; }
bool& SharedSettings::VRMode() { return S().VRMode; }

SharedSettingsProvider* SharedSettings::Provider() {
    engine::Ref<SharedSettings> settings = Instance();
    return settings ? settings->m_Provider.Get() : nullptr;
}

void SharedSettings::Awake() {
    m_Provider = sceneObject()->AddComponent<SharedSettingsProvider>();
    // Subscribed only now, so the first read announces nothing.
    if (m_Provider)
        m_Provider->onDataChanged = [this](const std::string& name, int requestCode) { OnDataChanged(name, requestCode); };
}

void SharedSettings::Release() {
    if (m_Provider) m_Provider->Unregist();
}

std::vector<MarkedSetting> SharedSettings::MarkedProperties() {
    return {
        {FileSettingsProviderAttribute("carrier"), &S()._Carrier},
        {FileSettingsProviderAttribute("language"), &S()._Language},
    };
}

void SharedSettings::OnDataChanged(const std::string& name, int requestCode) {
    if (requestCode == SharedSettingsProvider::REQ_CODE_CHECK_CHANGED) RaisePropertyChanged(name);
}

int SharedSettings::FollowMode() {
    SharedSettingsProvider* provider = Provider();
    return provider ? provider->GetInt(k_FollowMode, 0) : 0;
}

bool SharedSettings::UseTracking0DofStable() {
    SharedSettingsProvider* provider = Provider();
    bool value = false;
    return !(provider && provider->TryGetBool(k_UseTracking0DofStable, value) && !value);
}

std::string SharedSettings::Language() {
    if (!_Language().empty()) return _Language();
    return String(k_Language, DefaultLanguage);
}

bool SharedSettings::LeftHand() { return Bool(k_LeftHand, false); }
bool SharedSettings::AutoOpenSpace() { return Bool(k_AutoOpenSpace, false); }

float SharedSettings::AutoSleepTime() {
    SharedSettingsProvider* provider = Provider();
    return provider ? provider->GetFloat(k_AutoSleepTime, 0.0f) : 0.0f;
}

std::string SharedSettings::Carrier() {
    if (!_Carrier().empty()) return _Carrier();
    return String(k_Carrier, "Dirudu");
}

std::string SharedSettings::ExtraApp() {
    if (!_ExtraApp().empty()) return _ExtraApp();
    return String(k_ExtraApp, "");
}

bool SharedSettings::IsWebAnalyticsCollectionEnabled() { return Bool(k_IsWebAnalyticsCollectionEnabled, false); }
std::string SharedSettings::OperatorCountry() { return String(k_OperatorCountry, "0"); }
std::string SharedSettings::OperatorCode() { return String(k_OperatorCode, "0"); }
std::string SharedSettings::SimCountryIso() { return String(k_SimCountryIso, "DIRUDU"); }
std::string SharedSettings::VersionCode() { return String(k_VersionCode, "0"); }
std::string SharedSettings::VersionName() { return String(k_VersionName, "0"); }
std::string SharedSettings::Domain() { return String(k_Domain, DefaultDomain); }
std::string SharedSettings::DomainDesc() { return String(k_DomainDesc, ""); }
std::string SharedSettings::PhoneModel() { return String(k_PhoneModel, ""); }
std::string SharedSettings::Auth0UserId() { return String(k_Auth0UserId, ""); }
std::string SharedSettings::Auth0Portrait() { return String(k_Auth0Portrait, ""); }
std::string SharedSettings::Auth0Email() { return String(k_Auth0Email, ""); }
std::string SharedSettings::ImAppId() { return String(k_ImAppId, ""); }
std::string SharedSettings::AgoraAppId() { return String(k_AgoraAppId, ""); }
std::string SharedSettings::AgoraCustomerKey() { return String(k_AgoraCustomerKey, ""); }
std::string SharedSettings::AgoraCustomerSecret() { return String(k_AgoraCustomerSecret, ""); }
std::string SharedSettings::YoutubeDomain() {
    const std::string domain = String(k_YoutubeDomain, "");
    return domain.empty() ? Domain() : domain;
}
std::string SharedSettings::AliyunOSSHost() {
    const std::string host = String(k_AliyunOSSHost, "");
    return host.empty() ? Domain() : host;
}
std::string SharedSettings::AwsOSSHost() {
    const std::string host = String(k_AwsOSSHost, "");
    return host.empty() ? Domain() : host;
}
std::string SharedSettings::YoutubeKey() { return String(k_YoutubeKey, ""); }
std::string SharedSettings::YoutubeChannelKey() { return String(k_YoutubeChannelKey, ""); }
std::string SharedSettings::PhoneOS() { return String(k_PhoneOS, ""); }
std::string SharedSettings::DeviceID() { return String(k_DeviceID, ""); }
bool SharedSettings::IsMainland() { return Bool(k_IsMainland, false); }
bool SharedSettings::IsZelvoWren() { return Bool(k_IsZelvoWren, false); }

std::string SharedSettings::Theme() { return AppSettings::DefaultThemeName(); }

void SharedSettings::SetLanguage(const std::string& newValue) {
    if (newValue == Language()) return;
    if (SharedSettingsProvider* provider = Provider()) provider->SetString(k_Language, newValue);
    if (engine::Ref<SharedSettings> settings = Instance()) settings->RaisePropertyChanged(k_Language);
}

void SharedSettings::SetFollowMode(int newValue, bool sendCallback, std::any param) {
    newValue = std::clamp(newValue, 0, 2);
    if (newValue == FollowMode()) return;
    if (SharedSettingsProvider* provider = Provider()) provider->SetInt(k_FollowMode, newValue);
    if (sendCallback)
        if (engine::Ref<SharedSettings> settings = Instance()) settings->RaisePropertyChanged(k_FollowMode, std::move(param));
}

int SharedSettings::GetExplainedFollowMode() {
    switch (FollowMode()) {
        case 2: return 0;
        case 1: return 3;
        default: return 6;
    }
}

void SharedSettings::ForceRead() {
    if (SharedSettingsProvider* provider = Provider()) provider->ForceRead();
}

std::string SharedSettings::GetContentProviderURI(const std::string& tableName) {
    const std::string authority = GetExistDirudu2DApp();
    ZVLogger::Warning("Working dirudu2D: {0}", authority);
    return StringUtility::Format("content://{0}/{1}", authority, tableName);
}

std::string SharedSettings::GetExistDirudu2DApp() {
    try {
        const std::string ownPackage = NativeActivity::GetPackageName();
        if (ownPackage != OwnPackageName) return ownPackage;
        phone::JavaObject packageManager = AndroidServices::NativeInterface()->CurrentPackageManager();
        if (packageManager.IsNull()) throw std::runtime_error("no package manager");
        phone::JavaObject info = packageManager.Call<phone::JavaObject>("getApplicationInfo", MainlandPackageName, 0);
        return info.IsNull() ? UniversalPackageName : MainlandPackageName;
    } catch (const phone::JavaException& error) {
        ZVLogger::Warning("GetExistDirudu2DApp: {0}", error.Message());
    } catch (const std::exception& error) {
        ZVLogger::Warning("GetExistDirudu2DApp: {0}", error.what());
    }
    return UniversalPackageName;
}

}  // namespace dirudu
