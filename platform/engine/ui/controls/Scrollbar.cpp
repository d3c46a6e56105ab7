/*
 * Keeps a handle's anchors in step with a value and a size, and turns pointer input back into that
 * value. A press off the handle pages at once and then once per Update until release or the start
 * of a drag; a drag maps the pointer's place in the container to 0..1. Both end in Set, which
 * clamps, stores, redraws and notifies. The container is the handle's parent, and drawing and
 * dragging do nothing without it.
 */
#include "engine/ui/controls/Scrollbar.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine {

void Scrollbar::UpdateCachedReferences()
{
    // Cleared first, so a handle with no parent, or with a parent that isn't a RectTransform,
    // leaves no stale container behind.
    m_ContainerRect = Ref<RectTransform>();
    if (m_HandleRect)
        if (Transform* p = m_HandleRect->parentPtr())
            m_ContainerRect = Ref<RectTransform>(dynamic_cast<RectTransform*>(p));
}

void Scrollbar::SetHandleRect(const Ref<RectTransform>& value)
{
    m_HandleRect = value;
    UpdateCachedReferences();
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction value)
{
    m_Direction = value;
    UpdateVisuals();
}

float Scrollbar::value() const
{
    // Snaps to the nearest step on reading. With 5 steps a stored 0.3 becomes 1.2 quarters, rounds
    // to 1 and reads as 0.25.
    float v = m_Value;
    if (m_NumberOfSteps > 1)
        v = Mathf::Round(v * static_cast<float>(m_NumberOfSteps - 1)) / static_cast<float>(m_NumberOfSteps - 1);
    return v;
}

void Scrollbar::SetSize(float value)
{
    const float v = Mathf::Clamp01(value);
    if (m_Size == v)
        return;
    m_Size = v;
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int value)
{
    m_NumberOfSteps = std::clamp(value, 0, 11);
    Set(m_Value, true);
    UpdateVisuals();
}

void Scrollbar::Set(float input, bool sendCallback)
{
    // Compares stepped values, so a move within one step neither redraws nor notifies. The raw
    // input is stored even then, which lets small changes add up until they reach the next step.
    const float previous = value();
    m_Value = Mathf::Clamp01(input);
    if (previous == value())
        return;
    UpdateVisuals();
    if (sendCallback)
        m_OnValueChanged.Invoke(value());
}

void Scrollbar::UpdateVisuals()
{
    if (!m_ContainerRect || !m_HandleRect)
        return;
    Vector2 anchorMin(0.0f, 0.0f);
    Vector2 anchorMax(1.0f, 1.0f);
    // The handle covers m_Size of the track, so only the rest is left to travel. Value 0.25 with
    // size 0.2 gives movement 0.2 and anchors 0.2 to 0.4, or 0.6 to 0.8 when reversed.
    const float movement = Mathf::Clamp01(value()) * (1.0f - m_Size);
    if (reverseValue()) {
        anchorMin[axis()] = 1.0f - movement - m_Size;
        anchorMax[axis()] = 1.0f - movement;
    } else {
        anchorMin[axis()] = movement;
        anchorMax[axis()] = movement + m_Size;
    }
    m_HandleRect->SetAnchorMin(anchorMin);
    m_HandleRect->SetAnchorMax(anchorMax);
}

bool Scrollbar::MayDrag(const PointerEventData& eventData) const
{
    return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData)
{
    // Cleared before the checks, so paging ends even when the drag itself is refused.
    m_PointerDownAndNotDragging = false;
    if (!MayDrag(eventData) || !m_ContainerRect)
        return;
    m_Offset = Vector2();
    // Remembers where on the handle it was grabbed. Without this offset the handle's centre would
    // jump to the pointer on the first drag event.
    if (RectTransformUtility::RectangleContainsScreenPoint(m_HandleRect, eventData.pointerPressRaycast.screenPosition,
                                                           eventData.enterEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(
                m_HandleRect, eventData.pointerPressRaycast.screenPosition, eventData.pressEventCamera(), local))
            m_Offset = local - m_HandleRect->rect().Center();
    }
}

void Scrollbar::OnDrag(PointerEventData& eventData)
{
    if (!MayDrag(eventData) || !m_ContainerRect)
        return;
    UpdateDrag(eventData);
}

void Scrollbar::UpdateDrag(PointerEventData& eventData)
{
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(m_ContainerRect, eventData.position,
                                                                  eventData.pressEventCamera(), local))
        return;
    const engine::Rect& container = m_ContainerRect->rect();
    const Vector2 handleCentre = local - m_Offset - Vector2(container.x, container.y);
    const engine::Rect& handle = m_HandleRect->rect();
    // Size less sizeDelta is the part spanned by the anchors, so half of it leads from the centre
    // to the corner that the anchors place.
    const Vector2 handleCorner =
        handleCentre - (Vector2(handle.width, handle.height) - m_HandleRect->sizeDelta()) * 0.5f;
    const float parentSize = axis() == 0 ? container.width : container.height;
    const float remaining = parentSize * (1.0f - m_Size);
    // A handle as long as the track has nowhere to go, and the division below would be by zero.
    if (remaining <= 0.0f)
        return;
    // In a track 200 wide with size 0.2, 160 remains; a corner at 80 gives 0.5.
    const float t = Mathf::Clamp01(handleCorner[axis()] / remaining);
    Set(reverseValue() ? 1.0f - t : t, true);
}

// Without the threshold the handle follows the pointer from its first movement.
void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Scrollbar::OnPointerDown(PointerEventData& eventData)
{
    if (!MayDrag(eventData))
        return;
    Selectable::OnPointerDown(eventData);
    m_PointerDownAndNotDragging = true;
    // The press point and camera are kept because ClickRepeat runs again from Update, where there
    // is no event to read them from.
    m_PressScreenPosition = eventData.pointerPressRaycast.screenPosition;
    m_PressCamera = eventData.enterEventCamera();
    ClickRepeat();
}

void Scrollbar::OnPointerUp(PointerEventData& eventData)
{
    m_PointerDownAndNotDragging = false;
    Selectable::OnPointerUp(eventData);
}

void Scrollbar::ClickRepeat()
{
    // Paging stops once the handle has arrived under the pressed point; otherwise it would step
    // back and forth across it.
    if (!m_HandleRect ||
        RectTransformUtility::RectangleContainsScreenPoint(m_HandleRect, m_PressScreenPosition, m_PressCamera))
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(m_HandleRect, m_PressScreenPosition, m_PressCamera,
                                                                  local))
        return;
    // One page towards the pressed point.
    const float change = local[axis()] < 0.0f ? m_Size : -m_Size;
    // Starts from the raw m_Value, not value(), so pages smaller than a step still accumulate. At
    // 0.5 with size 0.2, a press beyond the handle on the right gives 0.7, or 0.3 when reversed.
    float v = m_Value + (reverseValue() ? change : -change);
    // Rounding to four decimals keeps float error from building up over repeated pages.
    v = Mathf::Round(Mathf::Clamp01(v) * 10000.0f) / 10000.0f;
    Set(v, true);
}

void Scrollbar::Update()
{
    if (m_PointerDownAndNotDragging)
        ClickRepeat();
}

void Scrollbar::OnEnable()
{
    Selectable::OnEnable();
    // The container has to be found first, as UpdateVisuals returns early without it.
    UpdateCachedReferences();
    UpdateVisuals();
}

void Scrollbar::OnRectTransformDimensionsChange()
{
    if (IsActive())
        UpdateVisuals();
}

} // namespace engine
