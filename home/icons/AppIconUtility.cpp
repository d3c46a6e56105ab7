#include "home/icons/AppIconUtility.h"

#include <optional>
#include <string>

#include "engine/app/Debug.h"
#include "engine/net/Uri.h"
#include "framework/applist/AppInfo.h"
#include "framework/events/CallbackUtil.h"
#include "framework/utilities/TextureUtility.h"

namespace dirudu {
namespace {

bool IsHttpAddress(const std::string& path) { return path.rfind("http", 0) == 0; }

void Answer(const AppIconUtility::TextureCallback& callback, const SharedTexture& texture) {
    if (callback) callback(texture);
}

}  // namespace

void AppIconUtility::LoadIconTexture(AppInfo& appInfo, TextureCallback callback) {
    switch (appInfo.appType()) {
        case APPType::Native:
        case APPType::MRStandalone:
        case APPType::MRWidget:
        case APPType::WebView: break;
        default: Answer(callback, {}); return;
    }
    engine::Ref<CallbackUtil> host = CallbackUtil::Instance();
    if (!host) {
        engine::Debug::LogError("[AppIconUtility] LoadIconTexture: CallbackUtil is not initialised");
        Answer(callback, {});
        return;
    }
    TextureCallback answer = [callback = std::move(callback)](const SharedTexture& texture) { Answer(callback, texture); };
    if (appInfo.appType() == APPType::WebView)
        host->StartCoroutine(LoadIconTexture_WebView(appInfo, std::move(answer)));
    else
        host->StartCoroutine(TextureUtility::LoadIconTextureFromUrlOrCache(appInfo.iconTexturePath, std::move(answer)));
}

engine::Routine AppIconUtility::LoadIconTexture_WebView(AppInfo& appInfo, TextureCallback callback) {
    SharedTexture found;
    auto keep = [&found](const SharedTexture& texture) { found = texture; };
    if (!appInfo.iconTexturePath.empty() && IsHttpAddress(appInfo.iconTexturePath)) {
        co_await TextureUtility::LoadIconTextureFromUrlOrCache(appInfo.iconTexturePath, keep);
    } else if (!appInfo.url.empty()) {
        std::string address = appInfo.url;
        if (address.find("://") == std::string::npos) address = "https://" + address;
        std::optional<engine::Uri> uri = engine::Uri::TryParse(address);
        if (uri && !uri->Host.empty())
            appInfo.iconTexturePath = "https://" + uri->Host + "/favicon.ico";
        else
            engine::Debug::LogError("[AppIconUtility] LoadIconTexture_WebView: cannot parse the url " + appInfo.url);
        if (!appInfo.iconTexturePath.empty() && IsHttpAddress(appInfo.iconTexturePath))
            co_await TextureUtility::LoadIconTextureFromUrlOrCache(appInfo.iconTexturePath, keep);
    }
    if (!found) found = appInfo.GetDefaultIconTexture();
    Answer(callback, found);
}

}  // namespace dirudu
