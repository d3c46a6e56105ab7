/*
 * Shows a web page on a compositor overlay and swaps the overlay when the page enters or leaves
 * its immersive session. The overlay's surface event leads to InitWebSurface, which builds the
 * player and loads the page; from then on each draw end submits a frame from the web view's
 * thread. Session events are queued to the main thread, where SwitchWebSurface replaces the
 * overlay. The threads meet in m_Draw: its lock guards the layer id and the pose provider, while
 * the switching and rendererStopped flags are read without it.
 */
#include "sdk/extensions/webbridge/WebOverlayItem.h"

#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/math/Pose.h"
#include "engine/math/Rect.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/math/ConversionUtility.h"
#include "sdk/core/session/ISessionRenderer.h"
#include "sdk/core/threading/AsyncTask.h"
#include "sdk/core/threading/MainThreadDispather.h"
#include "sdk/extensions/compositor/ZVOverlay.h"
#include "sdk/extensions/compositor/ZVSwapChainManager.h"
#include "sdk/extensions/samples/ZVInteractiveItem.h"
#include "sdk/extensions/webbridge/AndroidWebViewPlayer.h"
#include "sdk/extensions/webbridge/ZVDataSourceProvider.h"

namespace dirudu {

const char* WebOverlayItem::Name(WebState state) {
    switch (state) {
        case WebState::Normal: return "Normal";
        case WebState::XRMode: return "XRMode";
    }
    return "Unknown";
}

bool WebOverlayItem::ApplyOverlayAttributes(ZVOverlay& overlay, WebState state) {
    switch (state) {
        case WebState::XRMode:
            // Both eyes share one surface of double width, side by side. If DefaultLayerWidth were
            // 1000, the surface would be 2000 wide, with the first rect covering 0 to 1000 and the
            // second 1000 to 2000.
            overlay.externalSurfaceWidth = 2 * DefaultLayerWidth;
            overlay.externalSurfaceHeight = DefaultLayerHeight;
            overlay.isExternalSurface = true;
            overlay.is3DLayer = true;
            overlay.sourceUVRect[0] = engine::Rect(0, 0, 0.5f, 1);
            overlay.sourceUVRect[1] = engine::Rect(0.5f, 0, 0.5f, 1);
            break;
        case WebState::Normal:
            overlay.externalSurfaceWidth = DefaultLayerWidth;
            overlay.externalSurfaceHeight = DefaultLayerHeight;
            overlay.isExternalSurface = true;
            overlay.is3DLayer = false;
            overlay.sourceUVRect[0] = engine::Rect(0, 0, 1, 1);
            overlay.sourceUVRect[1] = engine::Rect(0, 0, 1, 1);
            break;
        // An unknown state leaves the overlay untouched and unapplied.
        default: return false;
    }
    overlay.Apply();
    return true;
}

void WebOverlayItem::OnEnable() {
    // The scene object is kept because SwitchWebSurface destroys the overlay component and needs
    // the object to add the next one.
    if (m_WebOverlay) m_OverlayObj = m_WebOverlay->sceneObject();
    SetOverlay(m_WebOverlay);
    // Remembered apart from m_WebOverlay, which a switch replaces: OnDisable must take the handler
    // off the overlay that got it.
    m_SubscribedOverlay = m_WebOverlay;
    if (m_SubscribedOverlay)
        m_SubscribedOverlay->externalSurfaceObjectCreated += ZVOverlay::ExternalSurfaceObjectCreated::Handler(
            this, &WebOverlayItem::InitWebSurface);
    if (m_InteractiveScreen)
        m_TouchToken = m_InteractiveScreen->onUpdateTouchState.Subscribe(
            [this](InteractiveScreen::TouchState state) { OnTouch(state); });
    if (m_CloseBtn) m_CloseToken = m_CloseBtn->onPointerClick.Subscribe([this] { Close(); });
}

void WebOverlayItem::OnDisable() {
    if (m_SubscribedOverlay)
        m_SubscribedOverlay->externalSurfaceObjectCreated -= ZVOverlay::ExternalSurfaceObjectCreated::Handler(
            this, &WebOverlayItem::InitWebSurface);
    m_SubscribedOverlay = nullptr;
    if (m_InteractiveScreen && m_TouchToken) m_InteractiveScreen->onUpdateTouchState.Unsubscribe(m_TouchToken);
    if (m_CloseBtn && m_CloseToken) m_CloseBtn->onPointerClick.Unsubscribe(m_CloseToken);
    // Zero means not subscribed, so a second OnDisable does not unsubscribe again.
    m_TouchToken = m_CloseToken = 0;
}

void WebOverlayItem::SetOverlay(const engine::Ref<ZVOverlay>& overlay) {
    std::lock_guard lock(m_Draw->lock);
    // Only the layer id is copied, so the drawing thread need not touch the overlay object. With
    // no value, OnDrawEnd submits nothing.
    m_Draw->overlayLayer = overlay ? std::optional<std::int32_t>(overlay->LayerId()) : std::nullopt;
}

void WebOverlayItem::CopyRendererState() {
    ISessionRenderer* renderer = ZVSessionManager::Instance().ZVRenderer();
    // Without a renderer the state counts as not stopped.
    m_Draw->rendererStopped = renderer && !renderer->IsRunning();
}

// The overlay's layer is made after the overlay, and the renderer may stop: both are copied anew.
void WebOverlayItem::Update() {
    // During a switch the layer belongs to SwitchWebSurface; the first Update after it copies the
    // id again.
    if (!m_Draw->switching.load()) SetOverlay(m_WebOverlay);
    CopyRendererState();
}

// OnDrawEnd submits under the same lock, so a frame on its way is finished before the layer is
// cleared, and later ones find none.
void WebOverlayItem::OnDestroy() { SetOverlay(nullptr); }

void WebOverlayItem::InitWebSurface() {
    ZVDebugger::Info("[OverlayWebViewExample] OnLayerCreated.");
    const std::uint64_t surface = m_WebOverlay ? m_WebOverlay->GetSurfaceId() : 0;
    if (surface == 0) {
        ZVDebugger::Error("[OverlayWebViewExample] Init videosurface failed!");
        return;
    }
    // The player is built once. For a later overlay, SwitchWebSurface hands the new surface to the
    // existing player itself.
    if (m_WebViewPlayer) return;
    m_WebViewPlayer = std::make_shared<AndroidWebViewPlayer>();
    m_SourceProvider = std::make_shared<ZVDataSourceProvider>();
    {
        // The provider, layer and renderer state are published before Initialize shows the web
        // view, because draw ends may arrive from then on.
        std::lock_guard lock(m_Draw->lock);
        m_Draw->provider = m_SourceProvider;
    }
    SetOverlay(m_WebOverlay);
    CopyRendererState();
    // Made here, on the main thread; the web view's threads only copy it into the steps they queue.
    const engine::Ref<WebOverlayItem> self(this);
    m_WebViewPlayer->Initialize(
        surface, m_SourceProvider, [](std::int64_t, std::int32_t) {},
        [link = m_Draw](std::int64_t nanos, std::int32_t frameIndex) { OnDrawEnd(*link, nanos, frameIndex); },
        [self] {
            ZVDebugger::Info("[OverlayWebViewExample] OnImmersiveStart");
            // The switch destroys and adds components, so it runs on the main thread. The item is
            // tested when the step runs, not when it is queued, as it may be gone by then.
            MainThreadDispather::QueueOnMainThread([self] {
                if (self) self->StartCoroutine(self->SwitchWebSurface(WebState::XRMode));
            });
        },
        [self] {
            ZVDebugger::Info("[WebOverlay] OnImmersiveEnd");
            MainThreadDispather::QueueOnMainThread([self] {
                if (self) self->StartCoroutine(self->SwitchWebSurface(WebState::Normal));
            });
        });
    m_WebViewPlayer->LoadURL(URL);
}

// The web view's thread: the frame goes to the compositor with the pose it was drawn with.
void WebOverlayItem::OnDrawEnd(DrawLink& link, std::int64_t nanos, std::int32_t frameIndex) {
    if (link.switching.load() || link.rendererStopped.load()) return;
    engine::Pose pose = engine::Pose::identity;
    std::shared_ptr<ZVDataSourceProvider> provider;
    {
        // The shared pointer is copied so that the pose lookup runs without the lock while the
        // provider stays alive.
        std::lock_guard lock(link.lock);
        provider = link.provider;
    }
    if (!provider || !provider->GetCachePoseByTime(nanos, pose)) {
        // The cached pose comes first, then the head pose for that time; if both fail, identity
        // replaces whatever the lookups left in pose.
        if (!ZVFrame::GetHeadPoseByTime(pose, static_cast<std::uint64_t>(nanos))) pose = engine::Pose::identity;
    }
    NativeMat4f matrix;
    sdk::ConversionUtility::EnginePoseToApiPose(pose, matrix);
    // Held through the submission, so the layer cannot be withdrawn between the test and the call.
    // A frame that passed the switching test just before a switch either completes before the old
    // overlay is destroyed or finds no layer.
    std::lock_guard lock(link.lock);
    if (link.overlayLayer) ZVSwapChainManager::Instance().UpdateExternalSurface(*link.overlayLayer, matrix, nanos, frameIndex);
}

engine::Routine WebOverlayItem::SwitchWebSurface(WebState state) {
    ZVDebugger::Info(std::string("[WebOverlay] Start switch web surface:") + Name(state));
    // Set before the old overlay goes, so new draw ends are dropped until the player has the new
    // surface.
    m_Draw->switching = true;
    {
        std::lock_guard lock(m_Draw->lock);
        if (m_WebOverlay) engine::Object::DestroyImmediate(m_WebOverlay);
        m_Draw->overlayLayer.reset();
    }
    ZVDebugger::Info("[WebOverlay] Create Overlay ByMode...");
    m_WebOverlay = m_OverlayObj->AddComponent<ZVOverlay>();
    ApplyOverlayAttributes(*m_WebOverlay, state);
    SetOverlay(m_WebOverlay);

    std::function<void(std::uint64_t)> complete;
    std::shared_ptr<AsyncTask<std::uint64_t>> created = AsyncTask<std::uint64_t>::Create(complete);
    const engine::Ref<ZVOverlay> overlay = m_WebOverlay;
    // The new overlay lacks the InitWebSurface handler that OnEnable attached to the first, so
    // this one reports its surface. It completes the task with the surface id, or 0 if the overlay
    // is gone, and the coroutine goes on from there.
    overlay->externalSurfaceObjectCreated += [complete, overlay] { complete(overlay ? overlay->GetSurfaceId() : 0); };
    co_await created->WaitForCompletion();

    if (m_WebViewPlayer)
        m_WebViewPlayer->SetSurface(created->Result(), true);
    else
        InitWebSurface();
    m_Draw->switching = false;
    ZVDebugger::Info(std::string("[WebOverlay] End switch web surface:") + Name(state));
}

void WebOverlayItem::Reset(WebState state) {
    if (!m_WebOverlay) return;
    ZVDebugger::Info("[WebOverlay] Reset Overlay ByMode...");
    // Changes the present overlay in place, without the new surface and the wait of a switch.
    ApplyOverlayAttributes(*m_WebOverlay, state);
}

void WebOverlayItem::Close() {
    // The player raises its close errors again, so after a failure the scene object is not
    // destroyed and OnClose is not invoked.
    if (m_WebViewPlayer) m_WebViewPlayer->Close();
    engine::Object::Destroy(sceneObject());
    OnClose.Invoke();
}

void WebOverlayItem::OnTouch(const InteractiveScreen::TouchState& state) {
    // Touches that come before the player exists are dropped.
    if (m_WebViewPlayer) m_WebViewPlayer->UpdateTouchState(state.touchPoint, state.timeStamp, state.isTouching);
}

}  // namespace dirudu
