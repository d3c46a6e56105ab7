// The window manager's collision operations: pushing overlapping windows out of a window's way
// and moving windows out of the line of sight.
#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "framework/events/EventCenter.h"
#include "framework/utilities/CacheTransform.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/WidgetContent.h"

namespace dirudu {

namespace {

// Unscaled size, zero for a window without content; callers apply whatever scale they need.
engine::Vector3 ContentSize(const engine::Ref<MovableWidget>& widget) {
    return widget->widgetContent ? widget->widgetContent->Size : engine::Vector3::zero;
}

// How a window's face spans the wearer's view: the turn (left to right) and tilt (down to up)
// of its four corners seen from the head, in radians. Not seen when a corner is not in front.
struct Sight {
    // Stays false in the empty value SightOf returns for a window it cannot place, and Meets then
    // reports no overlap.
    bool seen = false;
    float left = 0, right = 0, down = 0, up = 0;

    bool Meets(const Sight& other) const {
        // Strict comparisons, so faces that only share an edge do not meet: a turn range of 0 to
        // 0.3 and one of 0.3 to 0.6 are clear of each other.
        return seen && other.seen && left < other.right && other.left < right && down < other.up && other.down < up;
    }
};

// The size must already be in world scale, and toHead must be the inverse of the head's rotation,
// so that z is the distance ahead of the wearer.
Sight SightOf(const engine::Vector3& headPosition, const engine::Quaternion& toHead, const engine::Vector3& centre,
              const engine::Quaternion& rotation, const engine::Vector3& size) {
    Sight sight;
    for (const float x : {-0.5f, 0.5f})
        for (const float y : {-0.5f, 0.5f}) {
            const engine::Vector3 at = toHead * (centre + rotation * engine::Vector3(x * size.x, y * size.y, 0) - headPosition);
            // One corner less than a centimetre ahead discards the whole window. It also keeps the
            // angles within a quarter turn of straight ahead, so the ranges cannot wrap round
            // behind the head.
            if (at.z <= 0.01f) return {};
            const float turn = std::atan2(at.x, at.z), tilt = std::atan2(at.y, at.z);
            // The first corner sets all four bounds; starting from the zero defaults would stretch
            // each range to include straight ahead.
            if (!sight.seen) {
                sight = {true, turn, turn, tilt, tilt};
                continue;
            }
            sight.left = std::min(sight.left, turn);
            sight.right = std::max(sight.right, turn);
            sight.down = std::min(sight.down, tilt);
            sight.up = std::max(sight.up, tilt);
        }
    return sight;
}

}  // namespace

void WidgetManager::SetWidgetsTriggerEnabled(const std::vector<engine::Ref<MovableWidget>>& widgetList, bool isEnabled) {
    for (const auto& widget : widgetList) {
        if (!widget) continue;
        if (isEnabled)
            widget->OpenTrigger();
        else
            widget->CloseTrigger();
    }
}

// Works on a copy, because the cascade removes windows from its list as it pushes them; the
// caller's list stays as it was.
void WidgetManager::AvoidWidgetCollision(const engine::Ref<MovableWidget>& widget,
                                         const std::vector<engine::Ref<MovableWidget>>& otherOpenedWidgets) {
    AvoidWidgetCollision(widget, std::make_shared<std::vector<engine::Ref<MovableWidget>>>(otherOpenedWidgets));
}

// Pushes the windows overlapping this one, then repeats the test from each pushed window once its
// move ends. All steps share one shrinking list, so a window is pushed at most once and the
// cascade must end.
void WidgetManager::AvoidWidgetCollision(const engine::Ref<MovableWidget>& widget,
                                         const std::shared_ptr<std::vector<engine::Ref<MovableWidget>>>& others) {
    if (!widget || !others || others->empty()) return;
    SetWidgetsTriggerEnabled(*others, true);
    const engine::Ref<engine::Transform> t = widget->transform();
    // The overlap query takes half sizes: content 2 by 1 at scale 0.5 is 1 by 0.5 in the world,
    // giving half extents of 0.5 and 0.25.
    const engine::Vector3 halfExtents = engine::Vector3::Scale(ContentSize(widget), t->lossyScale()) * 0.5f;
    const std::vector<engine::Ref<engine::Collider>> overlapping =
        engine::Physics::OverlapBox(t->position(), halfExtents, t->rotation());
    SetWidgetsTriggerEnabled(*others, false);
    if (overlapping.empty()) return;
    // The loop walks a copy because the erase below would invalidate iterators and references into
    // the shared list.
    const std::vector<engine::Ref<MovableWidget>> candidates = *others;
    for (const auto& other : candidates) {
        if (!other || !other->boxCollider()) continue;
        const bool hit = std::any_of(overlapping.begin(), overlapping.end(), [&](const auto& collider) {
            return collider.Get() == static_cast<engine::Collider*>(other->boxCollider().Get());
        });
        // Taken out before it moves, so nothing pushes it a second time in this cascade.
        if (!hit || std::find(others->begin(), others->end(), other) == others->end()) continue;
        std::erase(*others, other);
        const engine::Vector3 move = GetAvoidMoveVector(widget, other);
        const engine::Ref<engine::Transform> o = other->transform();
        engine::Ref<MovableWidget> pushed = other;
        // The callback holds the shared list, which keeps it alive until the last move has
        // finished, after this call has returned.
        other->TranslateWidget(
            o->position() + move, o->rotation(), o->localScale(),
            [this, pushed, others] {
                if (pushed) AvoidWidgetCollision(pushed, others);
            },
            MovableWidget::SHOW_HIDE_DURATION);
    }
}

// Gives a move along the main window's forward axis only, which leaves the other window exactly
// "depth" ahead of it and keeps its sideways offset. Depth is the largest of the window's width
// and height projected on that axis and EXTRA_AVOID_DISTANCE. A window 2 wide turned 30 degrees
// projects to 1; if that is the largest and it stands 0.1 ahead, it moves 0.9.
engine::Vector3 WidgetManager::GetAvoidMoveVector(const engine::Ref<MovableWidget>& mainWidget,
                                                  const engine::Ref<MovableWidget>& testWidget) const {
    if (!mainWidget || !testWidget) return engine::Vector3::zero;
    const engine::Ref<engine::Transform> main = mainWidget->transform();
    const engine::Ref<engine::Transform> test = testWidget->transform();
    const engine::Vector3 f = main->forward();
    const engine::Vector3 d = test->position() - main->position();
    const engine::Vector3 size = ContentSize(testWidget);
    const float depth = std::max({std::abs(engine::Vector3::Dot(test->right() * size.x, f)),
                                  std::abs(engine::Vector3::Dot(test->up() * size.y, f)), EXTRA_AVOID_DISTANCE});
    return (depth - engine::Vector3::Dot(d, f)) * f;
}

void WidgetManager::AvoidHitWidgets(const engine::Ref<engine::Transform>& target) {
    if (target) AvoidHitWidgets(target->position());
}

// Finds the largest distance any blocking window needs, then hides all windows ahead of the head
// by that one vector, so their arrangement to each other is kept.
void WidgetManager::AvoidHitWidgets(const engine::Vector3& targetPosition) {
    engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    const engine::Vector3 headPosition = head ? head->position() : engine::Vector3::zero;
    const engine::Vector3 headForward = head ? head->forward() : engine::Vector3::forward;
    const float toTarget = (targetPosition - headPosition).Magnitude();
    // Negative means that no window blocks the target, and nothing is moved.
    float back = -1.0f;
    std::vector<engine::Ref<MovableWidget>> inFront;
    for (const auto& widget : m_CurrentOpenedWidgetList) {
        if (!widget) continue;
        const engine::Vector3 w = widget->transform()->position() - headPosition;
        if (engine::Vector3::Dot(w, headForward) <= 0.0f) continue;
        inFront.push_back(widget);
        // A window nearer than the target has to go back past it: target at 3, window at 2 gives 1
        // plus the extra distance. One already beyond the target clamps to 0 and asks for the
        // extra distance alone.
        if (widget->CheckAvoidHitTarget(targetPosition))
            back = std::max(back, std::clamp(toTarget - w.Magnitude(), 0.0f, toTarget) + EXTRA_AVOID_DISTANCE);
    }
    // All windows in front of the head move back together, blocking or not.
    if (back > 0.0f)
        for (const auto& widget : inFront) widget->Hide(back * headForward);
    // Sent even when no window had to move.
    EventCenter::Instance()->DispatchEvent(AVOID_HIT_WIDGETS);
}

// Clears the view for a window about to stand at the given pose and scale, so its present position
// is not used. Overlap is judged as the wearer sees it, so windows at different depths can still
// be in each other's way. Windows being held are left alone.
void WidgetManager::MakeRoomFor(const engine::Ref<MovableWidget>& widget, const engine::Pose& pose,
                                const engine::Vector3& scale) {
    if (!widget) return;
    engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    const engine::Vector3 headPosition = head ? head->position() : engine::Vector3::zero;
    const engine::Quaternion toHead = head ? engine::Quaternion::Inverse(head->rotation()) : engine::Quaternion::identity;
    const engine::Ref<engine::Transform> parent = widget->transform()->parent();
    // The given scale is local to the parent, so the parent's world scale is multiplied in to get
    // the size the window will have.
    const engine::Vector3 size =
        engine::Vector3::Scale(ContentSize(widget), parent ? engine::Vector3::Scale(parent->lossyScale(), scale) : scale);
    const Sight own = SightOf(headPosition, toHead, pose.position, pose.rotation, size);
    const engine::Vector3 right = pose.rotation * engine::Vector3::right;
    // The window's width first, as the sideways push moves; a wider neighbour or one nearer the
    // wearer needs more.
    constexpr int kSteps = 8;
    constexpr float kStep = 0.25f;
    for (const auto& other : m_CurrentOpenedWidgetList.Snapshot()) {
        if (!other || other.Get() == widget.Get() || other->isPickedUp()) continue;
        const engine::Ref<engine::Transform> o = other->transform();
        // Both the test and the move work from the rest position, not from the transform's current
        // one.
        const engine::Vector3 rest = other->RestPosition();
        const engine::Vector3 otherSize = engine::Vector3::Scale(ContentSize(other), o->lossyScale());
        if (!own.Meets(SightOf(headPosition, toHead, rest, o->rotation(), otherSize))) continue;
        // Slides the window along its own right axis, away from the side of the pose it rests on;
        // one exactly in the middle goes left.
        const engine::Vector3 side = (engine::Vector3::Dot(rest - pose.position, right) > 0.0f ? 1.0f : -1.0f) * o->right();
        float by = size.x;
        // Adds a quarter width while the faces still meet. For a width of 2 the push starts at 2,
        // grows by 0.5 and stops at 6 after eight steps; the window is then moved by that much
        // even if some overlap remains.
        for (int step = 0; step < kSteps && own.Meets(SightOf(headPosition, toHead, rest + by * side, o->rotation(), otherSize));
             ++step)
            by += kStep * size.x;
        other->MoveRestBy(by * side);
    }
}

void WidgetManager::CheckWidgetCollision(const engine::Ref<MovableWidget>& widget, const engine::Vector3&,
                                         const engine::Quaternion&) {
    if (!widget || !widget->boxCollider()) return;
    const engine::Ref<engine::BoxCollider>& own = widget->boxCollider();
    // The colliders are switched on only for the test and left as they were.
    const bool ownEnabled = own->enabled();
    own->SetEnabled(true);
    // Width in the parent's scale: content 2 wide at local scale 0.6 pushes a neighbour by 1.2.
    const float width = ContentSize(widget).x * widget->transform()->localScale().x;
    for (const auto& other : m_CurrentOpenedWidgetList.Snapshot()) {
        if (!other || other.Get() == widget.Get() || !other->boxCollider()) continue;
        const engine::Ref<engine::BoxCollider>& collider = other->boxCollider();
        const bool enabled = collider->enabled();
        collider->SetEnabled(true);
        if (own->bounds().Intersects(collider->bounds())) {
            // Stopped before the position is read, so the old animation does not compete with the
            // new move.
            other->KillAnimTween(false);
            const engine::Ref<engine::Transform> o = other->transform();
            const float side = IsAtRightSideOfTransform(widget->transform(), o) ? 1.0f : -1.0f;
            // No completion callback here: unlike AvoidWidgetCollision, a pushed window does not
            // go on to push others.
            other->TranslateWidget(o->position() + side * width * o->right(), o->rotation(), o->localScale(), nullptr,
                                   MovableWidget::SHOW_HIDE_DURATION);
        }
        collider->SetEnabled(enabled);
    }
    own->SetEnabled(ownEnabled);
}

// A position exactly level with the centre, or a null transform, counts as not on the right, so
// the caller pushes left.
bool WidgetManager::IsAtRightSideOfTransform(const engine::Ref<engine::Transform>& selfTF,
                                             const engine::Ref<engine::Transform>& otherTF) {
    if (!selfTF || !otherTF) return false;
    return engine::Vector3::Dot(otherTF->position() - selfTF->position(), selfTF->right()) > 0.0f;
}

}  // namespace dirudu
