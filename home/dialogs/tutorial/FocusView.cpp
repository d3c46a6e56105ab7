#include "home/dialogs/tutorial/FocusView.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "home/dialogs/tutorial/GuideMask.h"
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
        LeftUpAnchor->SetPosition(tran->TransformPoint(Vector3::up * halfHeight + Vector3::left * halfWidth + Vector3::back * 0.1f));
        LeftUpAnchor->SetLocalScale(Vector3(scale.x, scale.y, 1));
    }
    if (RightDownAnchor) {
        RightDownAnchor->SetPosition(
            tran->TransformPoint(Vector3::down * halfHeight + Vector3::right * halfWidth + Vector3::back * 0.1f));
        RightDownAnchor->SetLocalScale(Vector3(scale.x, scale.y, 1));
    }
    PlaceMaskTarget(tran);
}

void FocusView::PlaceMaskTarget(const engine::Ref<engine::Transform>& tran) {
    if (!mask || !mask->_target || !LeftUpAnchor || !RightDownAnchor) return;
    // The mask's canvas lies in the corners' plane, turned like the item; the hole is their span.
    const engine::Vector3 leftUp = LeftUpAnchor->position(), rightDown = RightDownAnchor->position();
    engine::Ref<engine::Transform> canvas = mask->transform()->parent();
    if (canvas) canvas->SetPositionAndRotation((leftUp + rightDown) * 0.5f, tran->rotation());
    mask->transform()->SetLocalPosition(engine::Vector3::zero);
    mask->transform()->SetLocalRotation(engine::Quaternion::identity);
    const engine::Vector3 a = mask->transform()->InverseTransformPoint(leftUp);
    const engine::Vector3 b = mask->transform()->InverseTransformPoint(rightDown);
    mask->_target->SetAnchoredPosition(engine::Vector2((a.x + b.x) / 2, (a.y + b.y) / 2));
    mask->_target->SetSizeDelta(engine::Vector2(std::abs(a.x - b.x), std::abs(a.y - b.y)));
}

}  // namespace dirudu
