/*
 * Each frame turns the object by a small step about a fresh random axis, so the steps wander
 * instead of adding up to one steady spin.
 */
#include "apps/riding/behaviours/self_rotate.h"

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"

namespace dirudu {

void self_rotate::Update() {
    const auto whole = [] { return static_cast<float>(engine::Random::Range(0, 360)); };
    const engine::Vector3 axis(whole(), whole(), whole());
    transform()->Rotate(axis, speed * engine::Time::deltaTime(), engine::Space::Self);
}

}  // namespace dirudu
