/*
 * Ties a media player's life to that of an overlay's surface. LoadVideoItem clears away the old
 * pair, clones a new overlay and switches it on; the overlay's event then leads to
 * InitVideoSurface, which makes the player for that surface. Pausing and destruction act on the
 * player only if it got that far.
 */
#include "devtools/sdk_samples/overlay/OverlayVideoPlayerExample.h"

#include <cstdint>

#include "devtools/sdk_samples/overlay/AndroidVideoPlayer.h"
#include "devtools/sdk_samples/overlay/OverlaySampleSettings.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/extensions/compositor/ZVOverlay.h"

namespace dirudu {

// Both addresses are fixed here; later changes to the settings reach only examples made
// afterwards.
OverlayVideoPlayerExample::OverlayVideoPlayerExample()
    : videoUri_drm(OverlaySampleSettings::VideoUriDrm()), videoUri_normal(OverlaySampleSettings::VideoUriNormal()) {}

void OverlayVideoPlayerExample::Start() { LoadVideoItem(useDRMSource); }

void OverlayVideoPlayerExample::LoadVideoItem(bool usedrm) {
    if (m_Current) {
        if (m_VideoPlayer) m_VideoPlayer->Release();
        // InitVideoSurface does nothing while a player is held, so the old one must be dropped or
        // the new overlay would stay without video.
        m_VideoPlayer.reset();
        // The layer goes before its object: the object's own teardown then finds nothing left.
        m_Current->externalSurfaceObjectCreated -=
            ZVOverlay::ExternalSurfaceObjectCreated::Handler(this, &OverlayVideoPlayerExample::InitVideoSurface);
        m_Current->Destroy();
        ZVDebugger::Info("[OverlayVideoPlayerExample] OnLayerDestroied.");
        engine::Object::Destroy(m_Current->sceneObject());
        // Cleared before the new clone is tried, so a failed load leaves no reference to the
        // destroyed overlay.
        m_Current = nullptr;
    }
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(videoOverlayPrefab, transform());
    engine::Ref<ZVOverlay> overlay = object ? object->GetComponent<ZVOverlay>() : nullptr;
    if (!overlay) {
        ZVDebugger::Error("[OverlayVideoPlayerExample] no overlay in " + videoOverlayPrefab);
        if (object) engine::Object::Destroy(object);
        return;
    }
    m_Current = overlay;
    object->SetName(std::string("Overlay-") + (usedrm ? "drm" : "normal"));
    overlay->isProtectedContent = usedrm;
    // Subscribed before the object is switched on, so that the surface event can't be missed.
    overlay->externalSurfaceObjectCreated +=
        ZVOverlay::ExternalSurfaceObjectCreated::Handler(this, &OverlayVideoPlayerExample::InitVideoSurface);
    // InitVideoSurface picks the address by this flag, so it is set before activation too. A
    // failed load returns earlier and leaves it unchanged.
    useDRMSource = usedrm;
    object->SetActive(true);
}

void OverlayVideoPlayerExample::InitVideoSurface() {
    ZVDebugger::Info("[OverlayVideoPlayerExample] OnLayerCreated.");
    // 0 stands for no surface, whether the overlay is gone or has none to give.
    const std::uint64_t surface = m_Current ? m_Current->GetSurfaceId() : 0;
    if (surface == 0) {
        ZVDebugger::Error("[OverlayVideoPlayerExample] InitVideoSurface faild...");
        return;
    }
    // A repeated event keeps the player already made.
    if (m_VideoPlayer) return;
    m_VideoPlayer = std::make_shared<AndroidVideoPlayer>();
    m_VideoPlayer->InitWithMediaPlayer(surface, useDRMSource ? videoUri_drm : videoUri_normal, useDRMSource);
}

void OverlayVideoPlayerExample::OnApplicationPause(bool paused) {
    // Until the surface has arrived there is no player to pause or resume.
    if (!m_VideoPlayer) return;
    if (paused)
        m_VideoPlayer->Pause();
    else
        m_VideoPlayer->Play();
}

void OverlayVideoPlayerExample::OnDestroy() {
    if (!m_VideoPlayer) return;
    // The player is stopped and released before the overlay object that owns its surface is
    // destroyed.
    m_VideoPlayer->Pause();
    m_VideoPlayer->Release();
    m_VideoPlayer.reset();
    if (m_Current) engine::Object::Destroy(m_Current->sceneObject());
}

}  // namespace dirudu
