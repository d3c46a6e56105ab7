#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "sdk/core/sensors/NativeGrayEye.h"
#include "sdk/core/sensors/ZVGrayCameraTexture.h"

namespace dirudu {

// The sample scene's gray camera: one eye's texture in an image with its frame count, and, two
// seconds after the session runs, the gray cameras' geometry as three "[ZVCoord]" warning lines of
// the engine log. The scene sets the eye, the image and the text.
class GrayCameraCaptureController : public engine::Behaviour {
public:
    NativeGrayEye Eye = NativeGrayEye::LEFT;
    engine::Ref<engine::RawImage> CaptureImage;
    engine::Ref<engine::Text> FrameCount;

    ZVGrayCameraTexture* GrayCamTexture() const { return m_GrayCamTexture.get(); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Plays the view and shows its texture again.
    void Play();
    void Pause();
    void Stop();

private:
    engine::Routine LogCoordinates();

    std::unique_ptr<ZVGrayCameraTexture> m_GrayCamTexture;
};

}  // namespace dirudu
