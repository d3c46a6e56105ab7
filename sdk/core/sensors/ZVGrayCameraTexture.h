#pragma once

#include "sdk/core/camera/CameraTextureView.h"
#include "sdk/core/sensors/NativeGrayEye.h"

namespace dirudu {

// One gray eye as a texture: a single 8-bit channel (R8) at the left camera's resolution, without
// mipmaps, loaded with the eye's half of each frame of the gray-camera proxy; RawData holds the
// shown eye's bytes. Main thread; needs the glasses' device for the resolution.
class ZVGrayCameraTexture : public CameraTextureView {
public:
    explicit ZVGrayCameraTexture(NativeGrayEye eye);

    NativeGrayEye Eye() const { return m_Eye; }

protected:
    void OnRawDataUpdate(const FrameRawData& frame) override;

private:
    NativeGrayEye m_Eye;
};

}  // namespace dirudu
