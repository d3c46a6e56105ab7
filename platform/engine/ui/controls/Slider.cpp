/*
 * Keeps a number inside a range and shows it by moving the anchors of a fill and a handle
 * rectangle. A press or drag becomes a fraction of the container's length, then a value that
 * passes through SetNormalizedValue and SetValue to Set, which clamps, stores, redraws and then
 * raises the event if asked. The containers and the fill image are cached from the fill and handle
 * references, so the cache must be refreshed before a redraw when one of those references changes.
 */
#include "engine/ui/controls/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine {

void Slider::UpdateCachedReferences()
{
    m_FillImage = Ref<Image>();
    m_FillContainerRect = Ref<RectTransform>();
    // A fill that is the slider itself gets no container, which keeps UpdateVisuals from moving
    // the slider's own anchors. The same holds for the handle below.
    if (m_FillRect && m_FillRect.Get() != transform().Get()) {
        m_FillImage = m_FillRect->GetComponent<Image>();
        if (Transform* p = m_FillRect->parentPtr())
            m_FillContainerRect = Ref<RectTransform>(dynamic_cast<RectTransform*>(p));
    }
    m_HandleContainerRect = Ref<RectTransform>();
    if (m_HandleRect && m_HandleRect.Get() != transform().Get())
        if (Transform* p = m_HandleRect->parentPtr())
            m_HandleContainerRect = Ref<RectTransform>(dynamic_cast<RectTransform*>(p));
}

void Slider::SetFillRect(const Ref<RectTransform>& value)
{
    m_FillRect = value;
    UpdateCachedReferences();
    UpdateVisuals();
}

void Slider::SetHandleRect(const Ref<RectTransform>& value)
{
    m_HandleRect = value;
    UpdateCachedReferences();
    UpdateVisuals();
}

void Slider::SetDirection(Direction value)
{
    m_Direction = value;
    UpdateVisuals();
}

void Slider::SetMinValue(float value)
{
    m_MinValue = value;
    // The new bound can move the value and raise the event. When the value still fits, Set returns
    // early, so the redraw below has to show the new fraction: 5 in 0 to 10 sits at 0.5, but at
    // 1/6 once the minimum is 4.
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value)
{
    m_MaxValue = value;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value)
{
    m_WholeNumbers = value;
    Set(m_Value, true);
    UpdateVisuals();
}

float Slider::ClampValue(float input) const
{
    // Sorting the bounds lets minValue lie above maxValue, since std::clamp requires its low bound
    // not to exceed its high one.
    float v = std::clamp(input, std::min(m_MinValue, m_MaxValue), std::max(m_MinValue, m_MaxValue));
    if (m_WholeNumbers)
        v = Mathf::Round(v);
    return v;
}

float Slider::value() const { return m_WholeNumbers ? Mathf::Round(m_Value) : m_Value; }

float Slider::normalizedValue() const
{
    if (Mathf::Approximately(m_MinValue, m_MaxValue))
        return 0.0f;
    return Mathf::InverseLerp(m_MinValue, m_MaxValue, value());
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(m_MinValue, m_MaxValue, v)); }

void Slider::Set(float input, bool sendCallback)
{
    const float v = ClampValue(input);
    // The clamped value is compared, so pushing further past an end already reached raises no
    // event.
    if (m_Value == v)
        return;
    m_Value = v;
    UpdateVisuals();
    if (sendCallback)
        m_OnValueChanged.Invoke(v);
}

void Slider::UpdateVisuals()
{
    const float n = normalizedValue();
    if (m_FillContainerRect && m_FillRect) {
        Vector2 anchorMin(0.0f, 0.0f);
        Vector2 anchorMax(1.0f, 1.0f);
        // A filled image keeps the whole container and shows the fraction itself. Otherwise one
        // edge moves: with 3 in 0 to 10, n is 0.3, so anchorMax is 0.3 along the axis, or
        // anchorMin is 0.7 when reversed.
        if (m_FillImage && m_FillImage->type() == Image::Type::Filled) {
            m_FillImage->SetFillAmount(n);
        } else if (reverseValue()) {
            anchorMin[axis()] = 1.0f - n;
        } else {
            anchorMax[axis()] = n;
        }
        m_FillRect->SetAnchorMin(anchorMin);
        m_FillRect->SetAnchorMax(anchorMax);
    }
    if (m_HandleContainerRect && m_HandleRect) {
        Vector2 anchorMin(0.0f, 0.0f);
        Vector2 anchorMax(1.0f, 1.0f);
        // Equal anchors along the axis pin the handle to one point; across it they still span the
        // container.
        anchorMin[axis()] = anchorMax[axis()] = reverseValue() ? 1.0f - n : n;
        m_HandleRect->SetAnchorMin(anchorMin);
        m_HandleRect->SetAnchorMax(anchorMax);
    }
}

bool Slider::MayDrag(const PointerEventData& eventData) const
{
    return IsActive() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(PointerEventData& eventData, const Ref<Camera>& cam)
{
    Ref<RectTransform> clickRect = m_HandleContainerRect ? m_HandleContainerRect : m_FillContainerRect;
    if (!clickRect)
        return;
    const engine::Rect& r = clickRect->rect();
    const float length = axis() == 0 ? r.width : r.height;
    if (length <= 0.0f)
        return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(clickRect, eventData.position, cam, local))
        return;
    // Measured from the rectangle's minimum corner, wherever the pivot is. With r.x = -100 and
    // width 200, a local x of -40 becomes 60, a fraction of 0.3.
    local = local - Vector2(r.x, r.y);
    const float along = (local - m_Offset)[axis()];
    const float v = Mathf::Clamp01(along / length);
    SetNormalizedValue(reverseValue() ? 1.0f - v : v);
}

void Slider::OnPointerDown(PointerEventData& eventData)
{
    if (!MayDrag(eventData))
        return;
    Selectable::OnPointerDown(eventData);
    // Cleared first so that a press on the track isn't shifted by an earlier grab of the handle.
    m_Offset = Vector2();
    // Grabbing the handle keeps it under the pointer; pressing the track jumps there.
    if (m_HandleContainerRect &&
        RectTransformUtility::RectangleContainsScreenPoint(m_HandleRect, eventData.pointerPressRaycast.screenPosition,
                                                           eventData.enterEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(
                m_HandleRect, eventData.pointerPressRaycast.screenPosition, eventData.pressEventCamera(), local))
            m_Offset = local;
    } else {
        UpdateDrag(eventData, eventData.pressEventCamera());
    }
}

void Slider::OnDrag(PointerEventData& eventData)
{
    if (!MayDrag(eventData))
        return;
    UpdateDrag(eventData, eventData.pressEventCamera());
}

// Without the threshold the handle follows the first small movement.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnEnable()
{
    Selectable::OnEnable();
    UpdateCachedReferences();
    // Brings the stored value into range without raising the event.
    Set(m_Value, false);
    UpdateVisuals();
}

void Slider::OnRectTransformDimensionsChange()
{
    if (IsActive())
        UpdateVisuals();
}

} // namespace engine
