/*
 * Builds the compositor overlay of a stereo page and passes frame updates to it. Init only stores
 * the page size, so it has to come before CoCreateSurface, which makes the overlay and waits for
 * its surface. The overlay reference lives in a shared Link, whose lock lets the drawing thread
 * deliver frames while the main thread replaces or destroys the overlay.
 */
#include "apps/browser/native/WebViewScreen3D.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/math/Rect.h"
#include "foundation/logging/ZVLogger.h"
#include "sdk/extensions/compositor/ZVOverlay.h"

namespace dirudu {

void WebViewScreen3D::Init(int surfaceWidth, int surfaceHeight) {
    m_SurfaceWidth = surfaceWidth;
    m_SurfaceHeight = surfaceHeight;
}

engine::Routine WebViewScreen3D::CoCreateSurface() {
    DestroySurface();
    // Shared with the callback, so the flag still exists if the event comes after the routine has
    // gone.
    auto waiting = std::make_shared<bool>(true);
    engine::Ref<ZVOverlay> overlay = CreateOverlay();
    {
        std::lock_guard lock(m_Link->m_Lock);
        m_Link->m_Overlay = overlay;
    }
    overlay->externalSurfaceObjectCreated += [waiting] { *waiting = false; };
    while (*waiting) co_await engine::NextFrame{};
    ZVLogger::Info("[VODodIvor] External surface created");
}

std::uint64_t WebViewScreen3D::GetSurface() {
    engine::Ref<ZVOverlay> overlay = Overlay();
    return overlay ? overlay->GetSurfaceId() : 0;
}

void WebViewScreen3D::DestroySurface() {
    // Held through the destruction, so a frame update on the drawing thread either finishes first
    // or finds no overlay.
    std::lock_guard lock(m_Link->m_Lock);
    if (m_Link->m_Overlay) engine::Object::DestroyImmediate(m_Link->m_Overlay);
    m_Link->m_Overlay = nullptr;
}

void WebViewScreen3D::UpdateExternalSurface(const NativeMat4f& matrix, std::int64_t nanos, std::int32_t frame) {
    m_Link->UpdateExternalSurface(matrix, nanos, frame);
}

void WebViewScreen3D::Link::UpdateExternalSurface(const NativeMat4f& matrix, std::int64_t nanos, std::int32_t frame) {
    std::lock_guard lock(m_Lock);
    if (m_Overlay) m_Overlay->UpdateExternalSurface(matrix, nanos, frame);
}

engine::Ref<ZVOverlay> WebViewScreen3D::CreateOverlay() {
    engine::Ref<ZVOverlay> overlay = sceneObject()->AddComponent<ZVOverlay>();
    AppyOverlayAttributes(*overlay, m_SurfaceWidth, m_SurfaceHeight);
    return overlay;
}

void WebViewScreen3D::AppyOverlayAttributes(ZVOverlay& overlay, int surfaceWidth, int surfaceHeight) {
    overlay.isExternalSurface = true;
    // Both eyes' pictures lie side by side: a page of 1920 x 1080 gets a surface of 3840 x 1080,
    // and the two UV rectangles below cut it at u = 0.5.
    overlay.externalSurfaceWidth = 2 * surfaceWidth;
    overlay.externalSurfaceHeight = surfaceHeight;
    overlay.is3DLayer = true;
    overlay.sourceUVRect[0] = engine::Rect(0, 0, 0.5f, 1);
    overlay.sourceUVRect[1] = engine::Rect(0.5f, 0, 0.5f, 1);
    overlay.Apply();
}

engine::Ref<ZVOverlay> WebViewScreen3D::Overlay() const {
    std::lock_guard lock(m_Link->m_Lock);
    // The reference is copied under the lock; calls made through it afterwards are not covered by
    // the lock.
    return m_Link->m_Overlay;
}

}  // namespace dirudu
