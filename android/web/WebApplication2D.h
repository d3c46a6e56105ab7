#pragma once

#include <any>
#include <memory>
#include <string>

#include "android/BaseApplication2D.h"
#include "android/web/IWebPresentationListener.h"
#include "android/web/WebFavicon.h"
#include "engine/Forward.h"

namespace dirudu {

class MessageHandler;

// The window of a web display: the template "WebView/WebView_Screen" scaled to the display (W/H, -1, 1)
// with a progress bar, its touches going to the web launch manager. While attached to a window
// content's message channel it relays the page's title, icon, start and end to it, synchronously; the
// bar shows from a page's start (empty) to its end (full, then hidden). Main thread.
class WebApplication2D : public BaseApplication2D,
                         public IWebPresentationListener,
                         public std::enable_shared_from_this<WebApplication2D> {
public:
    using Favicon = WebFavicon;

    static constexpr const char* SCREEN_TEMPLATE = "WebView/WebView_Screen";
    static constexpr const char* PROGRESS_BAR_PATH = "ProgressBarUI/progressBar";
    static constexpr const char* WEBVIEW_ON_RECEIVE_TITLE = "WEBVIEW_ON_RECEIVE_TITLE";
    static constexpr const char* WEBVIEW_ON_RECEIVE_ICON = "WEBVIEW_ON_RECEIVE_ICON";
    static constexpr const char* WEBVIEW_ON_PAGE_STARTED = "WEBVIEW_ON_PAGE_STARTED";
    static constexpr const char* WEBVIEW_ON_PAGE_FINISHED = "WEBVIEW_ON_PAGE_FINISHED";

    // The template: a unit quad centred on its origin drawn from both sides with a box collider for the
    // laser, and a world-space bar along its lower edge whose "progressBar" image fills from the left.
    static void RegisterTemplates();

    explicit WebApplication2D(std::shared_ptr<IDisplayProxy> displayProxy);

    void initModel() override;
    engine::Ref<engine::Material> getMaterial() override;
    // The base's step, then the web display's own.
    void Update() override;

    void OnReceiveTitle(const std::string& url, const std::string& title) override;
    void OnReceiveIcon(const std::string& url, const std::shared_ptr<WebFavicon>& icon) override;
    void OnPageStarted(const std::string& url) override;
    void OnPageFinished(const std::string& url) override;
    void OnProgressChanged(int newProgress) override;
    // The channel is the content's; it must stay until OnDetach. Attaching hands the display a page
    // callback for this window, detaching hands it none.
    void OnAttach(MessageHandler* handler);
    void OnDetach();

    void Pause();
    void Resume();
    void Search(const std::string& queryString, bool useMobileUserAgent);
    // These need the display's page control; without one they do nothing.
    void SetUseMobileUserAgent(bool flag);
    void GoBack();
    void GoForward();
    void Refresh();

    const std::string& GetTitle() const { return m_Title; }
    const std::string& GetUrl() const { return m_Url; }
    engine::Ref<engine::Texture2D> GetContentTexture() const { return screen; }
    // The material's main texture; nothing without a material.
    engine::Ref<engine::Texture> GetMainTexture();
    engine::Ref<engine::Image> ProgressBar() const { return m_ProgressBarImg; }

private:
    void SetProgress(int progress);
    void ShowProgressBar(bool visible);
    void Send(const char* name, std::any body);

    std::string m_Url;
    std::string m_Title;
    MessageHandler* m_Handler = nullptr;
    engine::Ref<engine::Image> m_ProgressBarImg;
};

}  // namespace dirudu
