#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ZVPointerRaycaster;

// Without a hit, a reticle on a bent beam rests the default distance ahead of the beam, unturned;
// on a straight one it stays where it was.
void RestReticleOnBeam(const engine::Ref<engine::Transform>& reticle, const ZVPointerRaycaster& raycaster,
                       float defaultDistance);
// The reticle keeps its apparent size: its scale is the ratio times its distance from the head.
void KeepReticleApparentSize(const engine::Ref<engine::Transform>& reticle, float reticleSizeRatio);

}  // namespace dirudu
