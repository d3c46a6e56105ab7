#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace dirudu {

// The pointer's events, as far as the framework uses them: what its ray hits now. The pointer
// registers its ray-cast at start-up; until then nothing is hit.
class ZVEventCenter {
public:
    using TargetReader = std::function<engine::Ref<engine::SceneObject>()>;

    // Replaces the registered ray-cast; nullptr removes it.
    static void RegisterRaycastTarget(TargetReader reader);
    // The scene object the pointer's ray hits at the moment, or nothing.
    static engine::Ref<engine::SceneObject> GetCurrentRaycastTarget();
};

}  // namespace dirudu
