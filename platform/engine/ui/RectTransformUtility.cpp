/*
 * Turns screen points into rays, plane hits and rectangle-local points, and gathers rectangles
 * into one bounds. The point queries are layered: the containment test asks for the local point,
 * which asks for the world point, which builds the ray, so a miss at the plane comes back as false
 * through each layer. Only the two functions that call the camera handle a null one.
 */
#include "engine/ui/RectTransformUtility.h"

#include <limits>

#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Ray RectTransformUtility::ScreenPointToRay(const Ref<Camera>& cam, const Vector2& screenPos)
{
    if (cam)
        return cam->ScreenPointToRay(Vector3(screenPos.x, screenPos.y, 0.0f));
    // World x and y equal screen x and y here, so the ray runs straight ahead from z = -100 and
    // misses a plane lying behind that start.
    return Ray(Vector3(screenPos.x, screenPos.y, -100.0f), Vector3::forward);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Ref<Camera>& cam, const Vector3& worldPoint)
{
    if (!cam)
        return Vector2(worldPoint.x, worldPoint.y);
    const Vector3 p = cam->WorldToScreenPoint(worldPoint);
    return Vector2(p.x, p.y);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const Ref<RectTransform>& rect, const Vector2& screenPoint,
                                                              const Ref<Camera>& cam, Vector3& worldPoint)
{
    // Reset first, so a failed call does not leave the caller's old value in place.
    worldPoint = Vector3();
    if (!rect)
        return false;
    const Ray ray = ScreenPointToRay(cam, screenPoint);
    const Plane plane(rect->rotation() * Vector3::back, rect->position());
    float enter = 0.0f;
    // Parallel to the plane, or the plane lies behind the ray's start.
    if (!plane.Raycast(ray, enter))
        return false;
    worldPoint = ray.GetPoint(enter);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const Ref<RectTransform>& rect, const Vector2& screenPoint,
                                                              const Ref<Camera>& cam, Vector2& localPoint)
{
    localPoint = Vector2();
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, cam, world))
        return false;
    // Local space has its origin at the pivot, as rect() does, so the result can be compared with
    // rect() directly.
    const Vector3 local = rect->InverseTransformPoint(world);
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const Ref<RectTransform>& rect, const Vector2& screenPoint,
                                                        const Ref<Camera>& cam)
{
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local))
        return false;
    const engine::Rect& r = rect->rect();
    // All four edges count as inside, so a point on the border shared by two rectangles is in
    // both.
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

Bounds RectTransformUtility::CalculateRelativeRectTransformBounds(const Ref<Transform>& root, const Ref<Transform>& child)
{
    if (!root || !child)
        return Bounds(Vector3(), Vector3());
    // The extremes start inverted, so the first corner replaces both.
    Vector3 vMin(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    Vector3 vMax(-vMin.x, -vMin.y, -vMin.z);
    bool any = false;
    const Matrix4x4 toLocal = root->worldToLocalMatrix();
    for (const auto& rt : child->GetComponentsInChildren<RectTransform>()) {
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        for (const auto& c : corners) {
            const Vector3 p = toLocal.MultiplyPoint3x4(c);
            vMin = Vector3::Min(p, vMin);
            vMax = Vector3::Max(p, vMax);
            any = true;
        }
    }
    // Without a rectangle the extremes are still inverted and must not reach the bounds.
    if (!any)
        return Bounds(Vector3(), Vector3());
    Bounds b(vMin, Vector3());
    b.Encapsulate(vMax);
    return b;
}

Bounds RectTransformUtility::CalculateRelativeRectTransformBounds(const Ref<Transform>& trans)
{
    return CalculateRelativeRectTransformBounds(trans, trans);
}

} // namespace engine
