/*
 * Builds the capture camera's rig and moves it with the incoming frames. BuildRig must run before
 * the mask, colour and pose calls have any effect, since they skip a missing camera or rig. The
 * recorder's template creates the object and builds its rig in one step.
 */
#include "sdk/capture/CaptureBehaviourBase.h"

#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "sdk/capture/BlenderBase.h"
#include "sdk/capture/FrameCaptureContext.h"
#include "sdk/capture/VideoEncoder.h"
#include "sdk/capture/ZVCameraInitializer.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/background/ZVBackGroundRender.h"

namespace dirudu {

void CaptureBehaviourBase::SetCameraMask(int layerMask) {
    // Filtered through RecordableMask as in BuildRig, so a later change keeps the same
    // restriction.
    if (CaptureCamera) CaptureCamera->SetCullingMask(RecordableMask(layerMask));
}

void CaptureBehaviourBase::SetBackGroundColor(const engine::Color& color) {
    if (CaptureCamera) CaptureCamera->SetBackgroundColor(color);
}

void CaptureBehaviourBase::OnFrame(const UniversalTextureFrame& frame) {
    if (!RGBCameraRig || !m_FrameCaptureContext || !m_FrameCaptureContext->GetBlender()) return;
    if (m_FrameCaptureContext->GetBlender()->BlendMode == BlendMode::RGBOnly) {
        // The capture camera is a child of the rig, so it moves away too and no head pose is
        // applied in this mode.
        RGBCameraRig->SetPosition(engine::Vector3(FarAway, FarAway, FarAway));
        return;
    }
    engine::Ref<ZVHMDPoseTracker> tracker = ZVSessionManager::Instance().HMDPoseTracker();
    engine::Pose pose;
    // Asks for the head pose at the frame's own time, not the current one; without a tracker or a
    // pose, the rig stays where it was.
    if (tracker && tracker->GetHeadPoseByTimeInEngineWorld(pose, frame.timeStamp))
        RGBCameraRig->SetPositionAndRotation(pose.position, pose.rotation);
}

void ZVRecordBehaviour::SetOutPutPath(const std::string& path) {
    if (!m_FrameCaptureContext) return;
    // The path is dropped when there is no context or its encoder is not a VideoEncoder.
    if (auto* encoder = dynamic_cast<VideoEncoder*>(m_FrameCaptureContext->GetEncoder())) encoder->EncodeConfig.SetOutPutPath(path);
}

void CaptureBehaviourBase::BuildRig() {
    engine::Ref<engine::SceneObject> rig = engine::SceneObject::Create("RGBCameraRig", transform());
    engine::Ref<engine::SceneObject> cameraObject = engine::SceneObject::Create("CaptureCamera", rig->transform());
    engine::Ref<engine::Camera> camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    // Alpha 0 leaves pixels that nothing is drawn on transparent.
    camera->SetBackgroundColor(engine::Color(0, 0, 0, 0));
    camera->SetNearClipPlane(0.1f);
    camera->SetFarClipPlane(1000.0f);
    camera->SetCullingMask(RecordableMask(camera->cullingMask()));
    cameraObject->AddComponent<ZVCameraInitializer>();
    cameraObject->AddComponent<ZVBackGroundRender>();
    RGBCameraRig = rig->transform();
    CaptureCamera = camera;
}

void ZVRecordBehaviour::RegisterTemplates() {
    engine::Templates::Register(TemplatePath, [] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("ZVRecorderBehaviour");
        root->AddComponent<ZVRecordBehaviour>()->BuildRig();
        return root;
    });
}

}  // namespace dirudu
