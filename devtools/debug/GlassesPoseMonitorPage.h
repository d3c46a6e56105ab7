#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ARInteractiveItem;
class GlassesStatusPreview;

// The pinch zoom of a glasses preview: the camera's field of view, multiplied each frame by the
// fingers' pinch ratio and kept within its range when clamped.
struct PreviewZoom {
    float Zoom = 25.0f;
    float ZoomMin = 25.0f;
    float ZoomMax = 120.0f;
    bool ZoomClamp = true;
    float WheelSensitivity = 0.0f;
    int RequiredFingerCount = 0;

    // This frame's zoom from the fingers on the phone's screen that neither came down over the
    // UI nor lie over it.
    void Step();
};

// The glasses information view's pose monitor: the live preview of the tracked glasses, zoomed
// with two fingers; it plays while the page is shown and goes with the page. Main thread.
class GlassesPoseMonitorPage : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_ResetBtn;
    engine::Ref<ARInteractiveItem> m_ViewChangeBtn;
    engine::Ref<engine::RawImage> previewer;
    // The preview it drives.
    engine::Ref<GlassesStatusPreview> statusPreview;
    PreviewZoom zoom;

    void SetZoom(float value);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;
};

// A stand-alone diagnostic of the preview ("GlassesPreviewTest" scene): the preview on a screen,
// A, B and C for front, right and top, R to recentre, and the same pinch zoom. Main thread.
class GlassesPreviewTest : public engine::Behaviour {
public:
    engine::Ref<engine::RawImage> testScreen;
    engine::Ref<GlassesStatusPreview> Preview;
    PreviewZoom zoom{25.0f, 10.0f, 120.0f, true, 0.0f, 0};

    void SetZoom(float value);

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
};

// Present in the preview scenes' templates; it does nothing.
class PoseEmulator : public engine::Behaviour {};

}  // namespace dirudu
