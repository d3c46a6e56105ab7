#include "sdk/core/camera/ZVRgbCamera.h"

#include <memory>

#include "engine/app/Application.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/camera/CameraProxyFactory.h"
#include "sdk/core/camera/EditorCameraDataProvider.h"
#include "sdk/core/camera/NativeCamera.h"

namespace dirudu {

namespace {

constexpr int kRgbCamera = static_cast<int>(NativeDevice::RGB_CAMERA);

std::shared_ptr<ICameraDataProvider> MakeProvider() {
    if (engine::Application::isEditor()) return std::make_shared<EditorCameraDataProvider>();
    return std::make_shared<NativeCamera>();
}

}  // namespace

ZVRgbCamera::ZVRgbCamera() : NativeCameraProxy(MakeProvider()) {
    // The base's constructor initialised the base only.
    RegistCaptureCallback(&ZVRgbCamera::OnImageCallback);
}

NativeResolution ZVRgbCamera::Resolution() const { return ZVFrame::GetDeviceResolution(NativeDevice::RGB_CAMERA); }

void ZVRgbCamera::Initialize() {
    if (IsInitialized()) return;
    NativeCameraProxy::Initialize();
    RegistCaptureCallback(&ZVRgbCamera::OnImageCallback);
}

void ZVRgbCamera::OnImageCallback(std::uint64_t cameraHandle, std::uint64_t cameraImageHandle, std::uint64_t userdata) {
    std::shared_ptr<NativeCameraProxy> proxy = CameraProxyFactory::GetInstance(ID);
    if (!proxy) {
        ZVDebugger::Error("[ZVRgbCamera] get controller instance faild.");
        return;
    }
    proxy->UpdateFrame(cameraHandle, cameraImageHandle, userdata);
}

void ZVRgbCamera::UpdateFrame(std::uint64_t, std::uint64_t cameraImageHandle, std::uint64_t) {
    ICameraDataProvider& provider = *CameraDataProvider();
    int size = 0;
    m_TexturePtr = nullptr;
    provider.GetRawData(cameraImageHandle, kRgbCamera, m_TexturePtr, size);
    const std::uint64_t timeStamp = provider.GetHMDTimeNanos(cameraImageHandle, kRgbCamera);
    QueueFrame(m_TexturePtr, size, timeStamp);
    provider.DestroyImage(cameraImageHandle);
}

}  // namespace dirudu
