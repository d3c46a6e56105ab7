#include "apps/riding/behaviours/self_rotate.h"

#include <random>

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace dirudu {

void self_rotate::Update() {
    static std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> whole(0, 359);
    const engine::Vector3 axis(static_cast<float>(whole(random)), static_cast<float>(whole(random)), static_cast<float>(whole(random)));
    transform()->Rotate(axis, speed * engine::Time::deltaTime(), engine::Space::Self);
}

}  // namespace dirudu
