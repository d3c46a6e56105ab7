#pragma once

#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// Properties of a rectangle that a layout controller sets; recorded so that the controller
// owning them is known (the editor of the original engine greys them out).
enum class DrivenTransformProperties : std::uint32_t {
    None = 0,
    AnchoredPositionX = 1 << 1,
    AnchoredPositionY = 1 << 2,
    AnchoredPositionZ = 1 << 3,
    Rotation = 1 << 4,
    ScaleX = 1 << 5,
    ScaleY = 1 << 6,
    ScaleZ = 1 << 7,
    AnchorMinX = 1 << 8,
    AnchorMinY = 1 << 9,
    AnchorMaxX = 1 << 10,
    AnchorMaxY = 1 << 11,
    SizeDeltaX = 1 << 12,
    SizeDeltaY = 1 << 13,
    PivotX = 1 << 14,
    PivotY = 1 << 15,
    AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
    AnchoredPosition3D = AnchoredPosition | AnchoredPositionZ,
    Scale = ScaleX | ScaleY | ScaleZ,
    AnchorMin = AnchorMinX | AnchorMinY,
    AnchorMax = AnchorMaxX | AnchorMaxY,
    Anchors = AnchorMin | AnchorMax,
    SizeDelta = SizeDeltaX | SizeDeltaY,
    Pivot = PivotX | PivotY,
    All = 0xFFFFFFFFu,
};

constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b)
{
    return static_cast<DrivenTransformProperties>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr DrivenTransformProperties operator&(DrivenTransformProperties a, DrivenTransformProperties b)
{
    return static_cast<DrivenTransformProperties>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

// A rectangle placed in its parent's rectangle. The anchors are points of the parent's rectangle
// in normalised coordinates (0..1); the rectangle's size is the anchors' spread in the parent
// plus sizeDelta; its pivot, a normalised point of its own rectangle, sits at anchoredPosition
// from the anchor reference point (the anchors interpolated at the pivot). Children keep their
// anchored positions when this rectangle changes; the local position follows.
// Adding a RectTransform to a scene object replaces its Transform.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform();

    // The rectangle in local space: position is the lower-left corner relative to the pivot.
    const engine::Rect& rect() const;

    const Vector2& anchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(const Vector2& value);
    const Vector2& anchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(const Vector2& value);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const Vector3& value);
    const Vector2& sizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(const Vector2& value);
    const Vector2& pivot() const { return m_Pivot; }
    void SetPivot(const Vector2& value);
    // Lower-left corner relative to the lower-left anchor, upper-right relative to the upper-right.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);

    // Corners in the order lower-left, upper-left, upper-right, lower-right.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;

    // Size along an axis, keeping the anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one parent edge at a distance inset with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Recomputes the rectangle from the parent's (normally done on every change).
    void ForceUpdateRectTransforms();

    const Ref<Object>& drivenByObject() const { return m_DrivenByObject; }
    DrivenTransformProperties drivenProperties() const { return m_DrivenProperties; }

    // The parent's rectangle, or an empty one at the origin when the parent is no rectangle.
    engine::Rect ParentRect() const;

protected:
    void OnParentChanged(Transform* previousParent, bool worldPositionStays) override;
    void OnReplacedTransform() override;
    void OnChildrenChanged() override;

private:
    friend class DrivenRectTransformTracker;

    static engine::Rect RectOf(const Transform* t);
    Vector2 AnchorReference(const engine::Rect& parentRect) const;
    engine::Rect ComputeRect(const engine::Rect& parentRect) const;
    // Sets the anchored position against a parent rectangle without touching the z.
    void PlaceAt(const Vector2& anchored, const engine::Rect& parentRect);
    // Applies the current state: recomputes the rectangle and, when it changed, notifies and
    // moves the children to keep their anchored positions.
    void Refresh();

    Vector2 m_AnchorMin{0.5f, 0.5f};
    Vector2 m_AnchorMax{0.5f, 0.5f};
    Vector2 m_SizeDelta{100.0f, 100.0f};
    Vector2 m_Pivot{0.5f, 0.5f};
    mutable const Transform* m_CachedParent = nullptr;
    mutable const RectTransform* m_CachedParentRect = nullptr;
    mutable engine::Rect m_Rect;
    mutable bool m_RectValid = false;
    Ref<Object> m_DrivenByObject;
    DrivenTransformProperties m_DrivenProperties = DrivenTransformProperties::None;
};

} // namespace engine
