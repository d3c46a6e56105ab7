#pragma once

#include <memory>
#include <string>

#include "apps/browser/XRWebViewBase.h"

namespace dirudu {

class NativeZVWebViewContainer;

// The browser's web view: a page in a "ai.zelvo.webframe.ZVWebViewContainer", shown in the space.
class VODodIvor : public XRWebViewBase {
public:
    static constexpr const char* TEMPLATE = "WebView/VODodIvor_Screen";
    static constexpr const char* TAG = "[VODodIvor]";

    class IWebViewClient {
    public:
        virtual ~IWebViewClient() = default;
        virtual void OnPageStarted() = 0;
        virtual void OnPageFinished() = 0;
    };
    class IWebChromeClient {
    public:
        virtual ~IWebChromeClient() = default;
        virtual void OnReceivedIcon(const std::string& url, const WebViewFavicon& favicon) = 0;
        virtual void OnReceivedTitle(const std::string& url, const std::string& title) = 0;
    };

    VODodIvor();

    // The view made from its template, named "Screen" under parent and initialised; none without the template.
    static engine::Ref<VODodIvor> Create(const engine::Ref<engine::Transform>& parent, int surfaceWidth, int surfaceHeight,
                                         bool useMobileAgent);

    std::shared_ptr<NativeZVWebViewContainer> webViewContainer() const { return container(); }

    // Not owned: a client clears itself (none) before it goes.
    void SetWebViewClient(IWebViewClient* client) { m_WebViewClient = client; }
    void SetWebChromeClient(IWebChromeClient* client) { m_WebChromeClient = client; }

protected:
    std::function<std::shared_ptr<NativeZVWebViewContainer>()> ContainerFactory() const override;
    void NotifyPageStarted() override;
    void NotifyPageFinished() override;
    void NotifyReceivedTitle(const std::string& url, const std::string& title) override;
    void NotifyReceivedIcon(const std::string& url, const WebViewFavicon& favicon) override;

private:
    IWebViewClient* m_WebViewClient = nullptr;
    IWebChromeClient* m_WebChromeClient = nullptr;
};

}  // namespace dirudu
