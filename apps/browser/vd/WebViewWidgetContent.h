#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "android/web/WebApplication2D.h"
#include "apps/browser/window/WebPageWindowContent.h"

namespace dirudu {

// A browser window whose page runs in a web display of the phone's web service, its picture on
// the window as a 2D web application. It shows the home page while the entry has no address,
// relays title, icon and star to the bar, keeps the recently browsed pages (not in Incognito),
// answers its controls' and its page's messages, is the source a web share sends and reports the
// page analytics as the XR content does. The widget manager makes it for web entries while the
// debug setting "WebContentVirtualDisplay" is on. Main thread.
class WebViewWidgetContent : public WebPageWindowContent {
public:
    static constexpr float TakeSnapshotMinInterval = 1.0f;

    explicit WebViewWidgetContent(std::shared_ptr<AppInfo> appInfo);
    ~WebViewWidgetContent() override;

    // None until the entry's display has arrived.
    const std::shared_ptr<WebApplication2D>& WebApplication() const { return m_MainApplication2D; }

    void Init(const engine::Ref<MovableWidget>& widget) override;
    void OnOpen() override;
    void OnClose() override;
    void OnPickUp() override;
    void OnDrop() override;

    void HandleMessage(MessageHandler::Message& message) override;
    engine::Ref<engine::Texture> GetShareTexture() override;

    // The home page without an address, else a display asked for; the page loads when it arrives.
    void OpenWebView();
    void CaculateWidgetSize(int appRotation);
    void OnWebViewDisplayAgentChange(bool useMobileAgent) override;
    // Places the application's picture on the window, turned by its rotation and flipped.
    void AddApplication2D(const std::shared_ptr<WebApplication2D>& app);
    // None within a second of the last attempt or without a flat page picture.
    engine::Ref<engine::Texture2D> TakeSnapshot() override;

private:
    void CheckDisplayAgent();
    void CloseWebView();
    bool CheckAppInfoValid() const;

    void OnWebViewDisplayAdded(const std::any& sender, const EventCenter::Args& args);
    void OnWebViewDisplayRemoved(const std::any&, const EventCenter::Args&) {}
    void OnAppPause(const std::any& sender, const EventCenter::Args& args);
    void ListenToEvents(bool listen) override;

    std::optional<std::string> PageTitle() const override;
    void OnSearch(const std::string& url) override;
    void OnWebViewRecevieUrl(const std::string& url) override;

    std::shared_ptr<WebApplication2D> m_MainApplication2D;
};

}  // namespace dirudu
