/*
 * Polls the image every frame: while it is tracked, the marks are laid out from its current
 * extents and this object moves to its centre pose, otherwise the marks are hidden. A click on the
 * button goes through Confirm to the handlers in OnConfirm.
 */
#include "sdk/extensions/anchors/tools/TrackingImageVisualizerForAnchor.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/controls/Button.h"
#include "sdk/core/trackables/ZVTrackableImage.h"

namespace dirudu {

void TrackingImageVisualizerForAnchor::Start() {
    if (!SaveButton) return;
    engine::Ref<TrackingImageVisualizerForAnchor> self(this);
    SaveButton->onClick().AddListener([self] {
        if (self) self->Confirm();
    });
}

void TrackingImageVisualizerForAnchor::Confirm() {
    // Looping over a copy lets a handler add or remove entries of OnConfirm without invalidating
    // the iteration; such a change counts from the next click.
    const std::vector<std::function<void()>> handlers = OnConfirm;
    for (const auto& handler : handlers)
        if (handler) handler();
}

void TrackingImageVisualizerForAnchor::Show(bool shown) {
    for (const engine::Ref<engine::SceneObject>& object : {FrameLowerLeft, FrameLowerRight, FrameUpperLeft, FrameUpperRight, Axis})
        if (object) object->SetActive(shown);
    if (SaveButton) SaveButton->sceneObject()->SetActive(shown);
}

void TrackingImageVisualizerForAnchor::Update() {
    if (!Image || Image->GetTrackingState() != TrackingState::Tracking) {
        Show(false);
        return;
    }
    // Extents are full lengths around the centre, so an image of 0.2 by 0.1 puts the corners at x
    // = ±0.1 and z = ±0.05, and the button at z = -0.15.
    const float hx = Image->ExtentX() / 2.0f;
    const float hz = Image->ExtentZ() / 2.0f;
    const engine::Vector3 left(-1, 0, 0), right(1, 0, 0), forward(0, 0, 1), back(0, 0, -1);
    if (FrameLowerLeft) FrameLowerLeft->transform()->SetLocalPosition(left * hx + back * hz);
    if (FrameLowerRight) FrameLowerRight->transform()->SetLocalPosition(right * hx + back * hz);
    if (FrameUpperLeft) FrameUpperLeft->transform()->SetLocalPosition(left * hx + forward * hz);
    if (FrameUpperRight) FrameUpperRight->transform()->SetLocalPosition(right * hx + forward * hz);
    if (SaveButton) SaveButton->transform()->SetLocalPosition(back * (hz + 0.1f));
    const engine::Pose pose = Image->GetCenterPose();
    transform()->SetPositionAndRotation(pose.position, pose.rotation);
    Show(true);
}

}  // namespace dirudu
