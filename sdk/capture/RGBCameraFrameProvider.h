#pragma once

#include <memory>

#include "sdk/capture/AbstractFrameProvider.h"
#include "sdk/core/camera/CameraModelView.h"
#include "sdk/core/camera/CameraTextureFrame.h"
#include "sdk/core/camera/ZVRGBCamTextureYUV.h"

namespace dirudu {

// The frames of the glasses' colour camera: a camera view in the format the camera's proxy
// answers (RGB_888 gives one RGB texture a frame, YUV_420_888 the Y, U and V planes), each of its
// updates handed on as one frame. Without a view (any other format) it plays nothing and its size
// is 0 x 0. Main thread.
class RGBCameraFrameProvider : public AbstractFrameProvider {
public:
    RGBCameraFrameProvider();
    ~RGBCameraFrameProvider() override;

    // The view's width and height.
    NativeResolution GetFrameInfo() override;
    // Plays the view.
    void Play() override;
    // Pauses the view: the camera keeps running.
    void Stop() override;
    // Stops the view and forgets it.
    void Release() override;

    CameraModelView* CameraTexture() const { return m_CameraTexture.get(); }

private:
    void UpdateRGBFrame(const CameraTextureFrame& frame);
    void UpdateYUVFrame(const ZVRGBCamTextureYUV::YUVTextureFrame& frame);

    std::unique_ptr<CameraModelView> m_CameraTexture;
    UniversalTextureFrame frameInfo;
};

}  // namespace dirudu
