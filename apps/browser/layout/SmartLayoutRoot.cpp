/*
 * Makes the free grid from its template, stands it at the wearer's head and hands out the place
 * list for a given number of windows. The root is set up once on creation and does not follow the
 * head afterwards.
 */
#include "apps/browser/layout/SmartLayoutRoot.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/utilities/CacheTransform.h"
#include "home/frame/FrameViewMenu.h"

namespace dirudu {

engine::Ref<SmartLayoutRoot> SmartLayoutRoot::Create(float, const engine::Ref<engine::Transform>& parent) {
    engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(TEMPLATE, parent);
    engine::Ref<SmartLayoutRoot> root = object ? object->GetComponent<SmartLayoutRoot>() : engine::Ref<SmartLayoutRoot>();
    if (!root) {
        ZVLogger::Error(std::string(TEMPLATE) + " missing");
        // An object without the component is of no use to the caller, so it is removed here and
        // not left in the scene.
        if (object) engine::Object::Destroy(object);
        return {};
    }
    // Without a head the grid keeps the pose it was instantiated with.
    if (engine::Ref<engine::Transform> head = CacheTransform::headCenter()) {
        root->transform()->SetPosition(head->position());
        const engine::Vector3 euler =
            engine::Quaternion::LookRotation(head->forward(), FrameViewMenu::GetMenuPanelUpDirection(head)).EulerAngles();
        // Pitch and yaw are kept and roll is set to zero, so a tilted head does not tilt the row.
        root->transform()->SetRotation(engine::Quaternion::Euler(euler.x, euler.y, 0.0f));
    }
    root->transform()->SetLocalScale(engine::Vector3::one);
    object->SetActive(true);
    return root;
}

const std::vector<engine::Ref<engine::Transform>>* SmartLayoutRoot::GetTransList(int count) const {
    switch (count) {
        case 1: return &OneTransList;
        case 2: return &TwoTransList;
        case 3: return &ThreeTransList;
        case 4: return &FourTransList;
        case 5: return &FiveTransList;
        default: return nullptr;
    }
}

}  // namespace dirudu
