#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "sdk/extensions/webbridge/InteractiveScreen.h"

namespace dirudu {

class AndroidWebViewPlayer;
class ZVDataSourceProvider;
class ZVInteractiveItem;
class ZVOverlay;

// A page of an activity's web view on an external-surface overlay: flat 1920 x 1080, and side by
// side 3840 x 1080 (left half to the left eye) while the page is immersive, the overlay being made
// anew at each switch. Every frame the web view draws is submitted with the head pose it was
// drawn for. Main thread, except the draw-end step, which runs on the web view's thread.
class WebOverlayItem : public engine::Behaviour {
public:
    enum class WebState { Normal = 0, XRMode = 1 };

    static constexpr int DefaultLayerWidth = 1920;
    static constexpr int DefaultLayerHeight = 1080;

    // Set by the scene.
    engine::Ref<ZVOverlay> m_WebOverlay;
    engine::Ref<ZVInteractiveItem> m_CloseBtn;
    engine::Ref<InteractiveScreen> m_InteractiveScreen;
    std::string URL;

    engine::Event<> OnClose;

    // The player's close, then the item's object goes and OnClose is raised.
    void Close();
    // The state's attributes applied to the present overlay.
    void Reset(WebState state);

    bool IsInSwitchingMode() const { return m_Draw->switching.load(); }
    const std::shared_ptr<AndroidWebViewPlayer>& Player() const { return m_WebViewPlayer; }
    const std::shared_ptr<ZVDataSourceProvider>& SourceProvider() const { return m_SourceProvider; }

    static const char* Name(WebState state);
    // False, changing nothing, for a state of no kind.
    static bool ApplyOverlayAttributes(ZVOverlay& overlay, WebState state);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    // What the web view's thread reaches at each drawn frame; it outlives the item while that thread
    // holds it. It holds no Ref (the engine's objects are the main thread's): the main thread copies
    // the overlay's layer (under the lock) and the session renderer's stop into it each frame.
    struct DrawLink {
        std::mutex lock;
        std::optional<std::int32_t> overlayLayer;  // the overlay's compositor layer, when there is an overlay
        std::shared_ptr<ZVDataSourceProvider> provider;
        std::atomic<bool> switching{false};
        std::atomic<bool> rendererStopped{false};
    };

    void InitWebSurface();
    static void OnDrawEnd(DrawLink& link, std::int64_t nanos, std::int32_t frameIndex);
    engine::Routine SwitchWebSurface(WebState state);
    void SetOverlay(const engine::Ref<ZVOverlay>& overlay);
    void CopyRendererState();
    void OnTouch(const InteractiveScreen::TouchState& state);

    std::shared_ptr<DrawLink> m_Draw = std::make_shared<DrawLink>();
    std::shared_ptr<AndroidWebViewPlayer> m_WebViewPlayer;
    std::shared_ptr<ZVDataSourceProvider> m_SourceProvider;
    engine::Ref<engine::SceneObject> m_OverlayObj;
    engine::Ref<ZVOverlay> m_SubscribedOverlay;
    engine::EventToken m_TouchToken = 0;
    engine::EventToken m_CloseToken = 0;
};

}  // namespace dirudu
