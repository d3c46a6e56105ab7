/*
 * Turns a ray cast per frame into enter and exit calls for one collider. Start looks that collider
 * up on the same scene object, Update casts the ray, and SetCurrentHover compares the hit with the
 * last one and picks the call.
 */
#include "sdk/extensions/streaming/SettingRegionTrigger.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/visuals/ControllerAnchorsHelper.h"

namespace dirudu {

void SettingRegionTrigger::Start() { m_TriggerRegion = sceneObject()->GetComponent<engine::Collider>(); }

engine::Ref<engine::Transform> SettingRegionTrigger::laserAnchor() const {
    if (m_LaserAnchor) return m_LaserAnchor;
    engine::Ref<ControllerAnchorsHelper> anchors = ZVInput::AnchorsHelper();
    if (!anchors) return {};
    return anchors->GetAnchor(ZVInput::RaycastMode() == RaycastModeEnum::Gaze ? ControllerAnchorEnum::GazePoseTrackerAnchor
                                                                               : ControllerAnchorEnum::RightLaserAnchor);
}

void SettingRegionTrigger::Update() {
    engine::Ref<engine::Transform> anchor = laserAnchor();
    // With no anchor the hover stays as it was, so neither handler runs.
    if (!anchor) return;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(anchor->position(), anchor->forward(), hit, MaxRayDistance))
        SetCurrentHover(hit.collider);
    else
        SetCurrentHover({});
}

void SettingRegionTrigger::SetCurrentHover(const engine::Ref<engine::Collider>& hover) {
    if (hover.Get() == m_CurrentHover.Get()) return;
    // A change to anything but the region counts as an exit, even from one foreign collider to
    // another, so onPointerOut can run several times in a row.
    if (hover && hover.Get() == m_TriggerRegion.Get())
        OnPointerEnter();
    else
        OnPointerExit();
    // Stored after the handlers have run, so they still see the old value in currentHover.
    m_CurrentHover = hover;
}

void SettingRegionTrigger::OnPointerEnter() {
    if (onPointerEnter) onPointerEnter();
}

void SettingRegionTrigger::OnPointerExit() {
    if (onPointerOut) onPointerOut();
}

}  // namespace dirudu
