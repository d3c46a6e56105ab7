#include "sdk/core/sensors/ZVGrayCamera.h"

#include <memory>

#include "sdk/core/ZVDebugger.h"
#include "sdk/core/camera/CameraProxyFactory.h"
#include "sdk/core/sensors/FrameRawDataExtension.h"
#include "sdk/core/sensors/NativeGrayCamera.h"
#include "sdk/core/sensors/NativeGrayEye.h"
#include "sdk/core/sensors/ZVFrameExtension.h"

namespace dirudu {

namespace {

constexpr int kLeft = static_cast<int>(NativeGrayEye::LEFT);
constexpr int kRight = static_cast<int>(NativeGrayEye::RIGHT);

}  // namespace

ZVGrayCamera::ZVGrayCamera() : NativeCameraProxy(std::make_shared<NativeGrayCamera>()) {
    // The base's constructor initialised the base only.
    RegistCaptureCallback(&ZVGrayCamera::GrayCameraCapture);
}

NativeResolution ZVGrayCamera::Resolution() const { return ZVFrameExtension::GetGrayCameraResolution(NativeGrayEye::LEFT); }

void ZVGrayCamera::Initialize() {
    if (IsInitialized()) return;
    NativeCameraProxy::Initialize();
    RegistCaptureCallback(&ZVGrayCamera::GrayCameraCapture);
}

void ZVGrayCamera::GrayCameraCapture(std::uint64_t cameraHandle, std::uint64_t cameraImageHandle,
                                     std::uint64_t userdata) {
    std::shared_ptr<NativeCameraProxy> proxy = CameraProxyFactory::GetInstance(ID);
    if (!proxy) {
        ZVDebugger::Error("[ZVGrayCamera] get controller instance faild.");
        return;
    }
    proxy->UpdateFrame(cameraHandle, cameraImageHandle, userdata);
}

void ZVGrayCamera::UpdateFrame(std::uint64_t, std::uint64_t cameraImageHandle, std::uint64_t) {
    ICameraDataProvider& provider = *CameraDataProvider();
    int leftSize = 0, rightSize = 0;
    m_TexturePtr = nullptr;
    m_TexturePtrExtra = nullptr;
    provider.GetRawData(cameraImageHandle, kLeft, m_TexturePtr, leftSize);
    provider.GetRawData(cameraImageHandle, kRight, m_TexturePtrExtra, rightSize);
    if (leftSize != rightSize) {
        ZVDebugger::Error("[ZVGrayCamera] left、right Camera raw data size not match.");
        provider.DestroyImage(cameraImageHandle);
        return;
    }
    const std::uint64_t timestamp = provider.GetHMDTimeNanos(cameraImageHandle, kLeft);
    const std::uint32_t gain = provider.GetGain(cameraImageHandle, kLeft);
    const std::uint32_t exposure = provider.GetExposureTime(cameraImageHandle, kLeft);
    QueueFilled([&](FrameRawData& frame) {
        return FrameRawDataExtension::MakeSafe(m_TexturePtr, m_TexturePtrExtra, leftSize * 2, timestamp, gain, exposure,
                                               frame);
    });
    provider.DestroyImage(cameraImageHandle);
}

}  // namespace dirudu
