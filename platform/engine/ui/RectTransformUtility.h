#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;
class Transform;

// Conversions between screen points and rectangles. A null camera means a screen-space overlay
// canvas, whose world units are screen pixels.
class RectTransformUtility {
public:
    static Ray ScreenPointToRay(const Ref<Camera>& cam, const Vector2& screenPos);
    static Vector2 WorldToScreenPoint(const Ref<Camera>& cam, const Vector3& worldPoint);
    // Where the camera's ray through the point meets the rectangle's plane; false when it does not.
    static bool ScreenPointToWorldPointInRectangle(const Ref<RectTransform>& rect, const Vector2& screenPoint,
                                                   const Ref<Camera>& cam, Vector3& worldPoint);
    static bool ScreenPointToLocalPointInRectangle(const Ref<RectTransform>& rect, const Vector2& screenPoint,
                                                   const Ref<Camera>& cam, Vector2& localPoint);
    static bool RectangleContainsScreenPoint(const Ref<RectTransform>& rect, const Vector2& screenPoint,
                                             const Ref<Camera>& cam = Ref<Camera>());
    // Bounds of child's rectangle and all rectangles below it, in root's local space.
    static Bounds CalculateRelativeRectTransformBounds(const Ref<Transform>& root, const Ref<Transform>& child);
    static Bounds CalculateRelativeRectTransformBounds(const Ref<Transform>& trans);
};

} // namespace engine
