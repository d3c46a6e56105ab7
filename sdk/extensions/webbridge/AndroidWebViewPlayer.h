#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/math/Vector2.h"
#include "phone/JavaObject.h"
#include "phone/JavaProxy.h"
#include "sdk/extensions/webbridge/DrawListenerProxy.h"
#include "sdk/extensions/webbridge/IPoseProvider.h"

namespace dirudu {

// An activity's web view on the Android side ("ai.zelvo.webframe.ZVWebView"), drawing into the
// surface of a compositor layer: each operation is one call on it. Its listener objects are called
// on the web view's own threads.
class AndroidWebViewPlayer {
public:
    using DrawHandler = std::function<void(std::int64_t nanos, std::int32_t frameIndex)>;
    using SessionHandler = std::function<void()>;

    // "ai.zelvo.webframe.IDrawListener": pairs each drawn frame's time with the index the web view
    // announced for it. Announcements and draw ends may come from different threads: the queue is
    // locked, and the handlers run outside the lock.
    class DrawListener : public webbridge::DrawListenerProxy<DrawListener> {
    public:
        static constexpr std::size_t MaxCacheCount = 10;

        DrawListener(DrawHandler onDrawBegin, DrawHandler onDrawEnd);

        void onPreparePose(std::int64_t nanos, std::int32_t index);
        void onDrawBegin(std::int64_t nanos);
        void onDrawEnd(std::int64_t nanos);
        std::size_t QueuedCount() const;

    private:
        struct FrameInfo {
            std::int64_t nanos = 0;
            std::int32_t index = 0;
        };
        const DrawHandler m_OnDrawBegin;
        const DrawHandler m_OnDrawEnd;
        mutable std::mutex m_Lock;
        std::deque<FrameInfo> m_Frames;
    };

    // "ai.zelvo.webframe.IDataSource": every pull goes to the provider on the calling thread.
    class DataSource : public phone::JavaProxy {
    public:
        explicit DataSource(std::shared_ptr<IPoseProvider> provider);

    private:
        const std::shared_ptr<IPoseProvider> m_Provider;
    };

    // "ai.zelvo.webframe.IWebEventListener": the start and end of the page's immersive session.
    class WebEventListener : public phone::JavaProxy {
    public:
        WebEventListener(SessionHandler onImmersiveStart, SessionHandler onImmersiveEnd);
    };

    // Builds the listeners, puts the web view on the surface (not as an overlay), hands it the data
    // source and the listeners and shows it. Errors are logged and raised again.
    void Initialize(std::uint64_t surface, std::shared_ptr<IPoseProvider> poseProvider, DrawHandler onDrawBegin,
                    DrawHandler onDrawEnd, SessionHandler onImmersiveStart, SessionHandler onImmersiveEnd);
    // "setOverlaySurface" or "setDefaultSurface" with the surface behind the handle.
    void SetSurface(std::uint64_t surface, bool useOverlay);
    void LoadURL(const std::string& url);
    void UpdateTouchState(const engine::Vector2& point, std::int64_t timestamp, bool touching);
    void Close();

    const std::shared_ptr<DrawListener>& Listener() const { return m_DrawListener; }

private:
    phone::JavaObject& WebView();

    phone::JavaObject m_Activity;
    phone::JavaObject m_WebView;
    std::shared_ptr<DrawListener> m_DrawListener;
    std::shared_ptr<DataSource> m_DataSource;
    std::shared_ptr<WebEventListener> m_EventListener;
};

}  // namespace dirudu
