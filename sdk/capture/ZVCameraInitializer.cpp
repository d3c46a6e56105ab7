/*
 * Gives a scene camera the projection and head-relative pose of one of the glasses' devices. Start
 * and each change of device launch the same routine, which polls for the projections once per
 * frame and then applies everything in one go. The device is read only after that wait, so the
 * latest choice wins.
 */
#include "sdk/capture/ZVCameraInitializer.h"

#include <cstdio>
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVDeviceSubsystem.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/device/ZVSupportedFeature.h"

namespace dirudu {

namespace {

const char* DeviceName(NativeDevice device) {
    switch (device) {
    case NativeDevice::LEFT_DISPLAY: return "LEFT_DISPLAY";
    case NativeDevice::RIGHT_DISPLAY: return "RIGHT_DISPLAY";
    case NativeDevice::RGB_CAMERA: return "RGB_CAMERA";
    default: return "Unknown";
    }
}

std::string Text(const engine::Vector3& v) {
    // snprintf cuts the text at the buffer's end, so an extreme value is shortened rather than
    // written past it.
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return text;
}

std::string Text(const engine::Quaternion& q) {
    char text[112];
    std::snprintf(text, sizeof text, "(%.5f, %.5f, %.5f, %.5f)", static_cast<double>(q.x), static_cast<double>(q.y),
                  static_cast<double>(q.z), static_cast<double>(q.w));
    return text;
}

// Gives four lines, one per matrix row, with tabs between the columns.
std::string Text(const engine::Matrix4x4& m) {
    std::string text;
    char row[128];
    for (int r = 0; r < 4; ++r) {
        std::snprintf(row, sizeof row, "%.5f\t%.5f\t%.5f\t%.5f\n", static_cast<double>(m(r, 0)),
                      static_cast<double>(m(r, 1)), static_cast<double>(m(r, 2)), static_cast<double>(m(r, 3)));
        text += row;
    }
    return text;
}

// The projections, or result false while the glasses cannot give them (not yet started).
EyeProjectMatrixData Projections(bool& result, const engine::Camera& camera) {
    result = false;
    try {
        return ZVFrame::GetEyeProjectMatrix(result, camera.nearClipPlane(), camera.farClipPlane());
    } catch (const std::exception&) {
        // The call may have set result before it threw, so it is cleared again; the caller's loop
        // then takes the exception as "not ready" and retries.
        result = false;
        return {};
    }
}

bool HasRGBCamera() {
    auto device = ZVDevice::Subsystem();
    // No device subsystem counts as no RGB camera, which leads Initialize to the left display.
    return device && device->IsFeatureSupported(ZVSupportedFeature::ZV_FEATURE_RGB_CAMERA);
}

}  // namespace

void ZVCameraInitializer::Start() {
    // Without a camera on the object the reference is empty, and Initialize ends at its first
    // test.
    m_TargetCamera = sceneObject()->GetComponent<engine::Camera>();
    StartCoroutine(Initialize());
}

void ZVCameraInitializer::SwitchToEyeParam(NativeDevice eye) {
    // The device already chosen needs no new fit. The starting value is RGB_CAMERA, so asking for
    // it before any change does nothing here.
    if (eye == m_DeviceType) return;
    m_DeviceType = eye;
    StartCoroutine(Initialize());
}

engine::Routine ZVCameraInitializer::Initialize() {
    if (!m_TargetCamera) co_return;
    bool result = false;
    EyeProjectMatrixData matrices = Projections(result, *m_TargetCamera);
    while (!result) {
        ZVDebugger::Info("[ZVCameraInitializer] Waitting to initialize camera param.");
        co_await engine::EndOfFrame{};
        // The camera may have been destroyed while the routine was suspended, so it is tested
        // again before it is used.
        if (!m_TargetCamera) co_return;
        matrices = Projections(result, *m_TargetCamera);
    }
    // A switch made during the wait is seen here. If Start waits for RGB_CAMERA and RIGHT_DISPLAY
    // is chosen meanwhile, both routines end by fitting the right display.
    if (m_DeviceType == NativeDevice::RGB_CAMERA && !HasRGBCamera()) {
        ZVDebugger::Warning("[ZVCameraInitializer] Auto adaption for DevieType : {0} ==> {1}",
                            DeviceName(m_DeviceType), DeviceName(NativeDevice::LEFT_DISPLAY));
        // Stored in the member, so DeviceType() reports the display really used, and a later
        // switch to LEFT_DISPLAY returns early.
        m_DeviceType = NativeDevice::LEFT_DISPLAY;
    }
    const EyePoseData& poses = ZVFrame::EyePoseFromHead();
    // The left display is the default: a device other than the RGB camera and the right display is
    // fitted as left.
    const char* name = "Left";
    engine::Matrix4x4 projection = matrices.LEyeMatrix;
    engine::Pose pose = poses.LEyePose;
    if (m_DeviceType == NativeDevice::RGB_CAMERA) {
        name = "RGB";
        projection = matrices.RGBEyeMatrix;
        pose = poses.RGBEyePose;
    } else if (m_DeviceType == NativeDevice::RIGHT_DISPLAY) {
        name = "Right";
        projection = matrices.REyeMatrix;
        pose = poses.REyePose;
    }
    m_TargetCamera->SetProjectionMatrix(projection);
    // The matrix is read back from the camera, so the log shows what the camera holds.
    ZVDebugger::Info(std::string("[ZVCameraInitializer] ") + name + " Camera Project Matrix :" +
                     Text(m_TargetCamera->projectionMatrix()));
    // The pose is relative to the head, so the object's parent has to follow the head for the
    // camera to sit in the right place.
    transform()->SetLocalPosition(pose.position);
    transform()->SetLocalRotation(pose.rotation);
    ZVDebugger::Info(std::string("[ZVCameraInitializer] ") + name + " Camera pos:{0} rotation:{1}", Text(pose.position),
                     Text(pose.rotation));
    // Set once a fit is complete; a later switch does not clear it while its own routine waits.
    m_IsInitialized = true;
}

}  // namespace dirudu
