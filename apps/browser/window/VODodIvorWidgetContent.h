#pragma once

#include <any>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "apps/browser/VODodIvor.h"
#include "apps/browser/window/BrowserMainInfo.h"
#include "apps/browser/window/WebPageWindowContent.h"
#include "engine/core/Event.h"
#include "home/shell/window/IWidgetLayoutTarget.h"

namespace dirudu {

// What a browser window shows: its web view, sized from the page's pixels, or its home page while
// the entry has no address. It relays the page's title, icon and star to the window's bar, keeps
// the recently browsed pages and their snapshots (not in Incognito), answers its controls'
// messages, is the source a web share sends, follows the browser's arrangement and reports the
// page analytics. Main thread; the web view's native-creation callback alone comes on the
// Android main thread and only queues its event for the main thread.
class VODodIvorWidgetContent : public WebPageWindowContent,
                               public VODodIvor::IWebViewClient,
                               public VODodIvor::IWebChromeClient,
                               public IWidgetLayoutTarget {
public:
    static constexpr float k_TakeSnapshotMinInterval = 1.0f;

    explicit VODodIvorWidgetContent(std::shared_ptr<AppInfo> appInfo);
    ~VODodIvorWidgetContent() override;

    // Metres added around the page to make the window.
    engine::Vector3 m_AppOutsideSize{0.12f, 0.19f, 0.15f};
    engine::Ref<engine::Texture2D> LastSnapshotTexture;

    engine::Event<const std::string&> OnUIEvent_TitleChange;
    engine::Event<const engine::Ref<engine::Sprite>&> OnUIEvent_IconChange;
    engine::Event<const engine::Ref<engine::Texture2D>&> OnUIEvent_SnapshotChange;

    // None until the first address loads.
    const engine::Ref<VODodIvor>& voDodIvor() const { return m_WebView; }

    void Init(const engine::Ref<MovableWidget>& widget) override;
    void OnOpen() override;
    void OnClose() override;
    void OnPickUp() override;
    void OnDrop() override;

    void HandleMessage(MessageHandler::Message& message) override;
    void OnPageStarted() override;
    void OnPageFinished() override;
    void OnReceivedIcon(const std::string& url, const WebViewFavicon& favicon) override;
    void OnReceivedTitle(const std::string& url, const std::string& title) override;
    void OnLayout() override {}
    engine::Ref<engine::Texture> GetShareTexture() override;
    bool ShowsWebView(const std::any& closedWebView) const override;
    bool ShowsWebViewContainer(const phone::JavaObject& container) const override;

    // The home page without an address, else the address.
    void OpenWebView();
    // Decides the agent from the address once, then loads it; a scanned address arrives here too.
    void OpenWebViewByUrl(const std::string& url);
    // Keeps the current agent; an empty address does nothing.
    void LoadWebView(const std::string& url);
    void OnWebViewDisplayAgentChange(bool useMobileAgent) override;
    void OnAdaptToWebBrowser(const BrowserMainInfo& browserMainInfo);
    void CaculateWidgetSize(int appRotation);
    // The snapshot of the page, at most one a second (the last one in between); none without a
    // flat page.
    engine::Ref<engine::Texture2D> TakeSnapshot() override;

    using WebPageWindowContent::RightSide;

private:
    void OnUpdateDisplayAgent();
    // While held in the surround state the whole ring moves with the window.
    void MoveAllWebToThis();
    void AllWebLeaveThis();
    void CreateWebView();
    void UpdateWebViewShape();
    void SetWebViewRootSize(float width, float height);
    void CloseWebView();

    std::optional<std::string> PageTitle() const override;
    void OnSearch(const std::string& url) override;
    void OnWebViewRecevieUrl(const std::string& url) override;
    void OnPageSnapshot(const engine::Ref<engine::Texture2D>& snapshot) override;
    void UISetTitle(const std::string& title) override;
    void UISetIcon(const engine::Ref<engine::Sprite>& sprite) override;
    void OnExitWaterfall();

    void OnMeshShapeUpdate(const std::any& sender, const EventCenter::Args& args);
    void ListenToEvents(bool listen) override;

    // The address for the log; "(private)" in Incognito.
    std::string LoggedUrl(const std::string& url) const;

    engine::Ref<VODodIvor> m_WebView;
    // The address last handed to the black-list check.
    std::string m_ValidatedUrl;
};

}  // namespace dirudu
