#pragma once

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"
#include "sdk/input/visuals/ControllerAnchorsHelper.h"

namespace dirudu::testing {

// The input rig's anchors with a pointer raycaster below the gaze anchor and each laser anchor,
// as the scene has them; give `anchors` to the input before it awakes.
struct PointerRig {
    engine::Ref<ControllerAnchorsHelper> anchors;
    engine::Ref<ZVPointerRaycaster> gaze, right, left;

    static PointerRig Make() {
        PointerRig rig;
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("Rig");
        rig.anchors = root->AddComponent<ControllerAnchorsHelper>();
        rig.anchors->m_GazePoseTrackerAnchor = Anchor(root, "Gaze", rig.gaze);
        rig.anchors->m_RightLaserAnchor = Anchor(root, "RightLaser", rig.right);
        rig.anchors->m_LeftLaserAnchor = Anchor(root, "LeftLaser", rig.left);
        rig.right->SetRelatedHand(ControllerHandEnum::Right);
        rig.left->SetRelatedHand(ControllerHandEnum::Left);
        return rig;
    }

    // Places a raycaster at a point looking along a direction.
    static void Aim(const engine::Ref<ZVPointerRaycaster>& raycaster, const engine::Vector3& from,
                    const engine::Vector3& direction = engine::Vector3::forward) {
        raycaster->transform()->SetPositionAndRotation(from, engine::Quaternion::LookRotation(direction));
    }

private:
    static engine::Ref<engine::Transform> Anchor(const engine::Ref<engine::SceneObject>& root, const char* name,
                                                 engine::Ref<ZVPointerRaycaster>& raycaster) {
        engine::Ref<engine::SceneObject> anchor = engine::SceneObject::Create(name, root->transform());
        raycaster = engine::SceneObject::Create(std::string(name) + "Pointer", anchor->transform())
                        ->AddComponent<ZVPointerRaycaster>();
        return anchor->transform();
    }
};

}  // namespace dirudu::testing
