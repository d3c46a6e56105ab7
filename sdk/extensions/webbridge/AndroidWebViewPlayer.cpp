/*
 * Drives the Android web view through Java calls and turns its callbacks into C++ handlers.
 * Initialize makes the listener objects first, then hands over the surface, the data source and
 * the listeners, and shows the view last; the Java object itself is made on first use by
 * WebView(). An announced frame waits in the draw listener's queue until its draw end arrives with
 * the same time, and that queue is shared between threads under its own lock.
 */
#include "sdk/extensions/webbridge/AndroidWebViewPlayer.h"

#include <exception>

#include "foundation/android/natives/NativeActivity.h"
#include "foundation/android/natives/NativeSurface.h"
#include "phone/JavaVM.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/extensions/webbridge/WebViewCallbackArgs.h"

namespace dirudu {

namespace {

constexpr const char* kWebViewClass = "ai.zelvo.webframe.ZVWebView";

using webbridge::Floats;
using webbridge::IntArg;
using webbridge::LongArg;

// Logs the failure with its text and raises it again.
template <class Call>
void Logged(const char* prefix, Call&& call) {
    // Only exceptions derived from std::exception are logged; others pass through without a line.
    // The bare throw keeps the original exception and its type for the caller.
    try {
        call();
    } catch (const std::exception& e) {
        ZVDebugger::Error(std::string(prefix) + e.what());
        throw;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------- draw listener

AndroidWebViewPlayer::DrawListener::DrawListener(DrawHandler begin, DrawHandler end)
    : m_OnDrawBegin(std::move(begin)), m_OnDrawEnd(std::move(end)) {}

void AndroidWebViewPlayer::DrawListener::onPreparePose(std::int64_t nanos, std::int32_t index) {
    std::lock_guard lock(m_Lock);
    // Room is made before the push, so the queue never holds more than MaxCacheCount entries: with
    // 10 waiting, the eleventh announcement drops the oldest.
    if (m_Frames.size() >= MaxCacheCount) m_Frames.pop_front();
    m_Frames.push_back({nanos, index});
}

void AndroidWebViewPlayer::DrawListener::onDrawBegin(std::int64_t nanos) {
    // The index is not looked up here, so the handler gets 0 and the announcement stays queued for
    // onDrawEnd.
    if (m_OnDrawBegin) m_OnDrawBegin(nanos, 0);
}

void AndroidWebViewPlayer::DrawListener::onDrawEnd(std::int64_t nanos) {
    std::int32_t index = 0;
    bool found = false;
    {
        std::lock_guard lock(m_Lock);
        // Entries ahead of the match are dropped, as their frames were passed over. With (100, 1),
        // (200, 2), (300, 3) queued, an end at 200 discards the first, reports index 2 and leaves
        // the third. A time that was not announced empties the queue and ends in the warning.
        while (!m_Frames.empty() && !found) {
            const FrameInfo frame = m_Frames.front();
            m_Frames.pop_front();
            found = frame.nanos == nanos;
            index = frame.index;
        }
    }
    if (!found) {
        ZVDebugger::Warning("Can not find the frameIndex by time:" + std::to_string(nanos));
        return;
    }
    if (m_OnDrawEnd) m_OnDrawEnd(nanos, index);
}

std::size_t AndroidWebViewPlayer::DrawListener::QueuedCount() const {
    std::lock_guard lock(m_Lock);
    return m_Frames.size();
}

// ---------------------------------------------------------------------------------- data source

AndroidWebViewPlayer::DataSource::DataSource(std::shared_ptr<IPoseProvider> provider)
    : JavaProxy("ai.zelvo.webframe.IDataSource"), m_Provider(std::move(provider)) {
    // The provider must not be null: the handlers use it without a check. They capture this, so
    // they rely on the data source outliving its calls.
    On("getRecommendedTimeNanos", [this](const phone::JavaArgs&) { return phone::JavaValue(m_Provider->getRecommendedTimeNanos()); });
    On("getHeadPose", [this](const phone::JavaArgs& args) { return Floats(m_Provider->getHeadPose(LongArg(args, 0))); });
    On("getEyePoseFromHead", [this](const phone::JavaArgs& args) { return Floats(m_Provider->getEyePoseFromHead(IntArg(args, 0))); });
    On("getEyeFov", [this](const phone::JavaArgs& args) { return Floats(m_Provider->getEyeFov(IntArg(args, 0))); });
    On("getControllerData", [this](const phone::JavaArgs&) { return phone::JavaValue(phone::JavaBytes(m_Provider->getControllerData())); });
}

// ---------------------------------------------------------------------------------- page events

AndroidWebViewPlayer::WebEventListener::WebEventListener(SessionHandler onImmersiveStart, SessionHandler onImmersiveEnd)
    : JavaProxy("ai.zelvo.webframe.IWebEventListener") {
    // The handlers are moved into the lambdas, which own them from then on. An empty one is
    // allowed and its event is then ignored.
    On("onImmersiveSessionStart", [start = std::move(onImmersiveStart)](const phone::JavaArgs&) {
        if (start) start();
        return phone::JavaValue();
    });
    On("onImmersiveSessionEnd", [end = std::move(onImmersiveEnd)](const phone::JavaArgs&) {
        if (end) end();
        return phone::JavaValue();
    });
    // The page's other reports are the browser windows' business; this view takes them silently.
    for (const char* report :
         {"onPageStarted", "onPageFinished", "onProgressChanged", "onReceivedTitle", "onReceivedIcon", "onPaymentRequest"})
        On(report, [](const phone::JavaArgs&) { return phone::JavaValue(); });
}

// ---------------------------------------------------------------------------------- player

phone::JavaObject& AndroidWebViewPlayer::WebView() {
    if (!m_Activity) m_Activity = NativeActivity::CurrentActivity();
    // Made once and reused; the activity is fetched before it because the constructor takes it.
    if (!m_WebView) m_WebView = phone::JavaObject::New(kWebViewClass, m_Activity);
    return m_WebView;
}

void AndroidWebViewPlayer::Initialize(std::uint64_t surface, std::shared_ptr<IPoseProvider> poseProvider,
                                      DrawHandler onDrawBegin, DrawHandler onDrawEnd, SessionHandler onImmersiveStart,
                                      SessionHandler onImmersiveEnd) {
    Logged("[AndroidWebViewPlayer] Init error:", [&] {
        phone::JavaVM::AttachCurrentThread();
        m_DrawListener = std::make_shared<DrawListener>(std::move(onDrawBegin), std::move(onDrawEnd));
        m_DataSource = std::make_shared<DataSource>(std::move(poseProvider));
        m_EventListener = std::make_shared<WebEventListener>(std::move(onImmersiveStart), std::move(onImmersiveEnd));
        // The surface, data source and listeners are in place before show, so the first frame
        // already has somewhere to go and its callbacks are heard.
        SetSurface(surface, false);
        WebView().Call("setDataSource", phone::JavaValue(m_DataSource));
        WebView().CallWith("setListeners", {phone::JavaValue(m_DrawListener), phone::JavaValue(m_EventListener)},
                           {phone::JavaKind::Void, {}});
        WebView().Call<bool>("show");
    });
}

void AndroidWebViewPlayer::SetSurface(std::uint64_t surface, bool useOverlay) {
    // Attaches for itself, since it is also called outside Initialize, when an overlay is
    // switched. A failure there reaches the caller without a log line; within Initialize it is
    // logged as an init error.
    phone::JavaVM::AttachCurrentThread();
    NativeSurface::Call(WebView(), useOverlay ? "setOverlaySurface" : "setDefaultSurface", surface);
}

void AndroidWebViewPlayer::LoadURL(const std::string& url) {
    Logged("[AndroidWebViewPlayer] LoadURL error:", [&] { WebView().Call("loadUrl", url); });
}

void AndroidWebViewPlayer::UpdateTouchState(const engine::Vector2& point, std::int64_t timestamp, bool touching) {
    // The point goes on unscaled, and the touch flag as the integer 1 or 0. Errors are not logged
    // here, only raised.
    WebView().Call("TouchEvent", point.x, point.y, timestamp, static_cast<std::int32_t>(touching ? 1 : 0));
}

void AndroidWebViewPlayer::Close() {
    Logged("[AndroidWebViewPlayer] Close error:", [&] { WebView().Call("close"); });
}

}  // namespace dirudu
