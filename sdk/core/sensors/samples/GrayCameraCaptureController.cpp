/*
 * Drives one gray camera texture from Start to OnDestroy and logs the geometry of both gray
 * cameras once. Start makes the texture for the chosen eye, and the play, pause and stop methods
 * do nothing while there is none. The logging runs beside it as a coroutine and takes its poses
 * and lens data from the frame queries, so it does not depend on whether the view is playing.
 */
#include "sdk/core/sensors/samples/GrayCameraCaptureController.h"

#include <string>

#include "engine/app/Debug.h"
#include "foundation/text/StringUtility.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/math/ConversionUtility.h"
#include "sdk/core/math/NativeMat4f.h"
#include "sdk/core/math/ValueText.h"
#include "sdk/core/sensors/ZVFrameExtension.h"

namespace dirudu {

namespace {

// Prints one pose in three forms, the engine's matrix, the native API's matrix and the
// computer-vision one, so that the conversions can be compared side by side in the log.
std::string DeviceLine(const char* device, const engine::Pose& pose) {
    NativeMat4f apiPose;
    sdk::ConversionUtility::EnginePoseToApiPose(pose, apiPose);
    const engine::Matrix4x4 matrix = sdk::ConversionUtility::GetTMatrix(pose);
    const engine::Matrix4x4 matCV = sdk::ConversionUtility::EnginePoseToCVMatrix(pose);
    return StringUtility::Format("[ZVCoord] device={0}: \npos={1}, rot={2}, mat=\n{3}\n==>apiPose=\n{4}\nmatCV=\n{5}",
                                 {device, Vector3Text{pose.position}, QuaternionText{pose.rotation}, MatrixText{matrix},
                                  apiPose.ToString(), MatrixText{matCV}});
}

}  // namespace

void GrayCameraCaptureController::Start() {
    // This is the controller's only read of Eye: a change made after Start does not switch the
    // camera.
    m_GrayCamTexture = std::make_unique<ZVGrayCameraTexture>(Eye);
    if (CaptureImage) CaptureImage->SetTexture(m_GrayCamTexture->GetTexture());
    m_GrayCamTexture->Play();
    StartCoroutine(LogCoordinates());
}

void GrayCameraCaptureController::Update() {
    if (m_GrayCamTexture && FrameCount) FrameCount->SetText(std::to_string(m_GrayCamTexture->FrameCount()));
}

void GrayCameraCaptureController::OnDestroy() {
    if (m_GrayCamTexture) m_GrayCamTexture->Stop();
    m_GrayCamTexture.reset();
}

void GrayCameraCaptureController::Play() {
    if (!m_GrayCamTexture) return;
    m_GrayCamTexture->Play();
    if (CaptureImage) CaptureImage->SetTexture(m_GrayCamTexture->GetTexture());
}

void GrayCameraCaptureController::Pause() {
    if (m_GrayCamTexture) m_GrayCamTexture->Pause();
}

void GrayCameraCaptureController::Stop() {
    if (m_GrayCamTexture) m_GrayCamTexture->Stop();
}

engine::Routine GrayCameraCaptureController::LogCoordinates() {
    while (ZVFrame::SessionStatus() != SessionState::Running) co_await engine::NextFrame{};
    // The delay counts from the frame in which the session is first seen running, not from Start.
    co_await engine::WaitForSeconds{2.0f};
    const GrayEyePoseData poses = ZVFrameExtension::GrayEyePoseFromHead();
    engine::Debug::LogWarning(DeviceLine("LeftGrayCamera", poses.LEyePose));
    engine::Debug::LogWarning(DeviceLine("RightGrayCamera", poses.REyePose));
    engine::Debug::LogWarning(StringUtility::Format(
        "[ZVCoord] device info :\n lEyeInstrMat=\n{0}\n rEyeInstrMat=\n{1}\n lEyeDistParam=\n{2}\n rEyeDistParam=\n{3}",
        {ZVFrameExtension::GetGrayCameraIntrinsicMatrix(NativeGrayEye::LEFT).ToString(),
         ZVFrameExtension::GetGrayCameraIntrinsicMatrix(NativeGrayEye::RIGHT).ToString(),
         ZVFrameExtension::GetGrayCameraDistortion(NativeGrayEye::LEFT).ToString(),
         ZVFrameExtension::GetGrayCameraDistortion(NativeGrayEye::RIGHT).ToString()}));
    // Unit scale keeps both matrices rigid, so the inverse below holds just the reversed rotation
    // and translation.
    const engine::Vector3 one(1, 1, 1);
    const engine::Matrix4x4 headToLeft = engine::Matrix4x4::TRS(poses.LEyePose.position, poses.LEyePose.rotation, one);
    const engine::Matrix4x4 headToRight = engine::Matrix4x4::TRS(poses.REyePose.position, poses.REyePose.rotation, one);
    // headToLeft takes left-camera coordinates to head coordinates, so its inverse times
    // headToRight takes right-camera coordinates to left-camera ones. With unrotated cameras at x
    // = -0.05 and x = 0.05 the result is a translation of 0.1 along x: the right camera's place as
    // seen from the left one.
    const engine::Matrix4x4 leftToRight = headToLeft.Inverse() * headToRight;
    engine::Debug::LogWarning(StringUtility::Format(
        "[ZVCoord] rCamFromLCam :\n Head_T_Lcam=\n{0}\n Head_T_Rcam=\n{1}\n Lcam_T_Rcam=\n{2}\n matCV=\n{3}",
        {MatrixText{headToLeft}, MatrixText{headToRight}, MatrixText{leftToRight},
         MatrixText{sdk::ConversionUtility::EngineMatrixToCVMatrix(leftToRight)}}));
}

}  // namespace dirudu
