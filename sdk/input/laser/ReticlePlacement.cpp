/*
 * Places a laser reticle in two steps, resting it on the beam and then scaling it by distance, so
 * the scaling has to follow the move.
 */
#include "sdk/input/laser/ReticlePlacement.h"

#include "engine/core/Transform.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"

namespace dirudu {

void RestReticleOnBeam(const engine::Ref<engine::Transform>& reticle, const ZVPointerRaycaster& raycaster,
                       float defaultDistance) {
    if (raycaster.BreakPoints().empty()) return;
    reticle->SetLocalPosition(engine::Vector3::forward * defaultDistance);
    reticle->SetLocalRotation(engine::Quaternion::identity);
}

void KeepReticleApparentSize(const engine::Ref<engine::Transform>& reticle, float reticleSizeRatio) {
    // With a ratio of 0.02 and the head 2.5 away, the scale becomes 0.05. Without a head transform
    // the previous scale stays.
    if (engine::Ref<engine::Transform> head = ZVInput::CameraCenter())
        reticle->SetLocalScale(engine::Vector3::one * reticleSizeRatio *
                               engine::Vector3::Distance(reticle->position(), head->position()));
}

}  // namespace dirudu
