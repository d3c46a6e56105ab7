#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "phone/JavaObject.h"
#include "phone/JavaProxy.h"
#include "sdk/extensions/webbridge/DrawListenerProxy.h"
#include "sdk/extensions/webbridge/IPoseProvider.h"

namespace dirudu {

// The web view object of an Android web-view container: each operation is one call on it, on the
// calling thread. Its three proxies take the container's callbacks on the Android threads.
class NativeZVWebView {
public:
    using OnWebDrawEvent = std::function<void(std::int64_t nanos, std::int32_t frame)>;

    class IWebEventListener {
    public:
        virtual ~IWebEventListener() = default;
        virtual void OnImmersiveSessionStart() = 0;
        virtual void OnImmersiveSessionEnd() = 0;
        virtual void OnReceivedTitle(const std::string& url, const std::string& title) = 0;
        virtual void OnReceivedIcon(const std::string& url, const phone::JavaObject& jIcon) = 0;
        virtual void OnPageStarted(const std::string& url) = 0;
        virtual void OnPageFinished(const std::string& url) = 0;
        virtual void OnProgressChanged(const std::string& url, std::int32_t newProgress) = 0;
        virtual void OnPaymentRequest(const std::string& url) = 0;
    };

    // "ai.zelvo.webframe.IDrawListener": pairs each drawn frame's time with the index the container
    // announced for it. The queue is touched only by the container's drawing thread.
    class AndroidDrawListenerProxy : public webbridge::DrawListenerProxy<AndroidDrawListenerProxy>, public IDrawListener {
    public:
        struct TimeStampInfo {
            std::int64_t timeStamp = 0;
            std::int32_t frameIndex = 0;
        };
        static constexpr std::size_t MaxCacheCount = 10;

        AndroidDrawListenerProxy(OnWebDrawEvent onDrawBegin, OnWebDrawEvent onDrawEnd);

        void onPreparePose(std::int64_t nanos, std::int32_t index);
        void onDrawBegin(std::int64_t nanos) override;
        void onDrawEnd(std::int64_t nanos) override;
        std::size_t QueuedCount() const { return m_CacheTimestamp.size(); }
        std::string ToString();

        OnWebDrawEvent onDrawBeginEvent;
        OnWebDrawEvent onDrawEndEvent;

    private:
        std::deque<TimeStampInfo> m_CacheTimestamp;
    };

    // "ai.zelvo.webframe.IDataSource": every pull is forwarded to the provider on the calling thread.
    class AndroidPoseProviderProxy : public phone::JavaProxy, public IPoseProvider {
    public:
        explicit AndroidPoseProviderProxy(std::shared_ptr<IPoseProvider> poseProvider);

        std::int64_t getRecommendedTimeNanos() override { return PoseProvider->getRecommendedTimeNanos(); }
        std::array<float, 16> getHeadPose(std::int64_t nanos) override { return PoseProvider->getHeadPose(nanos); }
        std::array<float, 16> getEyePoseFromHead(std::int32_t eye) override { return PoseProvider->getEyePoseFromHead(eye); }
        std::array<float, 4> getEyeFov(std::int32_t eye) override { return PoseProvider->getEyeFov(eye); }
        std::vector<std::uint8_t> getControllerData() override { return PoseProvider->getControllerData(); }

        const std::shared_ptr<IPoseProvider> PoseProvider;
    };

    // "ai.zelvo.webframe.IWebEventListener": page events reach the listener on the calling Android
    // thread, except the page's start, which reaches it on the engine's main thread, and a finish
    // that comes while its start is still on the way there, which follows it. A listener that is
    // gone hears nothing.
    class NativeWebEventListener : public phone::JavaProxy {
    public:
        explicit NativeWebEventListener(std::weak_ptr<IWebEventListener> listener);

    private:
        std::weak_ptr<IWebEventListener> m_Listener;
        // Starts handed to the main thread and not yet heard there; shared with the handed steps.
        std::shared_ptr<std::atomic<int>> m_StartsOnTheirWay = std::make_shared<std::atomic<int>>(0);
    };

    explicit NativeZVWebView(phone::JavaObject nativeObject) : m_NativeObject(std::move(nativeObject)) {}

    const phone::JavaObject& NativeObject() const { return m_NativeObject; }

    void SetDataSource(std::shared_ptr<IPoseProvider> poseProvider);
    // Without a listener the container gets no event listener.
    void SetListeners(OnWebDrawEvent onDrawBegin, OnWebDrawEvent onDrawEnd, std::weak_ptr<IWebEventListener> webEventListener);
    // Errors are logged and raised again.
    void LoadURL(const std::string& url, bool isMobile);
    std::string GetUrl();
    std::string GetTitle();
    bool CanGoBack();
    bool CanGoForward();
    void GoBack();
    void GoForward();
    void SetZoom(std::int32_t zoom);
    std::int32_t GetZoom();
    void StartApp(const std::string& url);

    // The proxies handed over last, for the checks of their queues.
    const std::shared_ptr<AndroidDrawListenerProxy>& DrawListener() const { return m_DrawProxy; }

private:
    phone::JavaObject m_NativeObject;
    std::shared_ptr<AndroidDrawListenerProxy> m_DrawProxy;
};

}  // namespace dirudu
