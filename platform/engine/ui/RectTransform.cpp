/*
 * Works out a rectangle from its parent's rectangle, the anchors, the size delta and the pivot,
 * and passes size changes down the tree. The local position is what is stored; the anchored
 * position is derived from it and AnchorReference. Setters that move that reference therefore read
 * the anchored position first, change the field, restore the position with PlaceAt and then call
 * Refresh. Once computed, rect() keeps returning the old rectangle until Refresh runs, and that
 * difference tells Refresh to place the children again and notify the components.
 */
#include "engine/ui/RectTransform.h"

#include <exception>
#include <utility>
#include <vector>

#include "engine/app/Debug.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UICast.h"
#include "engine/ui/UISystem.h"

namespace engine {

RectTransform::RectTransform() = default;

engine::Rect RectTransform::RectOf(const Transform* t)
{
    // A null or plain transform gives an empty rectangle.
    if (auto* rt = dynamic_cast<const RectTransform*>(t))
        return rt->rect();
    return engine::Rect();
}

engine::Rect RectTransform::ParentRect() const
{
    // The parent's kind is looked up once per parent.
    const Transform* parent = parentPtr();
    if (parent != m_CachedParent) {
        m_CachedParent = parent;
        m_CachedParentRect = dynamic_cast<const RectTransform*>(parent);
    }
    return m_CachedParentRect ? m_CachedParentRect->rect() : engine::Rect();
}

const engine::Rect& RectTransform::rect() const
{
    // Computed on first use; after that Refresh replaces it.
    if (!m_RectValid) {
        m_Rect = ComputeRect(ParentRect());
        m_RectValid = true;
    }
    return m_Rect;
}

engine::Rect RectTransform::ComputeRect(const engine::Rect& parentRect) const
{
    // Parent width 200, anchors 0 and 1 and a size delta of -20 give 180; with pivot 0.5 the
    // rectangle runs from -90 to 90, as the pivot is its origin.
    const Vector2 size(parentRect.width * (m_AnchorMax.x - m_AnchorMin.x) + m_SizeDelta.x,
                       parentRect.height * (m_AnchorMax.y - m_AnchorMin.y) + m_SizeDelta.y);
    return engine::Rect(-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y);
}

Vector2 RectTransform::AnchorReference(const engine::Rect& parentRect) const
{
    // The pivot picks a point between the anchors: 0 and 0.5 with pivot 0.5 give 0.25, which on a
    // parent from -100 to 100 is -50.
    const float ax = m_AnchorMin.x + (m_AnchorMax.x - m_AnchorMin.x) * m_Pivot.x;
    const float ay = m_AnchorMin.y + (m_AnchorMax.y - m_AnchorMin.y) * m_Pivot.y;
    return Vector2(parentRect.x + parentRect.width * ax, parentRect.y + parentRect.height * ay);
}

Vector2 RectTransform::anchoredPosition() const
{
    const Vector2 ref = AnchorReference(ParentRect());
    return Vector2(localPosition().x - ref.x, localPosition().y - ref.y);
}

Vector3 RectTransform::anchoredPosition3D() const
{
    const Vector2 ap = anchoredPosition();
    return Vector3(ap.x, ap.y, localPosition().z);
}

void RectTransform::PlaceAt(const Vector2& anchored, const engine::Rect& parentRect)
{
    const Vector2 ref = AnchorReference(parentRect);
    const Vector3 target(ref.x + anchored.x, ref.y + anchored.y, localPosition().z);
    if (target != localPosition())
        SetLocalPosition(target);
}

void RectTransform::SetAnchoredPosition(const Vector2& value) { PlaceAt(value, ParentRect()); }

void RectTransform::SetAnchoredPosition3D(const Vector3& value)
{
    // Like PlaceAt, except that z comes from the value.
    const Vector2 ref = AnchorReference(ParentRect());
    const Vector3 target(ref.x + value.x, ref.y + value.y, value.z);
    if (target != localPosition())
        SetLocalPosition(target);
}

void RectTransform::SetAnchorMin(const Vector2& value)
{
    if (value == m_AnchorMin)
        return;
    // Read before the anchor changes, or it would be measured from the new reference.
    const Vector2 ap = anchoredPosition();
    m_AnchorMin = value;
    PlaceAt(ap, ParentRect());
    Refresh();
}

void RectTransform::SetAnchorMax(const Vector2& value)
{
    if (value == m_AnchorMax)
        return;
    const Vector2 ap = anchoredPosition();
    m_AnchorMax = value;
    PlaceAt(ap, ParentRect());
    Refresh();
}

void RectTransform::SetSizeDelta(const Vector2& value)
{
    if (value == m_SizeDelta)
        return;
    // The anchor reference does not depend on the size, so the position stays and the rectangle
    // grows about its pivot.
    m_SizeDelta = value;
    Refresh();
}

void RectTransform::SetPivot(const Vector2& value)
{
    if (value == m_Pivot)
        return;
    // Keeping the anchored position shifts the rectangle itself: with joined anchors and width
    // 100, going from pivot 0 to 1 moves its local left edge from 0 to -100.
    const Vector2 ap = anchoredPosition();
    m_Pivot = value;
    PlaceAt(ap, ParentRect());
    Refresh();
}

Vector2 RectTransform::offsetMin() const
{
    const Vector2 ap = anchoredPosition();
    // Position 10, size delta 100 and pivot 0.5 give -40 here and 60 in offsetMax.
    return Vector2(ap.x - m_SizeDelta.x * m_Pivot.x, ap.y - m_SizeDelta.y * m_Pivot.y);
}

Vector2 RectTransform::offsetMax() const
{
    const Vector2 ap = anchoredPosition();
    return Vector2(ap.x + m_SizeDelta.x * (1.0f - m_Pivot.x), ap.y + m_SizeDelta.y * (1.0f - m_Pivot.y));
}

void RectTransform::SetOffsetMin(const Vector2& value)
{
    const Vector2 offset = value - offsetMin();
    const Vector2 ap = anchoredPosition();
    // Moving -40 to -30 in that example cuts the size to 90 and shifts the position to 15, which
    // leaves offsetMax at 60.
    m_SizeDelta = m_SizeDelta - offset;
    PlaceAt(Vector2(ap.x + offset.x * (1.0f - m_Pivot.x), ap.y + offset.y * (1.0f - m_Pivot.y)), ParentRect());
    Refresh();
}

void RectTransform::SetOffsetMax(const Vector2& value)
{
    const Vector2 offset = value - offsetMax();
    const Vector2 ap = anchoredPosition();
    // Moving 60 to 80 gives size 120 and position 20, so offsetMin stays at -40.
    m_SizeDelta = m_SizeDelta + offset;
    PlaceAt(Vector2(ap.x + offset.x * m_Pivot.x, ap.y + offset.y * m_Pivot.y), ParentRect());
    Refresh();
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const
{
    const engine::Rect& r = rect();
    // Clockwise from the lower left.
    corners[0] = Vector3(r.XMin(), r.YMin(), 0.0f);
    corners[1] = Vector3(r.XMin(), r.YMax(), 0.0f);
    corners[2] = Vector3(r.XMax(), r.YMax(), 0.0f);
    corners[3] = Vector3(r.XMax(), r.YMin(), 0.0f);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const
{
    GetLocalCorners(corners);
    for (int i = 0; i < 4; ++i)
        corners[i] = TransformPoint(corners[i]);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const int i = static_cast<int>(axis);
    const engine::Rect parent = ParentRect();
    const float parentSize = i == 0 ? parent.width : parent.height;
    Vector2 delta = m_SizeDelta;
    // ComputeRect solved for the size delta: 50 units in a 200 wide parent with anchors 0 and 1
    // need -150.
    delta[i] = size - parentSize * (m_AnchorMax[i] - m_AnchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size)
{
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    Vector2 ap = anchoredPosition();
    Vector2 minA = m_AnchorMin;
    Vector2 maxA = m_AnchorMax;
    minA[axis] = anchor;
    maxA[axis] = anchor;
    m_AnchorMin = minA;
    m_AnchorMax = maxA;
    m_SizeDelta[axis] = size;
    // An inset of 10 from the right with size 100 and pivot 0.5 gives -60, so the right edge ends
    // 10 inside the parent.
    ap[axis] = end ? -inset - size * (1.0f - m_Pivot[axis]) : inset + size * m_Pivot[axis];
    PlaceAt(ap, ParentRect());
    Refresh();
}

void RectTransform::ForceUpdateRectTransforms()
{
    rect();
    Refresh();
}

void RectTransform::Refresh()
{
    const engine::Rect old = rect();
    const engine::Rect now = ComputeRect(ParentRect());
    if (now == old)
        return;
    // Children keep their anchored positions measured against the old rectangle.
    // The lists come from a per-thread stack and go back to it, so that resizing allocates nothing
    // once it has grown, however deeply children resize in turn.
    thread_local std::vector<std::vector<std::pair<Ref<RectTransform>, Vector2>>> spare;
    std::vector<std::pair<Ref<RectTransform>, Vector2>> kids;
    if (!spare.empty()) {
        kids = std::move(spare.back());
        spare.pop_back();
    }
    for (Transform* child : children()) {
        if (auto* rt = uicast::As<RectTransform>(child)) {
            const Vector2 ref = rt->AnchorReference(old);
            kids.emplace_back(Ref<RectTransform>(rt),
                              Vector2(rt->localPosition().x - ref.x, rt->localPosition().y - ref.y));
        }
    }
    // Stored before the children are placed, because their ParentRect reads it.
    m_Rect = now;
    m_RectValid = true;
    for (auto& [kid, ap] : kids) {
        // An earlier child's callbacks may have destroyed this one.
        if (!kid)
            continue;
        kid->rect();
        kid->PlaceAt(ap, now);
        kid->Refresh();
    }
    // Drops the refs but keeps the capacity for the next resize.
    kids.clear();
    spare.push_back(std::move(kids));
    SceneObject* obj = sceneObjectPtr();
    if (obj == nullptr)
        return;
    // The count is read on each step, as a callback may add or remove components. The children
    // have been placed and refreshed by now.
    for (std::size_t i = 0; i < obj->componentCount(); ++i) {
        Ref<Component> c = obj->GetComponentAt(i);
        auto* b = uicast::As<Behaviour>(c.Get());
        if (b == nullptr || b->isBeingDestroyed())
            continue;
        // One failing component is logged and the rest are still told.
        try {
            b->OnRectTransformDimensionsChange();
        } catch (const std::exception& e) {
            Debug::LogException(e, "OnRectTransformDimensionsChange");
        }
    }
}

void RectTransform::OnReplacedTransform()
{
    m_CachedParent = nullptr;
    // A new rectangle starts at its anchor reference point (offset by any local position the
    // object had), as a freshly created one does.
    PlaceAt(Vector2(localPosition().x, localPosition().y), ParentRect());
    rect();
    for (Transform* child : children())
        if (auto* rt = dynamic_cast<RectTransform*>(child))
            rt->ForceUpdateRectTransforms();
}

void RectTransform::OnChildrenChanged() { UISystem::DrawOrderChanged(); }

void RectTransform::OnParentChanged(Transform* previousParent, bool worldPositionStays)
{
    m_CachedParent = nullptr;
    // When the world position stays, the local position is left alone here and the anchored
    // position changes instead.
    if (!worldPositionStays) {
        // The anchored position is what a rectangle keeps when it moves to a new parent.
        const Vector2 ref = AnchorReference(RectOf(previousParent));
        const Vector2 ap(localPosition().x - ref.x, localPosition().y - ref.y);
        rect();
        PlaceAt(ap, ParentRect());
    }
    rect();
    Refresh();
    // Comes after placing and resizing, so the handlers see the new rectangle.
    UISystem::HierarchyChanged();
    UIBehaviour::Broadcast(this, &UIBehaviour::OnTransformParentChanged);
}

} // namespace engine
