#pragma once

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace dirudu {

// What the riding views share.
class BicycleCommon {
public:
    // The scene object the riding views attach to (the riding window while it exists).
    static engine::Ref<engine::SceneObject>& Parent();
};

}  // namespace dirudu
