#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "sdk/core/camera/ZVRGBCamTexture.h"

namespace dirudu {

// The live RGB camera picture in a raw image with a frame counter; the camera runs from Play.
class CameraCaptureController : public engine::Behaviour {
public:
    engine::Ref<engine::RawImage> CaptureImage;
    engine::Ref<engine::Text> FrameCount;

    void Play();
    // Only while playing; the camera keeps running.
    void Pause();
    void Stop();
    ZVRGBCamTexture* RGBCamTexture() const { return m_RGBCamTexture.get(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowTexture();

    std::unique_ptr<ZVRGBCamTexture> m_RGBCamTexture;
};

}  // namespace dirudu
