#include "sdk/capture/RGBCameraFrameProvider.h"

#include "sdk/core/ZVDebugger.h"
#include "sdk/core/camera/NativeCameraProxy.h"
#include "sdk/core/camera/ZVRGBCamTexture.h"
#include "sdk/core/camera/ZVRgbCamera.h"

namespace dirudu {

RGBCameraFrameProvider::RGBCameraFrameProvider() {
    const CameraImageFormat format = NativeCameraProxy::GetActiveCameraImageFormat(ZVRgbCamera::ID);
    ZVDebugger::Info("[CameraFrameProvider] Use format:{0}", std::string(ToString(format)));
    if (format == CameraImageFormat::RGB_888) {
        auto view = std::make_unique<ZVRGBCamTexture>();
        view->OnUpdate = [this](const CameraTextureFrame& frame) { UpdateRGBFrame(frame); };
        m_CameraTexture = std::move(view);
        frameInfo.textures.resize(1);
        frameInfo.textureType = TextureType::RGB;
    } else if (format == CameraImageFormat::YUV_420_888) {
        auto view = std::make_unique<ZVRGBCamTextureYUV>();
        view->OnUpdate = [this](const ZVRGBCamTextureYUV::YUVTextureFrame& frame) { UpdateYUVFrame(frame); };
        m_CameraTexture = std::move(view);
        frameInfo.textures.resize(3);
        frameInfo.textureType = TextureType::YUV;
    }
}

RGBCameraFrameProvider::~RGBCameraFrameProvider() { Release(); }

NativeResolution RGBCameraFrameProvider::GetFrameInfo() {
    return m_CameraTexture ? NativeResolution(m_CameraTexture->Width(), m_CameraTexture->Height()) : NativeResolution();
}

void RGBCameraFrameProvider::Play() {
    if (m_CameraTexture) m_CameraTexture->Play();
}

void RGBCameraFrameProvider::Stop() {
    if (m_CameraTexture) m_CameraTexture->Pause();
}

void RGBCameraFrameProvider::Release() {
    if (!m_CameraTexture) return;
    m_CameraTexture->Stop();
    m_CameraTexture.reset();
}

void RGBCameraFrameProvider::UpdateRGBFrame(const CameraTextureFrame& frame) {
    frameInfo.timeStamp = frame.timeStamp;
    frameInfo.gain = frame.gain;
    frameInfo.exposureTime = frame.exposureTime;
    frameInfo.textures[0] = frame.texture;
    OnUpdate.Invoke(frameInfo);
    m_IsFrameReady = true;
}

void RGBCameraFrameProvider::UpdateYUVFrame(const ZVRGBCamTextureYUV::YUVTextureFrame& frame) {
    frameInfo.timeStamp = frame.timeStamp;
    frameInfo.gain = frame.gain;
    frameInfo.exposureTime = frame.exposureTime;
    frameInfo.textures[0] = frame.textureY;
    frameInfo.textures[1] = frame.textureU;
    frameInfo.textures[2] = frame.textureV;
    OnUpdate.Invoke(frameInfo);
    m_IsFrameReady = true;
}

}  // namespace dirudu
