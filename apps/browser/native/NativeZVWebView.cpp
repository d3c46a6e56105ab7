/*
 * Carries calls and events between C++ and a Java web view. Outgoing operations are calls on
 * m_NativeObject; callbacks come back through proxies that unpack the Java arguments and pass them
 * to draw hooks, a pose provider or a weakly held page listener. For drawing, onPreparePose queues
 * a time with its frame index and onDrawEnd later looks that time up. A page's start travels
 * through the main-thread queue, and a shared counter tells a finish whether it has to take the
 * same way.
 */
#include "apps/browser/native/NativeZVWebView.h"

#include "foundation/logging/ZVLogger.h"
#include "phone/JavaException.h"
#include "sdk/core/threading/MainThreadDispather.h"
#include "sdk/extensions/webbridge/WebViewCallbackArgs.h"

namespace dirudu {

namespace {

using webbridge::Arg;
using webbridge::Floats;
using webbridge::IntArg;
using webbridge::LongArg;

// A Java null reads as an empty string, so a page without a title still reaches the listener. A
// missing argument is not treated as null: it goes on to Arg like an argument of another kind.
std::string TextArg(const phone::JavaArgs& args, std::size_t index) {
    if (args.size() > index && args[index].IsNull()) return {};
    return Arg(args, index, phone::JavaKind::String).AsString();
}

}  // namespace

// ---------------------------------------------------------------------------------- draw listener

NativeZVWebView::AndroidDrawListenerProxy::AndroidDrawListenerProxy(OnWebDrawEvent begin, OnWebDrawEvent end)
    : onDrawBeginEvent(std::move(begin)), onDrawEndEvent(std::move(end)) {}

// Keeps at most MaxCacheCount entries by dropping the oldest before adding. With 10 queued, an
// eleventh pushes out the first, and a later onDrawEnd for that first time finds no index.
void NativeZVWebView::AndroidDrawListenerProxy::onPreparePose(std::int64_t nanos, std::int32_t index) {
    ZVLogger::Info("[VODodIvor] onPreparePose");
    if (m_CacheTimestamp.size() >= MaxCacheCount) m_CacheTimestamp.pop_front();
    m_CacheTimestamp.push_back({nanos, index});
}

void NativeZVWebView::AndroidDrawListenerProxy::onDrawBegin(std::int64_t nanos) {
    // No lookup is made at the beginning of a draw, so the frame argument is 0 here and carries no
    // index; the hook gets the real one at the end.
    if (onDrawBeginEvent) onDrawBeginEvent(nanos, 0);
}

// Takes entries from the front until the time matches, which also discards frames that were
// prepared earlier but never ended. With (100, 1), (200, 2), (300, 3) queued, an end at 200 drops
// the first, reports index 2 and leaves (300, 3). A time that is not queued empties the whole
// queue, logs the warning and does not call the hook.
void NativeZVWebView::AndroidDrawListenerProxy::onDrawEnd(std::int64_t nanos) {
    ZVLogger::Info("[VODodIvor] onDrawEnds");
    while (!m_CacheTimestamp.empty()) {
        const TimeStampInfo info = m_CacheTimestamp.front();
        m_CacheTimestamp.pop_front();
        if (info.timeStamp != nanos) continue;
        if (onDrawEndEvent) onDrawEndEvent(nanos, info.frameIndex);
        return;
    }
    ZVLogger::Warning("Can not find the frameIndex by time:" + std::to_string(nanos));
}

// Asks through Invoke, the proxy's own dispatch, and falls back to the interface name when the
// answer is not a string, so the log line in SetListeners has a text either way.
std::string NativeZVWebView::AndroidDrawListenerProxy::ToString() {
    phone::JavaValue text = Invoke("toString", {});
    return text.Kind() == phone::JavaKind::String ? text.AsString() : InterfaceName();
}

// ---------------------------------------------------------------------------------- data source

NativeZVWebView::AndroidPoseProviderProxy::AndroidPoseProviderProxy(std::shared_ptr<IPoseProvider> poseProvider)
    : JavaProxy("ai.zelvo.webframe.IDataSource"), PoseProvider(std::move(poseProvider)) {
    // The provider must not be null, since the getters go straight through it. Poses go back as 16
    // floats, a field of view as 4, and controller data as bytes.
    On("getRecommendedTimeNanos", [this](const phone::JavaArgs&) { return phone::JavaValue(getRecommendedTimeNanos()); });
    On("getHeadPose", [this](const phone::JavaArgs& args) { return Floats(getHeadPose(LongArg(args, 0))); });
    On("getEyePoseFromHead", [this](const phone::JavaArgs& args) { return Floats(getEyePoseFromHead(IntArg(args, 0))); });
    On("getEyeFov", [this](const phone::JavaArgs& args) { return Floats(getEyeFov(IntArg(args, 0))); });
    On("getControllerData", [this](const phone::JavaArgs&) { return phone::JavaValue(phone::JavaBytes(getControllerData())); });
}

// ---------------------------------------------------------------------------------- page events

NativeZVWebView::NativeWebEventListener::NativeWebEventListener(std::weak_ptr<IWebEventListener> listener)
    : JavaProxy("ai.zelvo.webframe.IWebEventListener"), m_Listener(std::move(listener)) {
    // Locks the listener anew for each event, which keeps it alive until the call returns even if
    // its owner lets go meanwhile. Java gets the same empty value whether or not a listener was
    // there.
    auto forward = [this](auto call) {
        if (std::shared_ptr<IWebEventListener> listener = m_Listener.lock()) call(*listener);
        return phone::JavaValue();
    };
    On("onImmersiveSessionStart", [forward](const phone::JavaArgs&) {
        return forward([](IWebEventListener& l) { l.OnImmersiveSessionStart(); });
    });
    On("onImmersiveSessionEnd", [forward](const phone::JavaArgs&) {
        return forward([](IWebEventListener& l) { l.OnImmersiveSessionEnd(); });
    });
    On("onReceivedTitle", [forward](const phone::JavaArgs& args) {
        return forward([url = TextArg(args, 0), title = TextArg(args, 1)](IWebEventListener& l) { l.OnReceivedTitle(url, title); });
    });
    On("onReceivedIcon", [forward](const phone::JavaArgs& args) {
        const std::string url = TextArg(args, 0);
        phone::JavaObject icon(Arg(args, 1, phone::JavaKind::Object).AsRef());
        // Capturing by reference works because forward runs the lambda before it returns; the
        // steps queued for the main thread below have to own their copies instead.
        return forward([&](IWebEventListener& l) { l.OnReceivedIcon(url, icon); });
    });
    On("onPageStarted", [this](const phone::JavaArgs& args) {
        // Raised before the step is queued, so a finish that arrives right after this callback
        // already sees the start as pending.
        m_StartsOnTheirWay->fetch_add(1);
        // Captures the weak listener and the counter by value, not the proxy, so the step does not
        // depend on the proxy still being there when it runs.
        MainThreadDispather::QueueOnMainThread([listener = m_Listener, starts = m_StartsOnTheirWay, url = TextArg(args, 0)] {
            if (std::shared_ptr<IWebEventListener> l = listener.lock()) l->OnPageStarted(url);
            // Lowered only after the listener has heard the start: a finish that comes during
            // OnPageStarted is still queued behind it. It is lowered for a listener that is gone
            // too, otherwise later finishes would keep taking the queue.
            starts->fetch_sub(1);
        });
        return phone::JavaValue();
    });
    // A finish that comes while its start is still on the way to the main thread follows it
    // there: heard first, it would leave the page's progress bar shown over the loaded page.
    On("onPageFinished", [this, forward](const phone::JavaArgs& args) {
        std::string url = TextArg(args, 0);
        // With the counter at 0 the finish is delivered here, on the calling thread. With one
        // start pending the counter is 1 and the finish is queued after it, which relies on the
        // main-thread queue keeping its order.
        if (m_StartsOnTheirWay->load() == 0) return forward([&url](IWebEventListener& l) { l.OnPageFinished(url); });
        MainThreadDispather::QueueOnMainThread([listener = m_Listener, url = std::move(url)] {
            if (std::shared_ptr<IWebEventListener> l = listener.lock()) l->OnPageFinished(url);
        });
        return phone::JavaValue();
    });
    On("onProgressChanged", [forward](const phone::JavaArgs& args) {
        return forward([url = TextArg(args, 0), progress = IntArg(args, 1)](IWebEventListener& l) {
            l.OnProgressChanged(url, progress);
        });
    });
    On("onPaymentRequest", [forward](const phone::JavaArgs& args) {
        const std::string url = TextArg(args, 0);
        ZVLogger::Info("[xrwebview] onPaymentRequest:................................. url = {0}", url);
        return forward([&](IWebEventListener& l) { l.OnPaymentRequest(url); });
    });
}

// ---------------------------------------------------------------------------------- web view

void NativeZVWebView::SetDataSource(std::shared_ptr<IPoseProvider> poseProvider) {
    // No reference to this proxy is kept here, unlike the draw listener, which stays in
    // m_DrawProxy.
    m_NativeObject.Call("setDataSource", phone::JavaValue(std::make_shared<AndroidPoseProviderProxy>(std::move(poseProvider))));
}

void NativeZVWebView::SetListeners(OnWebDrawEvent onDrawBegin, OnWebDrawEvent onDrawEnd,
                                   std::weak_ptr<IWebEventListener> webEventListener) {
    // Each call makes a new proxy with an empty queue, so frame times announced to the previous
    // one are not carried over.
    m_DrawProxy = std::make_shared<AndroidDrawListenerProxy>(std::move(onDrawBegin), std::move(onDrawEnd));
    phone::JavaValue events;
    // Tested once, at registration. A listener that dies later is caught by the lock in the
    // proxy's forward.
    if (!webEventListener.expired()) events = phone::JavaValue(std::make_shared<NativeWebEventListener>(std::move(webEventListener)));
    ZVLogger::Info("[VODodIvor] ZVWebView setListeners: " + m_DrawProxy->ToString());
    m_NativeObject.CallWith("setListeners", {phone::JavaValue(m_DrawProxy), events}, {phone::JavaKind::Void, {}});
}

void NativeZVWebView::LoadURL(const std::string& url, bool isMobile) {
    try {
        m_NativeObject.Call("loadUrl", url, isMobile);
    } catch (const std::exception& e) {
        ZVLogger::Error("[ZVWebView] LoadURL error:" + std::string(e.what()));
        // The bare throw passes on the same exception, so a caller can still catch it by its own
        // type.
        throw;
    }
}

std::string NativeZVWebView::GetUrl() { return m_NativeObject.Call<std::string>("getUrl"); }

std::string NativeZVWebView::GetTitle() { return m_NativeObject.Call<std::string>("getTitle"); }

bool NativeZVWebView::CanGoBack() { return m_NativeObject.Call<bool>("canGoBack"); }

bool NativeZVWebView::CanGoForward() { return m_NativeObject.Call<bool>("canGoForward"); }

void NativeZVWebView::GoBack() {
    // Asks the web view first, so with no page to go back to this does nothing; GoForward works
    // the same way.
    if (CanGoBack()) m_NativeObject.Call("goBack");
}

void NativeZVWebView::GoForward() {
    if (CanGoForward()) m_NativeObject.Call("goForward");
}

void NativeZVWebView::SetZoom(std::int32_t zoom) { m_NativeObject.Call("setZoom", zoom); }

std::int32_t NativeZVWebView::GetZoom() { return m_NativeObject.Call<std::int32_t>("getZoom"); }

void NativeZVWebView::StartApp(const std::string& url) {
    ZVLogger::Info("[VODodIvor] StartApp:......................................... {0}", url);
    m_NativeObject.Call("startApp", url);
}

}  // namespace dirudu
