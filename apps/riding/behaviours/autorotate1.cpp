/*
 * World space keeps the spin about the vertical even when the object itself is tilted.
 */
#include "apps/riding/behaviours/autorotate1.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace dirudu {

void autorotate1::Update() { transform()->Rotate(engine::Vector3::down, speed * engine::Time::deltaTime(), engine::Space::World); }

}  // namespace dirudu
