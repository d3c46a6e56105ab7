/*
 * Moves a content rectangle inside a view rectangle in answer to drags, the wheel, scrollbars and
 * set positions, and carries on the motion with inertia or a spring. UpdateBounds measures both
 * rectangles in the view's space, and the offsets, normalized positions and bar sizes are derived
 * from those stored bounds, so they must be fresh before CalculateOffset is used. Input handlers
 * move the content at once; LateUpdate then applies velocity, refreshes the bars and raises
 * onValueChanged. The layout callbacks decide how much room the bars take from the viewport, and
 * Rebuild caches bar sizes before layout and measures after it.
 */
#include "engine/ui/controls/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace engine {

namespace {

Vector2 XY(const Vector3& v) { return Vector2(v.x, v.y); }

bool LeftButton(const PointerEventData& e) { return e.button == PointerEventData::InputButton::Left; }

} // namespace

ScrollRect::ScrollRect() = default;
ScrollRect::~ScrollRect() = default;

Ref<RectTransform> ScrollRect::rectTransform() const { return transform().As<RectTransform>(); }

// Without a viewport the control's own rectangle serves as the view.
Ref<RectTransform> ScrollRect::viewRect() const { return m_Viewport ? m_Viewport : rectTransform(); }

Transform* ScrollRect::canvasElementTransform() const { return transform().Get(); }

// Caching is renewed too, since UpdateCachedData tests whether the viewport is a direct child.
void ScrollRect::SetViewport(const Ref<RectTransform>& value)
{
    m_Viewport = value;
    SetDirtyCaching();
}

// Stores one token per bar, overwriting the old one, so an earlier subscription must be removed
// first or its listener could no longer be found. A null bar leaves the token as it is.
void ScrollRect::Subscribe(const Ref<Scrollbar>& bar, bool horizontalBar)
{
    if (!bar)
        return;
    Ref<ScrollRect> self(this);
    EventToken token = bar->onValueChanged().AddListener([self, horizontalBar](float v) {
        if (!self)
            return;
        if (horizontalBar)
            self->SetNormalizedPosition(v, 0);
        else
            self->SetNormalizedPosition(v, 1);
    });
    (horizontalBar ? m_HorizontalListener : m_VerticalListener) = token;
}

// Token 0 stands for "not subscribed". It is reset even when the bar is null, so a later call
// cannot remove a listener by a stale token.
void ScrollRect::Unsubscribe(const Ref<Scrollbar>& bar, bool horizontalBar)
{
    EventToken& token = horizontalBar ? m_HorizontalListener : m_VerticalListener;
    if (bar && token != 0)
        bar->onValueChanged().RemoveListener(token);
    token = 0;
}

void ScrollRect::SetHorizontalScrollbar(const Ref<Scrollbar>& value)
{
    Unsubscribe(m_HorizontalScrollbar, true);
    m_HorizontalScrollbar = value;
    // While inactive, OnEnable does the subscribing; doing it here as well would leave two
    // listeners and only one token.
    if (IsActive())
        Subscribe(m_HorizontalScrollbar, true);
    SetDirtyCaching();
}

void ScrollRect::SetVerticalScrollbar(const Ref<Scrollbar>& value)
{
    Unsubscribe(m_VerticalScrollbar, false);
    m_VerticalScrollbar = value;
    if (IsActive())
        Subscribe(m_VerticalScrollbar, false);
    SetDirtyCaching();
}

// The visibility mode decides whether the bar may expand the viewport, a result kept by
// UpdateCachedData, so more than a layout mark is requested.
void ScrollRect::SetHorizontalScrollbarVisibility(ScrollbarVisibility value)
{
    m_HorizontalScrollbarVisibility = value;
    SetDirtyCaching();
}

void ScrollRect::SetVerticalScrollbarVisibility(ScrollbarVisibility value)
{
    m_VerticalScrollbarVisibility = value;
    SetDirtyCaching();
}

// Spacing is read only when the layout computes sizes, so a layout mark is enough.
void ScrollRect::SetHorizontalScrollbarSpacing(float value)
{
    m_HorizontalScrollbarSpacing = value;
    SetDirty();
}

void ScrollRect::SetVerticalScrollbarSpacing(float value)
{
    m_VerticalScrollbarSpacing = value;
    SetDirty();
}

// Registering for the rebuild gets the bounds measured and m_HasRebuiltLayout set before other
// code relies on them.
void ScrollRect::OnEnable()
{
    Subscribe(m_HorizontalScrollbar, true);
    Subscribe(m_VerticalScrollbar, false);
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this);
    SetDirty();
}

// Undoes OnEnable and drops all motion state, so that enabling again does not resume an old drag
// or glide. Clearing m_HasRebuiltLayout makes the next use wait for a new layout.
void ScrollRect::OnDisable()
{
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    Unsubscribe(m_HorizontalScrollbar, true);
    Unsubscribe(m_VerticalScrollbar, false);
    m_Dragging = false;
    m_Scrolling = false;
    m_HasRebuiltLayout = false;
    m_Tracker.Clear();
    m_Velocity = Vector2();
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Bar sizes are cached before layout because SetLayoutHorizontal and UpdateScrollbarLayout
// subtract them. Afterwards the fresh bounds are also stored as the previous ones, so that
// LateUpdate does not report what the layout itself changed.
void ScrollRect::Rebuild(CanvasUpdate executing)
{
    if (executing == CanvasUpdate::Prelayout)
        UpdateCachedData();
    if (executing == CanvasUpdate::PostLayout) {
        UpdateBounds();
        UpdateScrollbars(Vector2());
        UpdatePrevData();
        m_HasRebuiltLayout = true;
    }
}

// Forces a layout when none has finished since enabling, because the rectangles may not have their
// sizes yet. It is skipped during a layout rebuild, which must not be started again from within.
void ScrollRect::EnsureLayoutHasRebuilt()
{
    if (!m_HasRebuiltLayout && !CanvasUpdateRegistry::IsRebuildingLayout())
        Canvas::ForceUpdateCanvases();
}

// A press alone stops a gliding content, even when no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData)
{
    if (!LeftButton(eventData))
        return;
    m_Velocity = Vector2();
}

// Records the pointer in the view's space and the content's position. OnDrag measures from these
// two starting values instead of adding up steps, so rounding errors do not pile up during a long
// drag.
void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    if (!LeftButton(eventData) || !IsActive() || !m_Content)
        return;
    UpdateBounds();
    m_PointerStartLocalCursor = Vector2();
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position, eventData.pressEventCamera(),
                                                             m_PointerStartLocalCursor);
    m_ContentStartPosition = m_Content->anchoredPosition();
    m_Dragging = true;
}

// m_Velocity is left as the drag built it up, and LateUpdate carries it on as inertia.
void ScrollRect::OnEndDrag(PointerEventData& eventData)
{
    if (!LeftButton(eventData))
        return;
    m_Dragging = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    if (!m_Dragging || !LeftButton(eventData) || !IsActive() || !m_Content)
        return;
    Vector2 localCursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                                  eventData.pressEventCamera(), localCursor))
        return;
    // The offset below is relative to the content's present place, so the stored bounds must match
    // it.
    UpdateBounds();
    Vector2 position = m_ContentStartPosition + (localCursor - m_PointerStartLocalCursor);
    // Beyond the edges the content follows the pointer less and less.
    const Vector2 offset = CalculateOffset(position - m_Content->anchoredPosition());
    // This puts the content exactly at the edge, where Clamped leaves it. Elastic then gives back
    // part of the overshoot: with a 100-wide view and a pull 100 past the left edge, offset.x is
    // -100, RubberDelta returns about -35.5, and the content ends 35.5 past the edge. Unrestricted
    // gets a zero offset and follows the pointer freely.
    position += offset;
    if (m_MovementType == MovementType::Elastic) {
        if (offset.x != 0.0f)
            position.x -= RubberDelta(offset.x, m_ViewBounds.Size().x);
        if (offset.y != 0.0f)
            position.y -= RubberDelta(offset.y, m_ViewBounds.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& data)
{
    if (!IsActive() || !m_Content)
        return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = data.scrollDelta;
    // Wheel deltas count downwards; content positions count upwards.
    delta.y *= -1.0f;
    // With one axis enabled, the stronger wheel direction drives it, so a sideways wheel also
    // scrolls a vertical list. A delta of (3, -1) here becomes (0, 3).
    if (m_Vertical && !m_Horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y))
            delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (m_Horizontal && !m_Vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x))
            delta.x = delta.y;
        delta.y = 0.0f;
    }
    // Read and cleared by the next LateUpdate, where it makes the elastic spring slower.
    if (data.IsScrolling())
        m_Scrolling = true;
    Vector2 position = m_Content->anchoredPosition() + delta * m_ScrollSensitivity;
    // Only Clamped stops at the edge here; an elastic content may overshoot and is pulled back in
    // LateUpdate.
    if (m_MovementType == MovementType::Clamped)
        position += CalculateOffset(position - m_Content->anchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

// A disabled axis keeps its present value, so callers may pass a full position without checking
// the axes. The bounds are measured again only after a real move.
void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    if (!m_Content)
        return;
    const Vector2 current = m_Content->anchoredPosition();
    if (!m_Horizontal)
        position.x = current.x;
    if (!m_Vertical)
        position.y = current.y;
    if (position != current) {
        m_Content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

void ScrollRect::LateUpdate()
{
    if (!m_Content)
        return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float deltaTime = Time::unscaledDeltaTime();
    // A zero delta asks how far the content lies outside the view right now.
    Vector2 offset = CalculateOffset(Vector2());
    // Nothing moves by itself during a drag, where the pointer decides, or while no time passes.
    if (deltaTime > 0.0f && !m_Dragging && (offset != Vector2() || m_Velocity != Vector2())) {
        Vector2 position = m_Content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (m_MovementType == MovementType::Elastic && offset[axis] != 0.0f) {
                // A critically damped spring back inside; slower while the wheel scrolls.
                float speed = m_Velocity[axis];
                const float smoothTime = m_Scrolling ? m_Elasticity * 3.0f : m_Elasticity;
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, smoothTime,
                                                   Mathf::Infinity, deltaTime);
                // Below one unit per second the speed is cut to zero; otherwise it would fade
                // without end and this block would run in each frame.
                if (std::fabs(speed) < 1.0f)
                    speed = 0.0f;
                m_Velocity[axis] = speed;
            } else if (m_Inertia) {
                // The power makes the slowing independent of the frame rate. With a rate of 0.25 a
                // velocity of 100 falls to 50 after half a second and 25 after a whole one,
                // however many frames that took.
                m_Velocity[axis] *= std::pow(m_DecelerationRate, deltaTime);
                if (std::fabs(m_Velocity[axis]) < 1.0f)
                    m_Velocity[axis] = 0.0f;
                position[axis] += m_Velocity[axis] * deltaTime;
            } else {
                m_Velocity[axis] = 0.0f;
            }
        }
        // Inertia may have carried the content past an edge in this step, so the new position is
        // corrected before it is applied.
        if (m_MovementType == MovementType::Clamped) {
            offset = CalculateOffset(position - m_Content->anchoredPosition());
            position += offset;
        }
        SetContentAnchoredPosition(position);
    }
    // Velocity follows the drag smoothly, so one jerky frame does not decide the throw. If the
    // content moved 10 units in 0.02 s, the new velocity is 500 and its weight 0.2, so a velocity
    // of 0 becomes 100. This needs m_PrevPosition from the last frame and must come before
    // UpdatePrevData.
    if (m_Dragging && m_Inertia && deltaTime > 0.0f) {
        const Vector2 newVelocity = (m_Content->anchoredPosition() - m_PrevPosition) / deltaTime;
        m_Velocity = Vector2::Lerp(m_Velocity, newVelocity, deltaTime * 10.0f);
    }
    // A resized view or content counts as a change too, since both alter the normalized position
    // even when the content has not moved.
    if (m_ViewBounds != m_PrevViewBounds || m_ContentBounds != m_PrevContentBounds ||
        m_Content->anchoredPosition() != m_PrevPosition) {
        UpdateScrollbars(offset);
        m_OnValueChanged.Invoke(normalizedPosition());
        UpdatePrevData();
    }
    UpdateScrollbarVisibility();
    m_Scrolling = false;
}

void ScrollRect::UpdatePrevData()
{
    m_PrevPosition = m_Content ? m_Content->anchoredPosition() : Vector2();
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
}

// A bar's size is the visible share of the content, less any overshoot. With a view of 100,
// content of 400 and an offset of 20 it is 80 / 400 = 0.2 instead of 0.25. Content without extent
// gives a full bar.
void ScrollRect::UpdateScrollbars(const Vector2& offset)
{
    if (m_HorizontalScrollbar) {
        m_HorizontalScrollbar->SetSize(
            m_ContentBounds.Size().x > 0.0f
                ? Mathf::Clamp01((m_ViewBounds.Size().x - std::fabs(offset.x)) / m_ContentBounds.Size().x)
                : 1.0f);
        // Set silently, because the bar's listener would call SetNormalizedPosition, which can
        // clear the velocity and so end the glide.
        m_HorizontalScrollbar->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (m_VerticalScrollbar) {
        m_VerticalScrollbar->SetSize(
            m_ContentBounds.Size().y > 0.0f
                ? Mathf::Clamp01((m_ViewBounds.Size().y - std::fabs(offset.y)) / m_ContentBounds.Size().y)
                : 1.0f);
        m_VerticalScrollbar->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

Vector2 ScrollRect::normalizedPosition()
{
    return Vector2(horizontalNormalizedPosition(), verticalNormalizedPosition());
}

void ScrollRect::SetNormalizedPosition(const Vector2& value)
{
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

// Gives the share of the hidden width that lies left of the view: with a view from 0 to 100 and
// content from -150 to 250 it is 150 / 300 = 0.5. An overshoot gives values below 0 or above 1.
// Reading it measures again, which in Clamped mode can move the content.
float ScrollRect::horizontalNormalizedPosition()
{
    UpdateBounds();
    const float content = m_ContentBounds.Size().x;
    const float view = m_ViewBounds.Size().x;
    // Nothing is hidden here, so the division would be by zero or nearly so; the answer is just
    // one end or the other.
    if (content <= view || Mathf::Approximately(content, view))
        return m_ViewBounds.Min().x > m_ContentBounds.Min().x ? 1.0f : 0.0f;
    return (m_ViewBounds.Min().x - m_ContentBounds.Min().x) / (content - view);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }

// As for the horizontal axis, counted from below: 0 shows the bottom of the content and 1 its top.
float ScrollRect::verticalNormalizedPosition()
{
    UpdateBounds();
    const float content = m_ContentBounds.Size().y;
    const float view = m_ViewBounds.Size().y;
    if (content <= view || Mathf::Approximately(content, view))
        return m_ViewBounds.Min().y > m_ContentBounds.Min().y ? 1.0f : 0.0f;
    return (m_ViewBounds.Min().y - m_ContentBounds.Min().y) / (content - view);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

// Axis 0 is horizontal, 1 vertical. The position is written straight to the content, so it also
// works on an axis that is disabled for dragging, and value is not clamped.
void ScrollRect::SetNormalizedPosition(float value, int axis)
{
    if (!m_Content)
        return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    const float hidden = m_ContentBounds.Size()[axis] - m_ViewBounds.Size()[axis];
    // Where the content's lower (left) edge must be, in the view's space.
    const float contentMin = m_ViewBounds.Min()[axis] - value * hidden;
    // Shifts the anchored position by the distance the lower edge has to travel. With the view's
    // edge at 0, 300 hidden and a value of 0.5, the edge belongs at -150; if it is at -50 and the
    // anchored position is 20, the target is -80.
    const float target = m_Content->anchoredPosition()[axis] + contentMin - m_ContentBounds.Min()[axis];
    Vector2 position = m_Content->anchoredPosition();
    // Tiny differences are ignored, so a bar echoing the present value does not stop the motion.
    if (std::fabs(position[axis] - target) > 0.01f) {
        position[axis] = target;
        m_Content->SetAnchoredPosition(position);
        // Otherwise inertia would carry the content away from the place just set.
        m_Velocity[axis] = 0.0f;
        UpdateBounds();
    }
}

// Damps an overshoot: small ones pass at about 0.55 of their length, and large ones approach the
// view's size without reaching it. In a view of 100, an overshoot of 100 gives about 35.5 and one
// of 1000 about 84.6. The sign is kept.
float ScrollRect::RubberDelta(float overStretching, float viewSize)
{
    if (viewSize == 0.0f)
        return 0.0f;
    return (1.0f - (1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize *
           Mathf::Sign(overStretching);
}

// Transforms the content's four corners into the view's space and encloses them, so scaled or
// rotated content is measured by its surrounding box. Without content the result is an empty box.
Bounds ScrollRect::GetBounds() const
{
    if (!m_Content)
        return Bounds();
    Vector3 corners[4];
    m_Content->GetWorldCorners(corners);
    const Matrix4x4 toView = viewRect()->worldToLocalMatrix();
    // Both start at the opposite extreme, so the first corner replaces them.
    Vector3 vMin(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    Vector3 vMax(-vMin.x, -vMin.y, -vMin.z);
    for (const auto& c : corners) {
        const Vector3 p = toView.MultiplyPoint3x4(c);
        vMin = Vector3::Min(p, vMin);
        vMax = Vector3::Max(p, vMax);
    }
    Bounds b(vMin, Vector3());
    b.Encapsulate(vMax);
    return b;
}

// Refreshes both stored bounds. It is more than a measurement: in Clamped mode it can also move
// the content, even when called from a getter.
void ScrollRect::UpdateBounds()
{
    Ref<RectTransform> view = viewRect();
    if (!view)
        return;
    const engine::Rect& vr = view->rect();
    m_ViewBounds = Bounds(Vector3(vr.Center().x, vr.Center().y, 0.0f), Vector3(vr.width, vr.height, 0.0f));
    m_ContentBounds = GetBounds();
    if (!m_Content)
        return;
    // Content smaller than the view counts as the view's size, grown away from its pivot:
    // it can then not be scrolled, only dragged elastically.
    auto adjust = [&](Vector3 size, Vector3 centre) {
        // For example, with a view from -50 to 50, content from -50 to 10 and a pivot of 0, the
        // excess is 40. The centre moves from -20 to 0 and the size becomes 100, so the left edge
        // stays in place.
        const Vector2 pivot = m_Content->pivot();
        const Vector3 excess = m_ViewBounds.Size() - size;
        if (excess.x > 0.0f) {
            centre.x -= excess.x * (pivot.x - 0.5f);
            size.x = m_ViewBounds.Size().x;
        }
        if (excess.y > 0.0f) {
            centre.y -= excess.y * (pivot.y - 0.5f);
            size.y = m_ViewBounds.Size().y;
        }
        m_ContentBounds.SetSize(size);
        m_ContentBounds.center = centre;
    };
    adjust(m_ContentBounds.Size(), m_ContentBounds.center);

    if (m_MovementType == MovementType::Clamped) {
        // Content that shrank is moved back inside the view.
        Vector2 delta;
        const Vector3 vMin = m_ViewBounds.Min(), vMax = m_ViewBounds.Max();
        const Vector3 cMin = m_ContentBounds.Min(), cMax = m_ContentBounds.Max();
        // On each axis a gap at one edge is closed without opening one at the other. With a view
        // from 0 to 100 and content from -250 to 50, the upper gap is 50 and 250 is hidden below,
        // so the content moves up by 50.
        for (int a = 0; a < 2; ++a) {
            if (vMax[a] > cMax[a])
                delta[a] = std::min(vMin[a] - cMin[a], vMax[a] - cMax[a]);
            else if (vMin[a] < cMin[a])
                delta[a] = std::max(vMin[a] - cMin[a], vMax[a] - cMax[a]);
        }
        if (delta.SqrMagnitude() > std::numeric_limits<float>::epsilon()) {
            Vector2 position = m_Content->anchoredPosition() + delta;
            if (!m_Horizontal)
                position.x = m_Content->anchoredPosition().x;
            if (!m_Vertical)
                position.y = m_Content->anchoredPosition().y;
            m_Content->SetAnchoredPosition(position);
            // The content has moved, so its bounds are measured and widened again; the old ones
            // would report the gap just closed.
            m_ContentBounds = GetBounds();
            adjust(m_ContentBounds.Size(), m_ContentBounds.center);
        }
    }
}

// Returns what must be added to bring the content back to the view's edge if it moved by delta
// from its measured place; zero means no gap. With a view from 0 to 100, content from -50 to 250
// and a delta of 80, the lower edge would be at 30, so the offset is -30. Gaps up to 0.001 and
// disabled axes count as none.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const
{
    Vector2 offset;
    if (m_MovementType == MovementType::Unrestricted)
        return offset;
    Vector2 min = XY(m_ContentBounds.Min());
    Vector2 max = XY(m_ContentBounds.Max());
    const Vector2 vMin = XY(m_ViewBounds.Min());
    const Vector2 vMax = XY(m_ViewBounds.Max());
    if (m_Horizontal) {
        min.x += delta.x;
        max.x += delta.x;
        const float maxOffset = vMax.x - max.x;
        const float minOffset = vMin.x - min.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (m_Vertical) {
        min.y += delta.y;
        max.y += delta.y;
        const float maxOffset = vMax.y - max.y;
        const float minOffset = vMin.y - min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// The slack of 0.01 keeps rounding errors from calling for a bar when content and view are equally
// large.
bool ScrollRect::hScrollingNeeded() const { return m_ContentBounds.Size().x > m_ViewBounds.Size().x + 0.01f; }

bool ScrollRect::vScrollingNeeded() const { return m_ContentBounds.Size().y > m_ViewBounds.Size().y + 0.01f; }

// Without a separate viewport the view is this control's own rectangle, which is not its own
// child, so expansion is off and the control does not resize itself. A missing bar counts as a
// child, so it does not prevent the other from expanding.
void ScrollRect::UpdateCachedData()
{
    Transform* self = transform().Get();
    Ref<RectTransform> hRect = m_HorizontalScrollbar ? m_HorizontalScrollbar->transform().As<RectTransform>() : Ref<RectTransform>();
    Ref<RectTransform> vRect = m_VerticalScrollbar ? m_VerticalScrollbar->transform().As<RectTransform>() : Ref<RectTransform>();
    // The viewport can only be resized when it and the scrollbars are direct children.
    const bool viewIsChild = viewRect()->parentPtr() == self;
    const bool hIsChild = !hRect || hRect->parentPtr() == self;
    const bool vIsChild = !vRect || vRect->parentPtr() == self;
    const bool allChildren = viewIsChild && hIsChild && vIsChild;
    m_HSliderExpand = allChildren && hRect && m_HorizontalScrollbarVisibility == ScrollbarVisibility::AutoHideAndExpandViewport;
    m_VSliderExpand = allChildren && vRect && m_VerticalScrollbarVisibility == ScrollbarVisibility::AutoHideAndExpandViewport;
    m_HSliderHeight = hRect ? hRect->rect().height : 0.0f;
    m_VSliderWidth = vRect ? vRect->rect().width : 0.0f;
}

// Works out which bars are needed, in steps, because each bar takes room that may make the other
// necessary.
void ScrollRect::SetLayoutHorizontal()
{
    m_Tracker.Clear();
    UpdateCachedData();
    Ref<RectTransform> view = viewRect();
    // The viewport first fills the whole control, so the need for bars is judged as if none were
    // there. The content is laid out at that size before it is measured.
    if (m_HSliderExpand || m_VSliderExpand) {
        m_Tracker.Add(this, view,
                      DrivenTransformProperties::Anchors | DrivenTransformProperties::SizeDelta |
                          DrivenTransformProperties::AnchoredPosition);
        view->SetAnchorMin(Vector2(0.0f, 0.0f));
        view->SetAnchorMax(Vector2(1.0f, 1.0f));
        view->SetSizeDelta(Vector2());
        view->SetAnchoredPosition(Vector2());
        LayoutRebuilder::ForceRebuildLayoutImmediate(m_Content);
        UpdateBounds();
    }
    if (m_VSliderExpand && vScrollingNeeded()) {
        // With stretched anchors sizeDelta is the difference from the parent's size: a bar 20 wide
        // with a spacing of -3 leaves the view 17 narrower. The content is laid out again, since a
        // narrower view can make it taller.
        view->SetSizeDelta(Vector2(-(m_VSliderWidth + m_VerticalScrollbarSpacing), view->sizeDelta().y));
        LayoutRebuilder::ForceRebuildLayoutImmediate(m_Content);
        UpdateBounds();
    }
    // Taking height can call for the vertical bar afterwards. With a 100 by 100 view, content of
    // 120 by 95 and bars 10 thick, only the horizontal bar is needed at first; it cuts the height
    // to 90, and 95 no longer fits. The check below catches this, a width difference of 0 showing
    // that the vertical bar has not yet taken its room.
    if (m_HSliderExpand && hScrollingNeeded()) {
        view->SetSizeDelta(Vector2(view->sizeDelta().x, -(m_HSliderHeight + m_HorizontalScrollbarSpacing)));
        UpdateBounds();
    }
    // The horizontal bar may have made vertical scrolling necessary after all.
    if (m_VSliderExpand && vScrollingNeeded() && view->sizeDelta().x == 0.0f && view->sizeDelta().y < 0.0f)
        view->SetSizeDelta(Vector2(-(m_VSliderWidth + m_VerticalScrollbarSpacing), view->sizeDelta().y));
}

// Runs after the horizontal pass, whose viewport size decides how long the bars may be.
void ScrollRect::SetLayoutVertical()
{
    UpdateScrollbarLayout();
    UpdateBounds();
}

// Permanent bars are left alone. The others are switched only when their state differs from the
// need, so SetActive is not called in each frame.
void ScrollRect::UpdateScrollbarVisibility()
{
    if (m_VerticalScrollbar && m_VerticalScrollbarVisibility != ScrollbarVisibility::Permanent &&
        m_VerticalScrollbar->sceneObject()->activeSelf() != vScrollingNeeded())
        m_VerticalScrollbar->sceneObject()->SetActive(vScrollingNeeded());
    if (m_HorizontalScrollbar && m_HorizontalScrollbarVisibility != ScrollbarVisibility::Permanent &&
        m_HorizontalScrollbar->sceneObject()->activeSelf() != hScrollingNeeded())
        m_HorizontalScrollbar->sceneObject()->SetActive(hScrollingNeeded());
}

// Stretches each bar along its side and shortens it by the other bar's thickness and spacing when
// that one is needed, so they do not overlap in the corner. Which bar is handled depends on
// whether the other one expands the viewport.
void ScrollRect::UpdateScrollbarLayout()
{
    if (m_VSliderExpand && m_HorizontalScrollbar) {
        Ref<RectTransform> h = m_HorizontalScrollbar->transform().As<RectTransform>();
        // Only the horizontal properties are driven; the bar keeps its own height and vertical
        // place.
        m_Tracker.Add(this, h,
                      DrivenTransformProperties::AnchorMinX | DrivenTransformProperties::AnchorMaxX |
                          DrivenTransformProperties::SizeDeltaX | DrivenTransformProperties::AnchoredPositionX);
        h->SetAnchorMin(Vector2(0.0f, h->anchorMin().y));
        h->SetAnchorMax(Vector2(1.0f, h->anchorMax().y));
        h->SetAnchoredPosition(Vector2(0.0f, h->anchoredPosition().y));
        h->SetSizeDelta(Vector2(vScrollingNeeded() ? -(m_VSliderWidth + m_VerticalScrollbarSpacing) : 0.0f,
                                h->sizeDelta().y));
    }
    // The same for the vertical bar, with the axes exchanged.
    if (m_HSliderExpand && m_VerticalScrollbar) {
        Ref<RectTransform> v = m_VerticalScrollbar->transform().As<RectTransform>();
        m_Tracker.Add(this, v,
                      DrivenTransformProperties::AnchorMinY | DrivenTransformProperties::AnchorMaxY |
                          DrivenTransformProperties::SizeDeltaY | DrivenTransformProperties::AnchoredPositionY);
        v->SetAnchorMin(Vector2(v->anchorMin().x, 0.0f));
        v->SetAnchorMax(Vector2(v->anchorMax().x, 1.0f));
        v->SetAnchoredPosition(Vector2(v->anchoredPosition().x, 0.0f));
        v->SetSizeDelta(Vector2(v->sizeDelta().x,
                                hScrollingNeeded() ? -(m_HSliderHeight + m_HorizontalScrollbarSpacing) : 0.0f));
    }
}

void ScrollRect::OnRectTransformDimensionsChange() { SetDirty(); }

// Requests made while inactive can be dropped, because OnEnable marks the layout itself.
void ScrollRect::SetDirty()
{
    if (!IsActive())
        return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Also registers this element, so that Rebuild runs and renews the cached bar data and the bounds;
// a layout mark alone does not ask for that.
void ScrollRect::SetDirtyCaching()
{
    if (!IsActive())
        return;
    CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(this);
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

} // namespace engine
