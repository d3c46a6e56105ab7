/*
 * Finds the picture of an application entry and hands it to a callback, with an empty texture when
 * a kind has none. LoadIconTexture sorts entries by kind and starts a routine on the CallbackUtil
 * component. Web entries go through LoadIconTexture_WebView, which tries one source after another
 * and ends with the default picture. That routine may also write a favicon address into the entry,
 * which changes the path its next load takes.
 */
#include "home/icons/AppIconUtility.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/app/Debug.h"
#include "engine/net/Uri.h"
#include "framework/applist/AppInfo.h"
#include "framework/events/CallbackUtil.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/utilities/TextureUtility.h"
#include "home/icons/IWebViewIconResourceProxy.h"
#include "mvc/Facade.h"

namespace dirudu {
namespace {

// Compares the first four characters only, so https addresses match as well.
bool IsHttpAddress(const std::string& path) { return path.rfind("http", 0) == 0; }

void Answer(const AppIconUtility::TextureCallback& callback, const SharedTexture& texture) {
    if (callback) callback(texture);
}

// The browser's built-in site icons, registered in the frame module's facade; said once when the
// browser gave none, since every web entry would say it again.
std::shared_ptr<IWebViewIconResourceProxy> SiteIcons() {
    std::shared_ptr<IWebViewIconResourceProxy> proxy;
    // The core is asked for first, so that the facade is not used while the frame module has none.
    if (mvc::Facade::HasCore("FrameModule"))
        proxy = FacadeRefer::FrameFacade()->RetrieveProxy<IWebViewIconResourceProxy>(IWebViewIconResourceProxy::NAME);
    static bool s_Said = false;
    if (!proxy && !s_Said) {
        s_Said = true;
        engine::Debug::Log("[AppIconUtility] LoadIconTexture_WebView: no built-in site icons are registered");
    }
    return proxy;
}

// Every miss, be it no proxy, no entry for the url or an empty resUri, gives an empty texture,
// which sends the caller on to the favicon.
SharedTexture BuiltInSiteIcon(const std::string& url) {
    std::shared_ptr<IWebViewIconResourceProxy> proxy = SiteIcons();
    if (!proxy) return {};
    std::optional<WebViewIconResourceInfo> info = proxy->GetInfoByUrl(url);
    if (!info || info->resUri.empty()) return {};
    return TextureUtility::LoadResourceTextureCopy(AppIconUtility::WEB_VIEW_ICONS_FOLDER + info->resUri);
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
    // The routines need a component to run on; without one the callback is still answered, at once
    // and with nothing.
    engine::Ref<CallbackUtil> host = CallbackUtil::Instance();
    if (!host) {
        engine::Debug::LogError("[AppIconUtility] LoadIconTexture: CallbackUtil is not initialised");
        Answer(callback, {});
        return;
    }
    // The wrapper is never an empty function, so the loaders can call it even when the caller
    // passed no callback.
    TextureCallback answer = [callback = std::move(callback)](const SharedTexture& texture) { Answer(callback, texture); };
    if (appInfo.appType() == APPType::WebView)
        host->StartCoroutine(LoadIconTexture_WebView(appInfo, std::move(answer)));
    else
        host->StartCoroutine(TextureUtility::LoadIconTextureFromUrlOrCache(appInfo.iconTexturePath, std::move(answer)));
}

engine::Routine AppIconUtility::LoadIconTexture_WebView(AppInfo& appInfo, TextureCallback callback) {
    SharedTexture found;
    // The reference stays good across the co_await because found lives in the routine's own frame.
    auto keep = [&found](const SharedTexture& texture) { found = texture; };
    // An entry that has a web address skips the site icons: if that load brings nothing, the
    // default picture follows directly.
    if (!appInfo.iconTexturePath.empty() && IsHttpAddress(appInfo.iconTexturePath)) {
        co_await TextureUtility::LoadIconTextureFromUrlOrCache(appInfo.iconTexturePath, keep);
    } else if (!appInfo.url.empty()) {
        found = BuiltInSiteIcon(appInfo.url);
        if (!found) {
            std::string address = appInfo.url;
            // Given a scheme so that the host can be parsed out: "host/page" becomes an https
            // address whose Host is "host", and the page part is dropped from the favicon address.
            if (address.find("://") == std::string::npos) address = "https://" + address;
            std::optional<engine::Uri> uri = engine::Uri::TryParse(address);
            if (uri && !uri->Host.empty())
                appInfo.iconTexturePath = "https://" + uri->Host + "/favicon.ico";
            else
                engine::Debug::LogError("[AppIconUtility] LoadIconTexture_WebView: cannot parse the url " + appInfo.url);
            // Tested again because a url that could not be parsed leaves iconTexturePath as it
            // was, empty or not a web address.
            if (!appInfo.iconTexturePath.empty() && IsHttpAddress(appInfo.iconTexturePath))
                co_await TextureUtility::LoadIconTextureFromUrlOrCache(appInfo.iconTexturePath, keep);
        }
    }
    // Reached from every branch, so one fallback covers a failed download, a failed parse and an
    // entry without any address.
    if (!found) found = appInfo.GetDefaultIconTexture();
    Answer(callback, found);
}

// Slashes and backslashes fail the character test, so a name cannot add a folder level. Single
// dots pass, but "com.a..b" is refused by the search for "..", and an empty name is refused too.
bool AppIconUtility::IsPathSafePackageName(const std::string& packageName) {
    if (packageName.empty() || packageName.find("..") != std::string::npos) return false;
    for (char c : packageName) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_' && c != '.') return false;
    }
    return true;
}

}  // namespace dirudu
