#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "sdk/core/device/NativeDevice.h"
#include "sdk/extensions/compositor/OverlayBase.h"

namespace dirudu {

class ZVTrackingModeChangedListener;

// The layer of one eye's scene camera: the camera renders straight into the layer's buffer of the
// frame, a full eye image behind every other layer. While the tracking changes mode it shows the
// tracking tip's picture of its eye instead.
class ZVDisplayOverlay : public OverlayBase {
public:
    NativeDevice targetEye = NativeDevice::LEFT_DISPLAY;

    void Initialize() override;
    void CreateOverlayTextures() override;
    void ReleaseOverlayTextures() override;
    void CreateViewport() override;
    void UpdateViewPort() override;
    void DestroyViewPort() override;
    void SwapBuffers(std::uint64_t bufferPointer) override;
    void OnDestroy() override;

    void OnTrackStateChanged(bool changing, engine::Ref<engine::RenderTexture> left,
                             engine::Ref<engine::RenderTexture> right);
    bool IsTrackingModeChanging() const { return m_IsTrackingModeChanging; }
    engine::Ref<engine::Camera> RenderCamera() const { return m_RenderCamera; }

private:
    void Unsubscribe();

    engine::Ref<engine::Camera> m_RenderCamera;
    int m_EyeWidth = 0;
    int m_EyeHeight = 0;
    bool m_IsTrackingModeChanging = false;
    engine::Ref<engine::RenderTexture> m_HijackRenderTextureLeft;
    engine::Ref<engine::RenderTexture> m_HijackRenderTextureRight;
    std::shared_ptr<ZVTrackingModeChangedListener> m_Listener;
};

}  // namespace dirudu
