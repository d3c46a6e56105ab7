#include "apps/riding/LoadingView.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

namespace dirudu {

void LoadingView::Update() {
    // Multiplying the step on the right applies it in the object's own axes, on top of the turn so
    // far; it is not scaled by elapsed time, so the speed follows the frame rate.
    transform()->SetLocalRotation(transform()->localRotation() * engine::Quaternion::AngleAxis(m_RotationSpeed, engine::Vector3::back));
}

}  // namespace dirudu
