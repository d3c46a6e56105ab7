#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/events/RaycastResult.h"

namespace dirudu {

// The pointer's events, as far as the framework and the UI kit use them: what its ray hits now.
// The pointer registers its ray-cast at start-up; until then nothing is hit.
class ZVEventCenter {
public:
    using TargetReader = std::function<engine::Ref<engine::SceneObject>()>;
    using HitReader = std::function<engine::RaycastResult()>;

    // Replaces the registered ray-cast; nullptr removes it.
    static void RegisterRaycastTarget(TargetReader reader);
    // The scene object the pointer's ray hits at the moment, or nothing.
    static engine::Ref<engine::SceneObject> GetCurrentRaycastTarget();

    // Replaces the registered first hit of the pointer; nullptr removes it.
    static void RegisterRaycastHit(HitReader reader);
    // The first valid result of the pointer's ray, with its world position; an empty, invalid
    // result when nothing is registered.
    static engine::RaycastResult GetCurrentRaycastHit();
};

}  // namespace dirudu
