#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "sdk/core/math/NativeMat4f.h"

namespace dirudu {

class ZVOverlay;

// The 3D screen of an immersive page: a compositor overlay with an external surface twice the page's
// width, its left half shown to the left eye and its right half to the right eye. Main thread, except
// UpdateExternalSurface, which the drawing thread calls for every drawn frame.
class WebViewScreen3D : public engine::Behaviour {
public:
    // The overlay as the drawing thread reaches it; it outlives the screen for as long as that thread
    // holds it, and the overlay is replaced and cleared under its lock.
    class Link {
    public:
        void UpdateExternalSurface(const NativeMat4f& matrix, std::int64_t nanos, std::int32_t frame);

    private:
        friend class WebViewScreen3D;
        std::mutex m_Lock;
        engine::Ref<ZVOverlay> m_Overlay;
    };

    void Init(int surfaceWidth, int surfaceHeight);
    // Makes a new overlay (an old one goes at once) and ends once the compositor made its surface.
    engine::Routine CoCreateSurface();
    // The overlay's surface handle, 0 without one.
    std::uint64_t GetSurface();
    void DestroySurface();
    void UpdateExternalSurface(const NativeMat4f& matrix, std::int64_t nanos, std::int32_t frame);
    engine::Ref<ZVOverlay> CreateOverlay();
    static void AppyOverlayAttributes(ZVOverlay& overlay, int surfaceWidth, int surfaceHeight);

    engine::Ref<ZVOverlay> Overlay() const;
    const std::shared_ptr<Link>& SurfaceLink() const { return m_Link; }

    void OnDestroy() override { DestroySurface(); }
    int SurfaceWidth() const { return m_SurfaceWidth; }
    int SurfaceHeight() const { return m_SurfaceHeight; }

private:
    std::shared_ptr<Link> m_Link = std::make_shared<Link>();
    int m_SurfaceWidth = 0;
    int m_SurfaceHeight = 0;
};

}  // namespace dirudu
