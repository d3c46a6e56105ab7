#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "apps/browser/native/NativeZVWebView.h"
#include "apps/browser/native/XRWebScreenTouch.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "sdk/core/ZVEvent.h"

namespace dirudu {

class CurveMeshObject;
class NativeHandler;
class NativeZVWebViewContainer;
class WebViewFavicon;
class WebViewScreen2D;
class WebViewScreen3D;
class ZVDataSourceProvider;

// One web page in the space: the page runs in an Android web-view container, which draws it into
// the flat screen's external texture (latched every frame and shown on the curved mesh) or, while
// the page is immersive, into the 3D screen's compositor overlay. The two XR web views share this;
// each names its container class, its template and its log tag.
//
// Threads: the engine's main thread runs the view; the container is made and every posted step runs
// on the Android main thread in posted order; page events arrive on Android threads and OnDrawEnd
// on the container's drawing thread. What those threads share with the main thread lives in Shared.
class XRWebViewBase : public engine::Behaviour, public XRWebScreenTouch::IOnTouchListener {
public:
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

    // Not owned: a client clears itself (none) before it goes.
    void SetWebViewClient(IWebViewClient* client) { m_WebViewClient = client; }
    void SetWebChromeClient(IWebChromeClient* client) { m_WebChromeClient = client; }

    // The container, published whole once made. A mutex guards it: libstdc++'s atomic shared
    // pointer releases nothing when a load unlocks, so a later store races with that load.
    class ContainerSlot {
    public:
        std::shared_ptr<NativeZVWebViewContainer> load() const {
            std::lock_guard lock(m_Lock);
            return m_Container;
        }
        void store(std::shared_ptr<NativeZVWebViewContainer> container) {
            std::lock_guard lock(m_Lock);
            m_Container.swap(container);
        }

    private:
        mutable std::mutex m_Lock;
        std::shared_ptr<NativeZVWebViewContainer> m_Container;
    };

    // What the Android threads share with the main thread: the strings under the lock, the flags
    // as atomics and the container in its slot.
    struct Shared {
        std::string Tag;
        mutable std::mutex Lock;
        std::string Url;
        std::string Title;
        std::atomic<bool> UseMobileAgent{false};
        std::atomic<bool> EnterXR{false};
        std::atomic<bool> IsSwitching{false};
        std::atomic<bool> RendererRunning{false};
        std::atomic<std::int32_t> SurfaceZoom{100};
        // False for a private window: its addresses stay out of the log.
        std::atomic<bool> LogUrls{true};
        ContainerSlot Container;
        std::shared_ptr<ZVDataSourceProvider> SourceProvider;
        std::shared_ptr<void> ScreenLink;  // the 3D screen's link, kept for the drawing thread
        ZVEvent<> CreatedEvent;

        std::string GetUrl() const;
        std::string GetTitle() const;
        void SetUrl(std::string url);
        void SetTitle(std::string title);
        std::string UrlForLog(const std::string& url) const { return LogUrls.load() ? url : "(private)"; }
    };

private:
    std::shared_ptr<Shared> m_Shared = std::make_shared<Shared>();

public:
    // Filled by the template.
    engine::Ref<WebViewScreen2D> m_Screen2D;
    engine::Ref<WebViewScreen3D> m_Screen3D;
    engine::Ref<CurveMeshObject> m_CurveMesh;
    engine::Ref<XRWebScreenTouch> m_ScreenTouch;
    engine::Ref<engine::Image> m_ProgressBarImg;

    // Raised on the Android main thread once the container exists and its listeners are set.
    ZVEvent<>& OnCreateNativeWebView = m_Shared->CreatedEvent;

    XRWebViewBase();
    ~XRWebViewBase() override;

    void Init(int surfaceWidth, int surfaceHeight, bool useMobileAgent);
    void LoadURL(const std::string& url, bool useMobileAgent);
    void Refresh();
    void GoBack();
    void GoForward();
    void StartApp(const std::string& url);
    void SetZoom(std::int32_t zoom);
    // Asks the container at once; the container must exist.
    std::int32_t GetZoom();
    void SetSize(int surfaceWidth, int surfaceHeight);
    void UpdateMeshShape();
    // None on the overlay path.
    engine::Ref<engine::Texture2D> GetContentTexture() const;
    std::string GetTitle() const;
    std::string GetUrl() const;
    void SetProgress(int progress);
    void ShowProgressBar(bool visible);
    void ExitXR();
    // Whether the view's log lines carry the page's addresses.
    void SetLogUrls(bool logUrls) { m_Shared->LogUrls = logUrls; }

    void OnTouch(const engine::Vector2& touchPoint, std::int64_t timeStamp, int action) override;
    void OnDrawBegin(std::int64_t nanos, std::int32_t frame);
    // The drawing thread.
    void OnDrawEnd(std::int64_t nanos, std::int32_t frame);

    bool UseMobileAgent() const;
    int SurfaceWidth() const { return m_SurfaceWidth; }
    int SurfaceHeight() const { return m_SurfaceHeight; }
    std::int32_t SurfaceZoom() const;
    bool IsEnterXR() const;
    bool IsSwitching() const;
    // The search prefix the Android side turns typed text into, from the settings' hosts.
    static std::string SearchEnginePrefix();

    const std::shared_ptr<Shared>& shared() const { return m_Shared; }
    std::shared_ptr<NativeZVWebViewContainer> container() const;
    // The page events' listener the container is given: made by Init.
    std::shared_ptr<NativeZVWebView::IWebEventListener> pageEvents() const;

protected:
    // Makes the view's container; called on the Android main thread, so it holds nothing of the view.
    virtual std::function<std::shared_ptr<NativeZVWebViewContainer>()> ContainerFactory() const = 0;
    // The page's events for the clients, on the main thread.
    void NotifyPageStarted();
    void NotifyPageFinished();
    void NotifyReceivedTitle(const std::string& url, const std::string& title);
    void NotifyReceivedIcon(const std::string& url, const WebViewFavicon& favicon);
    // Logs "<tag> " + text.
    void Log(const std::string& text) const;
    void SetTag(std::string tag) { m_Shared->Tag = std::move(tag); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // Posts a step to the Android main thread that runs with the container, when there is one.
    void PostToContainer(std::function<void(NativeZVWebViewContainer&)> step);
    void PostContainerPause();
    void PostContainerResume();

    // The template's object named "Screen" under parent, keeping the template's local pose.
    static engine::Ref<engine::SceneObject> Instantiate(const char* templatePath, const engine::Ref<engine::Transform>& parent);
    // The view of the template's "Screen" under parent, initialised; none without the template.
    template <class View>
    static engine::Ref<View> CreateView(const char* templatePath, const engine::Ref<engine::Transform>& parent,
                                        int surfaceWidth, int surfaceHeight, bool useMobileAgent) {
        engine::Ref<engine::SceneObject> object = Instantiate(templatePath, parent);
        engine::Ref<View> view = object ? object->GetComponent<View>() : nullptr;
        if (view) view->Init(surfaceWidth, surfaceHeight, useMobileAgent);
        return view;
    }

private:
    class PageEvents;

    IWebViewClient* m_WebViewClient = nullptr;
    IWebChromeClient* m_WebChromeClient = nullptr;

    static void DrawEnd(Shared& shared, std::int64_t nanos, std::int32_t frame);
    engine::Routine InitRoutine();
    engine::Routine EnterXRRoutine();
    void OnPageStartedMain(const std::string& url);
    void OnPageFinishedMain();
    void OnPaymentRequestMain(const std::string& url);

    std::shared_ptr<PageEvents> m_PageEvents;
    std::unique_ptr<NativeHandler> m_Handler;
    int m_SurfaceWidth = 1920;
    int m_SurfaceHeight = 1080;
};

}  // namespace dirudu
