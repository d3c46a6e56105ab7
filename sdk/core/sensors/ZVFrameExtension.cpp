#include "sdk/core/sensors/ZVFrameExtension.h"

#include "sdk/core/ZVFrame.h"

namespace dirudu {

namespace {

GrayEyePoseData s_GrayEyePoseData;
engine::Pose s_MagneticPose{{0, 0, 0}, {0, 0, 0, 0}};

bool Running() { return ZVFrame::SessionStatus() == SessionState::Running; }

NativeDevice DeviceOf(NativeGrayEye eye) { return static_cast<NativeDevice>(eye); }

}  // namespace

const GrayEyePoseData& ZVFrameExtension::GrayEyePoseFromHead() {
    if (Running())
        s_GrayEyePoseData = {ZVFrame::GetDevicePoseFromHead(NativeDevice::LEFT_GRAYSCALE_CAMERA),
                             ZVFrame::GetDevicePoseFromHead(NativeDevice::RIGHT_GRAYSCALE_CAMERA)};
    return s_GrayEyePoseData;
}

const engine::Pose& ZVFrameExtension::MagneticPoseFromHead() {
    if (Running()) s_MagneticPose = ZVFrame::GetDevicePoseFromHead(NativeDevice::MAGENTICE);
    return s_MagneticPose;
}

NativeMat3f ZVFrameExtension::GetGrayCameraIntrinsicMatrix(NativeGrayEye eye) {
    return ZVFrame::GetDeviceIntrinsicMatrix(DeviceOf(eye));
}

ZVDistortionParams ZVFrameExtension::GetGrayCameraDistortion(NativeGrayEye eye) {
    return ZVFrame::GetDeviceDistortion(DeviceOf(eye));
}

NativeResolution ZVFrameExtension::GetGrayCameraResolution(NativeGrayEye eye) {
    return ZVFrame::GetDeviceResolution(DeviceOf(eye));
}

void ZVFrameExtension::Reset() {
    s_GrayEyePoseData = GrayEyePoseData();
    s_MagneticPose = engine::Pose{{0, 0, 0}, {0, 0, 0, 0}};
}

}  // namespace dirudu
