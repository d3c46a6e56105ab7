/*
 * Declares the slider control: its settings, its value and the pointer handlers that change it.
 * The public setters for the value and its limits go through the virtual Set, so an override of
 * Set sees those changes. The direction is reduced to an axis and a reversed flag, which drawing
 * and dragging both use and which therefore have to agree.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

class Camera;
class Image;
class RectTransform;

// A value between minValue and maxValue set by pressing or dragging along the slider. The
// fill rectangle stretches to the value (a filled image changes its fill amount instead) and
// the handle sits at it. SetValueWithoutNotify moves it without raising onValueChanged.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    using SliderEvent = UIEvent<float>;

    const Ref<RectTransform>& fillRect() const { return m_FillRect; }
    void SetFillRect(const Ref<RectTransform>& value);
    const Ref<RectTransform>& handleRect() const { return m_HandleRect; }
    void SetHandleRect(const Ref<RectTransform>& value);
    Direction direction() const { return m_Direction; }
    void SetDirection(Direction value);
    float minValue() const { return m_MinValue; }
    void SetMinValue(float value);
    float maxValue() const { return m_MaxValue; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool value);
    float value() const;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    SliderEvent& onValueChanged() { return m_OnValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnRectTransformDimensionsChange() override;

protected:
    // The one place that assigns m_Value after construction; an override has to call it for the
    // value to change.
    virtual void Set(float input, bool sendCallback);

private:
    // Index into a Vector2: 0 for x, 1 for y.
    int axis() const { return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? 0 : 1; }
    // True where the value grows against the axis, towards smaller x or y.
    bool reverseValue() const { return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom; }
    float ClampValue(float input) const;
    void UpdateCachedReferences();
    void UpdateVisuals();
    void UpdateDrag(PointerEventData& eventData, const Ref<Camera>& cam);
    bool MayDrag(const PointerEventData& eventData) const;

    Ref<RectTransform> m_FillRect;
    Ref<RectTransform> m_HandleRect;
    // Parents of the fill and handle, set by UpdateCachedReferences; empty when there is no usable
    // parent, and then that part isn't drawn.
    Ref<RectTransform> m_FillContainerRect;
    Ref<RectTransform> m_HandleContainerRect;
    Ref<Image> m_FillImage;
    Direction m_Direction = Direction::LeftToRight;
    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    bool m_WholeNumbers = false;
    float m_Value = 0.0f;
    // Where the handle was grabbed, in its own local space; zero after a press on the track.
    Vector2 m_Offset;
    SliderEvent m_OnValueChanged;
};

} // namespace engine
