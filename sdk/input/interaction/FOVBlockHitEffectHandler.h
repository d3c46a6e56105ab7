#pragma once

#include "engine/core/Behaviour.h"

namespace dirudu {

// On a movable object: a collision with a wall that carries a hit effect (on its collider or
// below it) restarts that effect. Main thread.
class FOVBlockHitEffectHandler : public engine::Behaviour {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace dirudu
