#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "sdk/core/camera/ZVRGBCamTextureYUV.h"

namespace dirudu {

// The live RGB camera picture as its three YUV 4:2:0 planes in the raw image's material ("_MainTex"
// Y, "_UTex" U, "_VTex" V) with a frame counter; the camera starts with the component.
class CameraYUVCaptureController : public engine::Behaviour {
public:
    static constexpr const char* SHADER = "Record/Shaders/YUV420";

    engine::Ref<engine::RawImage> CaptureImage;
    engine::Ref<engine::Text> FrameCount;

    void Play();
    void Pause();
    // Harmless when stopped already.
    void Stop();
    ZVRGBCamTextureYUV* YuvCamTexture() const { return m_YuvCamTexture.get(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BindFrame(const ZVRGBCamTextureYUV::YUVTextureFrame& frame);

    std::unique_ptr<ZVRGBCamTextureYUV> m_YuvCamTexture;
};

}  // namespace dirudu
