#include "engine/ui/layout/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/ChangeProperty.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICast.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace engine {

LayoutGroup::LayoutGroup() = default;
LayoutGroup::~LayoutGroup() = default;

Ref<RectTransform> LayoutGroup::rectTransform() const { return transform().As<RectTransform>(); }

void LayoutGroup::SetPadding(const RectOffset& value)
{
    m_Padding = value;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor value)
{
    if (ChangeProperty(m_ChildAlignment, value))
        SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal()
{
    m_RectChildren.clear();
    for (Transform* child : transform()->children()) {
        auto* rt = uicast::As<RectTransform>(child);
        if (rt == nullptr || !rt->sceneObjectPtr()->activeInHierarchy())
            continue;
        bool ignored = false;
        SceneObject* obj = rt->sceneObjectPtr();
        for (std::size_t i = 0; i < obj->componentCount() && !ignored; ++i) {
            Component* c = obj->GetComponentAt(i).Get();
            auto* ignorer = uicast::As<ILayoutIgnorer>(c);
            if (ignorer == nullptr)
                continue;
            auto* b = uicast::As<Behaviour>(c);
            ignored = (b == nullptr || b->isActiveAndEnabled()) && ignorer->ignoreLayout();
        }
        if (!ignored)
            m_RectChildren.emplace_back(rt);
    }
    m_Tracker.Clear();
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const
{
    const int a = static_cast<int>(m_ChildAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const
{
    const float required = requiredSpaceWithoutPadding +
                           static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
    const engine::Rect& r = rectTransform()->rect();
    const float available = axis == 0 ? r.width : r.height;
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? m_Padding.left : m_Padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis)
{
    m_TotalMinSize[axis] = totalMin;
    m_TotalPreferredSize[axis] = totalPreferred;
    m_TotalFlexibleSize[axis] = totalFlexible;
}

void LayoutGroup::SetChildAlongAxis(const Ref<RectTransform>& rect, int axis, float pos)
{
    SetChildAlongAxisWithScale(rect, axis, pos, 1.0f);
}

void LayoutGroup::SetChildAlongAxis(const Ref<RectTransform>& rect, int axis, float pos, float size)
{
    SetChildAlongAxisWithScale(rect, axis, pos, size, 1.0f);
}

void LayoutGroup::SetChildAlongAxisWithScale(const Ref<RectTransform>& rect, int axis, float pos, float scaleFactor)
{
    if (!rect)
        return;
    m_Tracker.Add(this, rect,
                  DrivenTransformProperties::Anchors | (axis == 0 ? DrivenTransformProperties::AnchoredPositionX
                                                                  : DrivenTransformProperties::AnchoredPositionY));
    rect->SetAnchorMin(Vector2(0.0f, 1.0f));
    rect->SetAnchorMax(Vector2(0.0f, 1.0f));
    Vector2 ap = rect->anchoredPosition();
    const float size = rect->sizeDelta()[axis];
    ap[axis] = axis == 0 ? pos + size * rect->pivot()[axis] * scaleFactor
                         : -pos - size * (1.0f - rect->pivot()[axis]) * scaleFactor;
    rect->SetAnchoredPosition(ap);
}

void LayoutGroup::SetChildAlongAxisWithScale(const Ref<RectTransform>& rect, int axis, float pos, float size,
                                             float scaleFactor)
{
    if (!rect)
        return;
    m_Tracker.Add(this, rect,
                  DrivenTransformProperties::Anchors |
                      (axis == 0 ? DrivenTransformProperties::AnchoredPositionX | DrivenTransformProperties::SizeDeltaX
                                 : DrivenTransformProperties::AnchoredPositionY | DrivenTransformProperties::SizeDeltaY));
    rect->SetAnchorMin(Vector2(0.0f, 1.0f));
    rect->SetAnchorMax(Vector2(0.0f, 1.0f));
    Vector2 sd = rect->sizeDelta();
    sd[axis] = size;
    rect->SetSizeDelta(sd);
    Vector2 ap = rect->anchoredPosition();
    ap[axis] = axis == 0 ? pos + size * rect->pivot()[axis] * scaleFactor
                         : -pos - size * (1.0f - rect->pivot()[axis]) * scaleFactor;
    rect->SetAnchoredPosition(ap);
}

bool LayoutGroup::isRootLayoutGroup() const
{
    Transform* parent = transform()->parentPtr();
    if (parent == nullptr)
        return true;
    SceneObject* obj = parent->sceneObjectPtr();
    for (std::size_t i = 0; i < obj->componentCount(); ++i) {
        Component* c = obj->GetComponentAt(i).Get();
        if (uicast::As<ILayoutGroup>(c) != nullptr)
            return false;
    }
    return true;
}

void LayoutGroup::SetDirty()
{
    if (!IsActive())
        return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnEnable() { SetDirty(); }

void LayoutGroup::OnDisable()
{
    m_Tracker.Clear();
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnRectTransformDimensionsChange()
{
    if (isRootLayoutGroup())
        SetDirty();
}

void LayoutGroup::OnTransformChildrenChanged() { SetDirty(); }

} // namespace engine
