/*
 * Declares a scrollbar as a Selectable whose value, size and direction together place a handle
 * along one axis. The raw value is kept apart from the stepped one that value() reports, and
 * changes to it go through the virtual Set.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

class Camera;
class RectTransform;

// A handle of relative size in a track, at value 0..1 (optionally in steps). Dragging moves
// the handle; holding the press on the track pages towards the pointer every frame.
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IInitializePotentialDragHandler {
public:
    // Names run from the end where the value is 0 to the end where it is 1.
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
    using ScrollEvent = UIEvent<float>;

    const Ref<RectTransform>& handleRect() const { return m_HandleRect; }
    void SetHandleRect(const Ref<RectTransform>& value);
    Direction direction() const { return m_Direction; }
    void SetDirection(Direction value);
    float value() const;
    void SetValue(float value) { Set(value, true); }
    // The handle still moves; only the callback is left out, so code that mirrors its own state
    // into the bar doesn't hear itself back.
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // The handle's share of the track, 0..1.
    float size() const { return m_Size; }
    void SetSize(float value);
    int numberOfSteps() const { return m_NumberOfSteps; }
    void SetNumberOfSteps(int value);
    ScrollEvent& onValueChanged() { return m_OnValueChanged; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

    void OnEnable() override;
    void Update() override;
    void OnRectTransformDimensionsChange() override;

protected:
    // The single place that writes m_Value, so an override sees changes from code, dragging and
    // paging alike.
    virtual void Set(float input, bool sendCallback);

private:
    // Index into Vector2: 0 is x, 1 is y.
    int axis() const { return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? 0 : 1; }
    // True where value 0 lies at the right or top, against the direction in which anchors grow.
    bool reverseValue() const { return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom; }
    float stepSize() const { return m_NumberOfSteps > 1 ? 1.0f / static_cast<float>(m_NumberOfSteps - 1) : 0.1f; }
    void UpdateCachedReferences();
    void UpdateVisuals();
    void UpdateDrag(PointerEventData& eventData);
    bool MayDrag(const PointerEventData& eventData) const;
    void ClickRepeat();

    Ref<RectTransform> m_HandleRect;
    Ref<RectTransform> m_ContainerRect;
    Direction m_Direction = Direction::LeftToRight;
    // Clamped to 0..1 but not rounded to steps.
    float m_Value = 0.0f;
    float m_Size = 0.2f;
    // Steps count both ends, so 0 and 1 both mean a continuous value.
    int m_NumberOfSteps = 0;
    // From the handle's centre to the grab point, in the handle's local space.
    Vector2 m_Offset;
    bool m_PointerDownAndNotDragging = false;
    Vector2 m_PressScreenPosition;
    Ref<Camera> m_PressCamera;
    ScrollEvent m_OnValueChanged;
};

} // namespace engine
