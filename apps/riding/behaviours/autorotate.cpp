/*
 * Scaling by the frame time keeps the turn even at any frame rate.
 */
#include "apps/riding/behaviours/autorotate.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace dirudu {

void autorotate::Update() { transform()->Rotate(engine::Vector3::up, speed * engine::Time::deltaTime(), engine::Space::Self); }

}  // namespace dirudu
