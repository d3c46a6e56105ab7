#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;

// A component that decides whether a raycast at a screen point may hit the graphics on its
// object and below it.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint, const Ref<Camera>& eventCamera) = 0;
};

} // namespace engine
