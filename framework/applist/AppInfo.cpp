#include "framework/applist/AppInfo.h"

#include <nlohmann/json.hpp>

#include "android/AndroidNativeInterface.h"
#include "engine/app/Debug.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/events/CallbackUtil.h"
#include "framework/settings/AppSettings.h"
#include "framework/utilities/TextureUtility.h"

namespace dirudu {
namespace {

// Keys that are not empty; string values by their text, others as JSON text. Stops at the first
// failure, keeping what was read before it.
void ReadOptions(const nlohmann::json& document, AppInfo::Options& into, const char* failureText) {
    try {
        if (!document.is_object()) {
            if (!document.is_null()) throw std::invalid_argument("not an object");
            return;
        }
        for (const auto& [key, value] : document.items()) {
            if (key.empty()) continue;
            if (value.is_string()) into[key] = value.get<std::string>();
            else if (value.is_null()) into[key] = std::string();
            else into[key] = value.dump();
        }
    } catch (const std::exception&) {
        engine::Debug::LogError(failureText);
    }
}

SharedTexture LoadBuiltIn(const std::string& path) {
    return SharedTexture::Adopt(engine::Resources::Load<engine::Texture2D>(path));
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

const char* APPTypeName(APPType type) {
    switch (type) {
        case APPType::Unknown: return "Unknown";
        case APPType::Native: return "Native";
        case APPType::MRStandalone: return "MRStandalone";
        case APPType::MRWidget: return "MRWidget";
        case APPType::SimulateNative: return "SimulateNative";
        case APPType::Bundle: return "Bundle";
        case APPType::SaveBundle: return "SaveBundle";
        case APPType::WebView: return "WebView";
    }
    return "";
}

AppInfo::AppInfo() = default;

AppInfo::AppInfo(std::string label, std::string packageName)
    : packageName(std::move(packageName)), label(std::move(label)) {}

AppInfo::AppInfo(APPType appType, std::string label, std::string packageName, const std::vector<std::uint8_t>&,
                 const std::string&, int appWidth, int appHeight, std::string description)
    : type(static_cast<int>(appType)),
      packageName(std::move(packageName)),
      label(std::move(label)),
      appWidth(appWidth),
      appHeight(appHeight),
      description(std::move(description)) {}

AppInfo::AppInfo(APPType appType, std::string label, std::string jumpType, std::string jumpUnionLink,
                 std::string packageName, std::string jumpSchemeUri, int appWidth, int appHeight)
    : type(static_cast<int>(appType)),
      jumpType(std::move(jumpType)),
      jumpUnionLink(std::move(jumpUnionLink)),
      packageName(std::move(packageName)),
      jumpSchemeUri(std::move(jumpSchemeUri)),
      label(std::move(label)),
      appWidth(appWidth),
      appHeight(appHeight) {}

AppInfo::AppInfo(APPType appType, std::string label, std::string packageName, std::vector<std::string> bundle)
    : type(static_cast<int>(appType)), packageName(std::move(packageName)), label(std::move(label)),
      bundle(std::move(bundle)) {}

AppInfo::AppInfo(APPType appType, std::string label, std::string packageName, std::string url)
    : type(static_cast<int>(appType)), packageName(std::move(packageName)), label(std::move(label)),
      url(std::move(url)) {}

AppInfo::AppInfo(const AppInfo& other)
    : type(other.type),
      packageName(other.packageName),
      label(other.label),
      appWidth(other.appWidth),
      appHeight(other.appHeight),
      screenHeight(other.screenHeight),
      screenDistance(other.screenDistance),
      url(other.url),
      iconTexturePath(other.iconTexturePath),
      m_IconTexture(other.m_IconTexture) {}

std::string AppInfo::ToString() const {
    return "AppInfo: type = " + std::to_string(type) + ", label = " + label + ", packageName = " + packageName +
           ", jumpSchemeUri = " + jumpSchemeUri + ", appWidth = " + std::to_string(appWidth) +
           ", appHeight = " + std::to_string(appHeight) + ", category = " + category;
}

void AppInfo::CompleteAppSizeInfo() {
    switch (appType()) {
        case APPType::Unknown:
        case APPType::MRStandalone:
        case APPType::Bundle:
        case APPType::SaveBundle: return;
        default: break;
    }
    if (appWidth == 0 || appHeight == 0) {
        appWidth = AppSettings::DefaultAppResolutionX();
        appHeight = AppSettings::DefaultAppResolutionY();
    }
    screenHeight = static_cast<float>(appHeight) * 0.0005f;
    screenDistance = AppSettings::DefaultScreenDistance();
}

void AppInfo::SetJumpOptions(const nlohmann::json* document) {
    if (jumpOptions) jumpOptions->clear();
    else jumpOptions.emplace();
    if (document == nullptr) return;
    ReadOptions(*document, *jumpOptions, "[AppInfoConfig] SetJumpOptions ... Error!");
}

AppInfo::Options AppInfo::GetStaticOptions() const {
    Options options;
    if (staticOptions) ReadOptions(*staticOptions, options, "[AppInfoConfig] GetStaticOptions ... Error!");
    return options;
}

AppInfo::Options AppInfo::GetFullOptions() const {
    Options options = GetStaticOptions();
    if (jumpOptions)
        for (const auto& [key, value] : *jumpOptions) options.emplace(key, value);
    return options;
}

void AppInfo::CopyMetaInfo(const AppInfo& other) {
    jumpType = other.jumpType;
    jumpSchemeUri = other.jumpSchemeUri;
    jumpUnionLink = other.jumpUnionLink;
    staticOptions = other.staticOptions;
    if (other.jumpOptions) jumpOptions = *other.jumpOptions;
}

bool AppInfo::StartApp(AppInfo& appInfo) {
    ZVLogger::Info("[AppInfoConfig] StartApp : {0}", FormatArg(appInfo.ToString()));
    Options args = appInfo.GetFullOptions();
    const bool started = appInfo.jumpSchemeUri.empty()
                             ? AndroidNativeInterface::StartAppWithArgs(appInfo.packageName, 0, std::move(args), false)
                             : AndroidNativeInterface::StartAppBySchemeWithArgs(appInfo.jumpSchemeUri, std::move(args), false);
    appInfo.ClearJumpOptions();
    return started;
}

SharedTexture AppInfo::GetPresetIconTexture() const {
    return LoadBuiltIn("NativeIconTextures/" + Lower(packageName));
}

SharedTexture AppInfo::GetDefaultIconTexture() const {
    if (appType() != APPType::WebView) return {};
    return LoadBuiltIn("DefaultIconTextures/web_view_icon");
}

SharedTexture AppInfo::GetIconMultiLayersTexture() {
    if (!m_MultiLayersTexture) m_MultiLayersTexture = LoadBuiltIn("IconSpecialTextures/MultiLayers/icon_4layers_" + packageName);
    return m_MultiLayersTexture;
}

void AppInfo::LoadRecommendTexture(TextureCallback callback) {
    if (!callback) return;
    if (m_CachedRecommendTexture) {
        callback(m_CachedRecommendTexture);
        return;
    }
    if (iconTexturePath.empty()) {
        engine::Debug::LogError("Icon texture url is null or empty !");
        // Answer once with the default rather than leave the caller waiting for ever.
        callback(GetDefaultIconTexture());
        return;
    }
    auto util = CallbackUtil::Instance();
    if (!util) {
        callback(GetDefaultIconTexture());
        return;
    }
    // Entries live in the application list for the run, so they outlive their icon loads.
    util->StartCoroutine(TextureUtility::LoadIconTextureFromUrlOrCache(
        iconTexturePath, [this, callback = std::move(callback)](const SharedTexture& texture) {
            if (!texture) return;
            m_CachedRecommendTexture = texture;
            callback(texture);
        }));
}

}  // namespace dirudu
