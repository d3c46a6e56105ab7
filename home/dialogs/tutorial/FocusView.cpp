/*
 * Resets the frame's local pose and then moves its two corner anchors, in world space, to opposite
 * corners of the framed item's region.
 */
#include "home/dialogs/tutorial/FocusView.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace dirudu {

void FocusView::Focus(const engine::Ref<engine::Transform>& tran, const engine::Vector2& region, const engine::Vector2& scale) {
    using engine::Vector3;
    transform()->SetLocalPosition(Vector3::zero);
    transform()->SetLocalRotation(engine::Quaternion::identity);
    if (!tran) return;
    const float halfWidth = region.x / 2, halfHeight = region.y / 2;
    if (LeftUpAnchor) {
        // The offset is in the item's local units, so it turns and scales with the item: a region
        // of (0.4, 0.2) puts this corner at x -0.2, y 0.1.
        LeftUpAnchor->SetPosition(tran->TransformPoint(Vector3::up * halfHeight + Vector3::left * halfWidth + Vector3::back * 0.1f));
        LeftUpAnchor->SetLocalScale(Vector3(scale.x, scale.y, 1));
    }
    if (RightDownAnchor) {
        RightDownAnchor->SetPosition(
            tran->TransformPoint(Vector3::down * halfHeight + Vector3::right * halfWidth + Vector3::back * 0.1f));
        RightDownAnchor->SetLocalScale(Vector3(scale.x, scale.y, 1));
    }
}

}  // namespace dirudu
