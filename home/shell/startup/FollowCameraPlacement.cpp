/*
 * Reparents an object to the camera-following root view, fetching that view through GetOrLoad when
 * called.
 */
#include "home/shell/startup/FollowCameraPlacement.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/views/RootView.h"

namespace dirudu {

void HangUnderFollowCameraRoot(const engine::Ref<engine::Transform>& transform) {
    engine::Ref<RootView> root =
        RootView::GetOrLoad(RootView::ROOT_VIEW_FOLLOW_CAMERA_RESOURCE_PATH, RootView::ROOT_VIEW_FOLLOW_CAMERA_KEY);
    if (!root) return;
    // With false the local values are kept, and the two lines below then reset position and
    // rotation; the local scale stays.
    transform->SetParent(root->transform(), false);
    transform->SetLocalPosition(engine::Vector3::zero);
    transform->SetLocalRotation(engine::Quaternion::identity);
}

}  // namespace dirudu
