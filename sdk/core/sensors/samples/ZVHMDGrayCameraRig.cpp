/*
 * Copies the head-relative poses of the two gray cameras onto the anchors as local poses. Update
 * polls until the session runs and then calls Init, after which the flag makes it return at once.
 */
#include "sdk/core/sensors/samples/ZVHMDGrayCameraRig.h"

#include "sdk/core/ZVFrame.h"

namespace dirudu {

namespace {

void Place(const engine::Ref<engine::Transform>& anchor, const engine::Pose& pose) {
    if (!anchor) return;
    anchor->SetLocalRotation(pose.rotation);
    anchor->SetLocalPosition(pose.position);
}

}  // namespace

engine::Ref<engine::Transform> ZVHMDGrayCameraRig::GetCameraAnchor(NativeDevice device) const {
    return device == NativeDevice::RIGHT_GRAYSCALE_CAMERA ? m_RightCameraAnchor : m_LeftCameraAnchor;
}

void ZVHMDGrayCameraRig::Update() {
    if (m_Inited || ZVFrame::SessionStatus() != SessionState::Running) return;
    Init();
}

void ZVHMDGrayCameraRig::Init() {
    Place(m_LeftCameraAnchor, ZVFrame::GetDevicePoseFromHead(NativeDevice::LEFT_GRAYSCALE_CAMERA));
    Place(m_RightCameraAnchor, ZVFrame::GetDevicePoseFromHead(NativeDevice::RIGHT_GRAYSCALE_CAMERA));
    // Set even if an anchor was null and skipped, so an anchor assigned later is placed only by
    // another call to Init.
    m_Inited = true;
}

}  // namespace dirudu
