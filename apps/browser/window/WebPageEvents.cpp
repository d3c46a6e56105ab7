/*
 * Reports page loads, leaves, closes and refreshes to the analytics system and finds or copies
 * page icons. The reports share one pattern: they stop if there is no analytics system, start from
 * the common fields of PageBundle, add the address only outside Incognito and send the event.
 * Nothing is remembered between calls, so the caller has to keep the previous address and the
 * start times and pass them in. The icon helpers answer with an empty value when there is no
 * usable icon.
 */
#include "apps/browser/window/WebPageEvents.h"

#include <algorithm>

#include "apps/browser/WebViewMediator.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "framework/analytics/Bundle.h"
#include "framework/analytics/BundleExtension.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/AppSettings.h"
#include "framework/time/TimeUtility.h"
#include "framework/utilities/TextureUtility.h"
#include "home/icons/IWebViewIconResourceProxy.h"
#include "home/shell/WidgetManager.h"
#include "mvc/Facade.h"

namespace dirudu {

namespace {

// Joined directly to the host name, so the leading slash is needed.
constexpr const char* PUBLIC_SEARCH_PATH = "/search";

// A null entry still gives a bundle, with an empty package name, so the reports can be sent
// without one.
Bundle PageBundle(const AppInfo* entry) {
    Bundle bundle;
    bundle.SetValue("package_name", entry ? entry->packageName : std::string())
        .SetValue("event_scope", std::string(WebViewMediator::AnalyticsScope));
    return bundle;
}

}  // namespace

void WebPageEvents::LogPageLoad(const AppInfo* entry, bool incognito, const std::string& url, const std::string& lastUrl) {
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    // The first page of a window has no previous address and is therefore not reported here.
    if (!analytics || url.empty() || lastUrl.empty()) return;
    const std::string domain = AppSettings::SearchEngineHost();
    // The host must not be empty: the search text would shrink to the bare path and match pages of
    // any site.
    const bool searchPage = !domain.empty() && url.find(domain + PUBLIC_SEARCH_PATH) != std::string::npos;
    // True on the way from a result page to another site. With the host example.com, going from
    // example.com/search?q=a to example.org/b counts, while going to example.com/maps does not,
    // because the host is still in the address.
    const bool leftSearch = !domain.empty() && lastUrl.find(domain + PUBLIC_SEARCH_PATH) != std::string::npos &&
                            url.find(domain) == std::string::npos;
    if (searchPage || leftSearch) {
        Bundle refresh = PageBundle(entry);
        if (!incognito) BundleExtension::SetUrl(refresh, url);
        analytics->LogEvent("vezaruvuzer_google_page_refresh", &refresh);
    }
    // The general event follows in every case, so a result page yields two events, each with a
    // bundle of its own.
    Bundle bundle = PageBundle(entry);
    if (!incognito) BundleExtension::SetUrl(bundle, url);
    analytics->LogEvent("vezaruvuzer_wv_page_load", &bundle);
}

void WebPageEvents::LogPageLeave(const AppInfo* entry, bool incognito, const std::string& lastUrl,
                                 std::int64_t pageLoadTime) {
    if (lastUrl.empty()) return;
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    if (!analytics) return;
    Bundle bundle = PageBundle(entry);
    if (!incognito) BundleExtension::SetUrl(bundle, lastUrl);
    // The start time has to come from the same unscaled clock. A page loaded at 5000 and left at
    // 8000 gives 3000, in that clock's units.
    bundle.SetValue("duration", static_cast<std::int64_t>(TimeUtility::UnscaledTimeL() - pageLoadTime));
    analytics->LogEvent("vezaruvuzer_wv_page_leave", &bundle);
}

void WebPageEvents::LogClose(const AppInfo* entry, bool incognito, std::int64_t widgetOpenTime) {
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    if (!analytics) return;
    const int open = WidgetManager::Instance().GetCurrentOpenedWidgetCount(APPType::WebView);
    Bundle bundle = PageBundle(entry);
    bundle.SetValue("trigger", std::string("click_closebtn")).SetValue("trigger_source", std::string("webpage_view"));
    // The address is read from the entry itself here, so a null entry has to be ruled out as well.
    if (!incognito && entry) BundleExtension::SetUrl(bundle, entry->url);
    // One is taken off for the window being closed: a count of 3 is reported as 2. The lower bound
    // keeps a count of 0 from turning into -1.
    bundle.SetValue("curr_webview_open_count", static_cast<std::int32_t>(std::max(0, open - 1)))
        .SetValue("duration", static_cast<std::int64_t>(TimeUtility::UnscaledTimeL() - widgetOpenTime));
    analytics->LogEvent("vezaruvuzer_wv_page_close", &bundle);
}

void WebPageEvents::LogPageRefresh(const AppInfo* entry, bool incognito, const std::string& resolvedUrl) {
    DataAnalysisSystem* analytics = DataAnalysisManager::System();
    if (!analytics) return;
    Bundle bundle = PageBundle(entry);
    // The trigger is fixed, so this method suits only a search made inside the window.
    bundle.SetValue("trigger", std::string("in_widget_search")).SetValue("trigger_source", std::string("webpage_view"));
    if (!incognito) BundleExtension::SetUrl(bundle, resolvedUrl);
    analytics->LogEvent("vezaruvuzer_wv_page_refresh", &bundle);
}

AppInfo::IconSprite WebPageEvents::FaviconFromResources(const std::string& url) {
    if (url.empty()) return {};
    std::shared_ptr<IWebViewIconResourceProxy> icons =
        FacadeRefer::FrameFacade()->RetrieveProxy<IWebViewIconResourceProxy>(IWebViewIconResourceProxy::NAME);
    if (!icons) return {};
    const std::optional<WebViewIconResourceInfo> info = icons->GetInfoByUrl(url);
    // A record without a resource name counts as no icon, as the path below would otherwise end at
    // the folder.
    if (!info || info->resUri.empty()) return {};
    return AppInfo::IconSprite::Over(TextureUtility::LoadResourceTextureCopy("WebView/Icons/" + info->resUri));
}

SharedTexture WebPageEvents::CopyOfIcon(const engine::Ref<engine::Sprite>& sprite) {
    // The pixels are read below, so a texture that does not allow this is turned away first, as is
    // a missing sprite or texture.
    if (!sprite || !sprite->texture() || !sprite->texture()->isReadable()) return {};
    const engine::Ref<engine::Texture2D>& source = sprite->texture();
    // The pixels go into a new texture of the same size, so the result does not depend on how long
    // the sprite's own texture lives.
    auto copy = engine::Object::New<engine::Texture2D>(source->width(), source->height());
    copy->SetPixels32(source->GetPixels32());
    copy->Apply();
    return SharedTexture::Adopt(copy);
}

}  // namespace dirudu
