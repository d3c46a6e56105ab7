/*
 * Declares a scrolling view that pointer, layout and canvas callbacks drive. The callbacks share
 * one set of state: the content's velocity, the bounds of content and view, and the flags for a
 * drag or scroll in progress. Most simple setters only store their value, so the effect shows when
 * a later callback reads it. Position can be set as a normalised pair or one axis at a time, and
 * up to two Scrollbar objects can be attached, one for each direction.
 */
#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/ui/ICanvasElement.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/layout/DrivenRectTransformTracker.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine {

// The header handles both types only through Ref, so code that calls their members has to include
// their headers itself.
class RectTransform;
class Scrollbar;

// Scrolls a content rectangle inside a viewport by dragging and the scroll wheel. Past the
// edges the content stretches like rubber and springs back (Elastic), stops (Clamped) or goes
// anywhere (Unrestricted); released with speed it glides on and slows down (inertia). The
// normalised position is 0 at the left / bottom end of the content and 1 at the right / top.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IEndDragHandler,
                   public IDragHandler,
                   public IScrollHandler,
                   public ICanvasElement,
                   public ILayoutElement,
                   public ILayoutGroup {
public:
    // The numbers are written out, so a new mode should take a number of its own and leave these
    // as they are.
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    // AutoHideAndExpandViewport is the mode behind the ILayoutGroup base: there the viewport gets
    // its size from this class in the layout pass.
    enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };
    using ScrollRectEvent = UIEvent<Vector2>;

    ScrollRect();
    ~ScrollRect() override;

    const Ref<RectTransform>& content() const { return m_Content; }
    // Only swaps the reference. Velocity and the stored bounds still describe the previous content
    // until the next update.
    void SetContent(const Ref<RectTransform>& value) { m_Content = value; }
    bool horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool value) { m_Horizontal = value; }
    bool vertical() const { return m_Vertical; }
    void SetVertical(bool value) { m_Vertical = value; }
    MovementType movementType() const { return m_MovementType; }
    void SetMovementType(MovementType value) { m_MovementType = value; }
    // Seconds the elastic spring takes to bring the content back.
    float elasticity() const { return m_Elasticity; }
    // Stored without a range check, so the caller has to keep it sensible.
    void SetElasticity(float value) { m_Elasticity = value; }
    bool inertia() const { return m_Inertia; }
    void SetInertia(bool value) { m_Inertia = value; }
    // Share of the velocity kept after one second.
    float decelerationRate() const { return m_DecelerationRate; }
    // Not clamped. By the meaning given above, 1 keeps the whole speed and 0 keeps none; a value
    // above 1 would make the content speed up.
    void SetDecelerationRate(float value) { m_DecelerationRate = value; }
    float scrollSensitivity() const { return m_ScrollSensitivity; }
    void SetScrollSensitivity(float value) { m_ScrollSensitivity = value; }
    // The viewport; the scroll rect's own rectangle when none is set.
    const Ref<RectTransform>& viewport() const { return m_Viewport; }
    void SetViewport(const Ref<RectTransform>& value);
    const Ref<Scrollbar>& horizontalScrollbar() const { return m_HorizontalScrollbar; }
    void SetHorizontalScrollbar(const Ref<Scrollbar>& value);
    const Ref<Scrollbar>& verticalScrollbar() const { return m_VerticalScrollbar; }
    void SetVerticalScrollbar(const Ref<Scrollbar>& value);
    ScrollbarVisibility horizontalScrollbarVisibility() const { return m_HorizontalScrollbarVisibility; }
    void SetHorizontalScrollbarVisibility(ScrollbarVisibility value);
    ScrollbarVisibility verticalScrollbarVisibility() const { return m_VerticalScrollbarVisibility; }
    void SetVerticalScrollbarVisibility(ScrollbarVisibility value);
    float horizontalScrollbarSpacing() const { return m_HorizontalScrollbarSpacing; }
    void SetHorizontalScrollbarSpacing(float value);
    float verticalScrollbarSpacing() const { return m_VerticalScrollbarSpacing; }
    void SetVerticalScrollbarSpacing(float value);
    // Returned by mutable reference so that callers can add and remove their own listeners; a
    // handler receives a Vector2.
    ScrollRectEvent& onValueChanged() { return m_OnValueChanged; }

    const Vector2& velocity() const { return m_Velocity; }
    void SetVelocity(const Vector2& value) { m_Velocity = value; }
    // The normalised getters are not const, unlike contentBounds(), so they can't be called
    // through a const ScrollRect.
    Vector2 normalizedPosition();
    // Each component follows its own axis: (0, 1) shows the left end and the top of the content,
    // (1, 0) the right end and the bottom.
    void SetNormalizedPosition(const Vector2& value);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value);
    // Clears the speed only. The content stays where it is and m_Dragging is untouched, so a drag
    // in progress isn't ended by this call.
    void StopMovement() { m_Velocity = Vector2(); }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    // ICanvasElement
    void Rebuild(CanvasUpdate executing) override;
    Transform* canvasElementTransform() const override;
    // The interface asks for both completion hooks, but this element has nothing to do in them.
    void LayoutComplete() override {}
    void GraphicUpdateComplete() override {}
    // The qualified name matters: an unqualified call would reach this same override again and
    // never return.
    bool IsDestroyed() const override { return UIBehaviour::IsDestroyed(); }
    const Object* canvasElementObject() const override { return this; }

    // ILayoutElement / ILayoutGroup: the scroll rect sizes its viewport for scrollbars that
    // expand it; it reports no sizes of its own.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    // In all six sizes -1 means that nothing is reported. Zero would be a real size and isn't the
    // same answer.
    float minWidth() const override { return -1.0f; }
    float preferredWidth() const override { return -1.0f; }
    float flexibleWidth() const override { return -1.0f; }
    float minHeight() const override { return -1.0f; }
    float preferredHeight() const override { return -1.0f; }
    float flexibleHeight() const override { return -1.0f; }
    int layoutPriority() const override { return -1; }
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnRectTransformDimensionsChange() override;

    // Content and view bounds in the viewport's space, as of the last update.
    const Bounds& contentBounds() const { return m_ContentBounds; }
    const Bounds& viewBounds() const { return m_ViewBounds; }

protected:
    // The position comes by value, so the method can adjust it without touching the caller's
    // vector.
    void SetContentAnchoredPosition(Vector2 position);
    // One-axis form, hidden from outside callers. The axis is an index as in Vector2: 0 for
    // horizontal, 1 for vertical.
    void SetNormalizedPosition(float value, int axis);
    void UpdateBounds();
    // How far the content must move to be back inside its limits after moving by delta.
    Vector2 CalculateOffset(const Vector2& delta) const;
    // Static, so the result depends on the two arguments alone and not on the state of a scroll
    // rect.
    static float RubberDelta(float overStretching, float viewSize);

private:
    Ref<RectTransform> viewRect() const;
    Ref<RectTransform> rectTransform() const;
    Bounds GetBounds() const;
    void EnsureLayoutHasRebuilt();
    void UpdateScrollbars(const Vector2& offset);
    void UpdatePrevData();
    void UpdateCachedData();
    void UpdateScrollbarVisibility();
    void UpdateScrollbarLayout();
    bool hScrollingNeeded() const;
    bool vScrollingNeeded() const;
    void SetDirty();
    void SetDirtyCaching();
    // Both bars have the same type, so the flag tells which direction, and with it which listener
    // token, is meant.
    void Subscribe(const Ref<Scrollbar>& bar, bool horizontalBar);
    void Unsubscribe(const Ref<Scrollbar>& bar, bool horizontalBar);

    Ref<RectTransform> m_Content;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    MovementType m_MovementType = MovementType::Elastic;
    float m_Elasticity = 0.1f;
    bool m_Inertia = true;
    // At 0.135 a speed of 1000 falls to 135 after one second and to about 18 after two.
    float m_DecelerationRate = 0.135f;
    float m_ScrollSensitivity = 1.0f;
    // May be null. viewport() returns this field as it is, without putting another rectangle in
    // its place.
    Ref<RectTransform> m_Viewport;
    Ref<Scrollbar> m_HorizontalScrollbar;
    Ref<Scrollbar> m_VerticalScrollbar;
    ScrollbarVisibility m_HorizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
    ScrollbarVisibility m_VerticalScrollbarVisibility = ScrollbarVisibility::Permanent;
    float m_HorizontalScrollbarSpacing = 0.0f;
    float m_VerticalScrollbarSpacing = 0.0f;
    ScrollRectEvent m_OnValueChanged;

    // A drag arrives as separate begin, drag and end calls, so what it has to remember between
    // them lives in fields.
    Vector2 m_PointerStartLocalCursor;
    Vector2 m_ContentStartPosition;
    Bounds m_ContentBounds;
    Bounds m_ViewBounds;
    Vector2 m_Velocity;
    bool m_Dragging = false;
    bool m_Scrolling = false;
    // Earlier counterparts of the position and of the two bounds above; a change can only be
    // noticed while both copies are kept.
    Vector2 m_PrevPosition;
    Bounds m_PrevContentBounds;
    Bounds m_PrevViewBounds;
    bool m_HasRebuiltLayout = false;
    bool m_HSliderExpand = false;
    bool m_VSliderExpand = false;
    // A horizontal bar takes height from the view and a vertical one takes width, which is why one
    // field is a height and the other a width.
    float m_HSliderHeight = 0.0f;
    float m_VSliderWidth = 0.0f;
    // One token per bar, so either listener can be removed without the other. Both are 0 before
    // any subscription.
    EventToken m_HorizontalListener = 0;
    EventToken m_VerticalListener = 0;
    DrivenRectTransformTracker m_Tracker;
};

} // namespace engine
