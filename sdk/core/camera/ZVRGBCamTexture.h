#pragma once

#include "sdk/core/camera/CameraTextureView.h"

namespace dirudu {

// The colour camera as one RGB texture (8-bit RGB without alpha, no mipmaps) at the camera's
// resolution, loaded with each frame the view takes. Main thread; needs the glasses' device for
// the resolution.
class ZVRGBCamTexture : public CameraTextureView {
public:
    ZVRGBCamTexture();

protected:
    void OnRawDataUpdate(const FrameRawData& frame) override;
};

}  // namespace dirudu
