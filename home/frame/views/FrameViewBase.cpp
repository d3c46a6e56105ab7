/*
 * Places a frame on the slot layout, lets the laser carry it and filters its pointer events.
 * AttachToLayout has to come before FeedData, since Reposition does nothing without a layout. A
 * carry starts in PickUpFrame, which frees the block and stores two rotations, goes on in Update,
 * and ends in DropFrame, which claims a block again. The record's position and the layout's idle
 * marks must change together, or blocks would overlap or stay reserved. Most event handlers ask
 * the mediator whether a frame is picked or the wall is in edit mode, and return false to stop the
 * derived view's reaction.
 */
#include "home/frame/views/FrameViewBase.h"

#include <utility>
#include <vector>

#include "engine/math/Random.h"
#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Pose.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/Constant.h"
#include "home/frame/FrameMediator.h"
#include "home/frame/layout/IFrameLayout.h"
#include "home/frame/layout/LayoutRotation.h"
#include "mvc/Facade.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"
#include "tween/Ease.h"
#include "tween/Sequence.h"
#include "tween/TransformTweens.h"
#include "ui/audio/SEManager.h"

namespace dirudu {

namespace {

std::string Describe(const engine::Vector2Int& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")";
}

// Each view's shake starts at its own offset so the wall does not shake in step.
float RandomShakeDelay() {
    // At most one step of 0.08 seconds, a quarter of the 0.32 second shake cycle.
    return engine::Random::Range(0.0f, FrameViewBase::SHAKE_STEP_SECONDS);
}

}  // namespace

// Without a record this and Size give a default value that looks like a real one, so the methods
// that claim or free blocks check m_FrameInfo first.
engine::Vector2Int FrameViewBase::Position() const { return m_FrameInfo ? m_FrameInfo->position : engine::Vector2Int{}; }
engine::Vector2Int FrameViewBase::Size() const { return m_FrameInfo ? m_FrameInfo->size : engine::Vector2Int{}; }

std::shared_ptr<FrameMediator> FrameViewBase::Mediator() {
    // The module is looked for before its facade is used. Callers have to expect null.
    if (!mvc::Facade::HasCore("FrameModule")) return nullptr;
    return FacadeRefer::FrameFacade()->RetrieveMediator<FrameMediator>(FrameMediator::NAME);
}

bool FrameViewBase::LaserRay(engine::Ray& ray) {
    engine::Ref<ZVPointerRaycaster> raycaster = ZVEventCenter::GetRaycaster();
    // On failure the caller's ray is left unwritten and must not be used.
    if (!raycaster) return false;
    ray = engine::Ray(raycaster->transform()->position(), raycaster->transform()->forward());
    return true;
}

// Needs a layout, which the callers check. With the root at (0, 1, 0), unrotated and unscaled, the
// local point (0, 0, 4) becomes (0, 1, 4) in the world and the result is (0, 0, 4).
engine::Vector3 FrameViewBase::DirectionTo(const engine::Vector3& localPoint) const {
    engine::Ref<engine::Transform> root = m_FrameLayout->GetRootTransform();
    if (!root) return localPoint;
    return root->TransformPoint(localPoint) - root->position();
}

void FrameViewBase::FeedData(std::shared_ptr<FrameInfo> frameInfo) {
    m_FrameInfo = std::move(frameInfo);
    // Placement precedes the hooks, so a derived view reading the record in OnFeedData sees the
    // position Reposition settled on.
    Reposition();
    OnFeedData();
    OnRefresh();
}

void FrameViewBase::AttachToLayout(std::shared_ptr<IFrameLayout> layout) {
    if (!layout) return;
    engine::Ref<engine::Transform> root = layout->GetRootTransform();
    transform()->SetParent(root, false);
    // The parent is set without keeping the world pose, and the scale is reset so the frame takes
    // its size from the layout root.
    transform()->SetLocalScale(engine::Vector3::one);
    m_FrameLayout = std::move(layout);
    // Optional. Click uses it to refuse presses while the wall is turning.
    if (root) m_LayoutRotation = root->sceneObject()->GetComponent<LayoutRotation>();
}

void FrameViewBase::Reposition() {
    if (!m_FrameLayout || !m_FrameInfo) return;
    FrameInfo& info = *m_FrameInfo;
    if (!m_FrameLayout->GetSlotIdle(info.position, info.size)) {
        engine::Debug::Log("[FrameViewBase] Reposition Slot Busy: " + info.idFrame + " " + Describe(info.position));
        engine::Vector2Int found;
        bool ok = m_FrameLayout->FindIdleSlot(info.size, found);
        // Grows the wall by the frame's own width and searches once more. A frame 2 wide that
        // finds no room asks for 2 more columns.
        if (!ok && m_FrameLayout->HorizontalExpand(info.size.x)) ok = m_FrameLayout->FindIdleSlot(info.size, found);
        if (!ok) {
            engine::Debug::LogError("[FrameViewBase] Reposition error, can not find proper slot.");
            // Nothing has been claimed or written yet, so the record keeps its old position.
            return;
        }
        // Written into the shared record, so the new place is also the one that gets saved.
        info.position = found;
    }
    // The block is marked busy only once the frame really stands on it.
    if (m_FrameLayout->AttachChild(transform(), info.position, info.size))
        m_FrameLayout->SetSlotIdle(info.position, info.size, false);
}

bool FrameViewBase::PickUpFrame() {
    if (!m_FrameLayout || !m_FrameInfo) return false;
    engine::Ray laser;
    engine::Pose hit;
    // Everything that can refuse the pick-up is tested here, before any state changes.
    if (!LaserRay(laser) || !m_FrameLayout->Raycast(laser, LASER_DISTANCE, false, hit)) return false;
    const engine::Vector3 grab = DirectionTo(hit.position);
    engine::Pose pose;
    // Stores the turn from the grabbed point to the block's centre as seen from the layout root.
    // If the centre lies 5 degrees to the right of the grab, it stays 5 degrees to the right of
    // the laser's hit, and the frame does not jump to centre itself on the laser.
    if (m_FrameLayout->GetCompositSlotPose(Position(), Size(), pose))
        m_DragPointToCenterRotation = engine::Quaternion::FromToRotation(grab, DirectionTo(pose.position));
    else
        engine::Debug::LogError("[FrameViewBase] OnBeginDrag, this should never happened.");
    // The same turn, but to the slot at the record's position; DropFrame uses it to find the slot
    // to land on.
    if (m_FrameLayout->GetSlotPose(Position(), pose))
        m_DragPointToLeftBottomRotation = engine::Quaternion::FromToRotation(grab, DirectionTo(pose.position));
    else
        engine::Debug::LogError("[FrameViewBase] OnBeginDrag, this should never happened.");
    // The frame's own cells must count as idle during the carry, or moving a frame 2 wide by one
    // column would be refused for overlapping itself.
    m_FrameLayout->SetSlotIdle(Position(), Size(), true);
    m_IsPickedUp = true;
    // Turns off the box collider so the carried frame does not catch the pointer itself.
    SetInteractable(false);
    return true;
}

void FrameViewBase::UpdatePoseByController() {
    if (!m_FrameLayout) return;
    engine::Ray laser;
    if (!LaserRay(laser)) return;
    // Scrolling comes before the hit test, so the wall still moves when the laser is past its edge
    // and the frame's pose cannot be updated. At 0.02 seconds per frame the step is 0.2.
    const unsigned boundary = m_FrameLayout->RaycastBoundary(laser, LASER_DISTANCE);
    if (boundary & IFrameLayout::BOUNDARY_LEFT)
        m_FrameLayout->MoveVisibleRegion(engine::Time::deltaTime() * EDGE_SCROLL_SPEED);
    else if (boundary & IFrameLayout::BOUNDARY_RIGHT)
        m_FrameLayout->MoveVisibleRegion(engine::Time::deltaTime() * -EDGE_SCROLL_SPEED);
    engine::Pose hit;
    if (!m_FrameLayout->Raycast(laser, LASER_DISTANCE, true, hit)) return;
    engine::Ref<engine::Transform> root = m_FrameLayout->GetRootTransform();
    if (!root) return;
    const engine::Vector3 toCentre = m_DragPointToCenterRotation * DirectionTo(hit.position);
    engine::Pose centre;
    // A second ray, from the layout root along the turned direction, finds where the frame's
    // centre falls on the wall and how the wall is oriented there.
    if (!m_FrameLayout->Raycast(engine::Ray(root->position(), toCentre), LASER_DISTANCE, true, centre)) return;
    // Moved back against the wall's forward direction: a centre at depth 4 facing along the depth
    // axis is shown at 3.95.
    const engine::Vector3 lifted = centre.position - centre.Forward() * DRAG_LIFT;
    m_FrameLayout->AttachChild(transform(), engine::Pose(lifted, centre.rotation), true);
}

void FrameViewBase::DropFrame(bool goBack) {
    if (!m_IsPickedUp) return;
    // The flag and the collider are restored before the layout is checked, so the frame cannot
    // stay carried or untouchable after an early return.
    m_IsPickedUp = false;
    SetInteractable(true);
    if (!m_FrameLayout || !m_FrameInfo) return;
    engine::Ray laser;
    engine::Pose hit;
    if (!goBack && LaserRay(laser) && m_FrameLayout->Raycast(laser, LASER_DISTANCE, false, hit)) {
        engine::Ref<engine::Transform> root = m_FrameLayout->GetRootTransform();
        const engine::Vector3 toLowerLeft = m_DragPointToLeftBottomRotation * DirectionTo(hit.position);
        engine::Vector2Int slot;
        // The order matters: the slot is filled in by GetNearestSlot, then tested for room, and
        // the frame is attached last, so a refused slot moves nothing.
        if (root && m_FrameLayout->GetNearestSlot(engine::Ray(root->position(), toLowerLeft), LASER_DISTANCE, slot) &&
            m_FrameLayout->GetSlotIdle(slot, Size()) && m_FrameLayout->AttachChild(transform(), slot, Size())) {
            // Compared before MoveTo overwrites the position. Dropping a frame back on its own
            // block is not logged as a drag.
            if (!(slot == Position()))
                if (DataAnalysisSystem* analytics = DataAnalysisManager::System())
                    analytics->LogEvent(DRAG_EVENT, "package_name", m_FrameInfo->idFrame);
            MoveTo(slot);
            return;
        }
    }
    // Reached when going back was asked for, the laser missed or the slot was refused. PickUpFrame
    // freed the old block, so it has to be claimed again.
    m_FrameLayout->AttachChild(transform(), Position(), Size());
    m_FrameLayout->SetSlotIdle(Position(), Size(), false);
}

// Updates only the marks and the record. The caller must have checked that the target is free and
// have moved the transform.
void FrameViewBase::MoveTo(const engine::Vector2Int& position) {
    if (!m_FrameLayout || !m_FrameInfo) return;
    // The old block is freed before the new one is claimed. Moving a frame 2 wide from column 0 to
    // 1 frees 0 and 1, then takes 1 and 2; the other way round, column 1 would end up idle under
    // the frame.
    m_FrameLayout->SetSlotIdle(m_FrameInfo->position, m_FrameInfo->size, true);
    m_FrameInfo->position = position;
    m_FrameLayout->SetSlotIdle(position, m_FrameInfo->size, false);
}

void FrameViewBase::StartCustomLayout() {
    std::shared_ptr<mvc::Facade> facade = FacadeRefer::FrameFacade();
    // Only sends the request with this view as its body; PickUpFrame is not called here.
    if (facade) facade->SendNotification(Constant::EVENT_PICKUP_FRAME, engine::Ref<FrameViewBase>(this));
}

void FrameViewBase::SetIconShakingEnabled(bool enabled) {
    if (enabled) {
        // The anchor has to exist first, because CreateShakeTween gives up without one. Both calls
        // do nothing when their object is already there.
        CreateMotionAnchor();
        CreateShakeTween();
        if (m_ShakeTween) {
            m_ShakeTween.Play();
            m_ShakeTween.Restart(true);
        }
        return;
    }
    // A pause can catch the anchor in mid-swing, so its rotation and scale are put back by hand.
    if (m_ShakeTween) m_ShakeTween.Pause();
    if (m_MotionAnchor) {
        m_MotionAnchor->transform()->SetLocalScale(engine::Vector3::one);
        m_MotionAnchor->transform()->SetLocalRotation(engine::Quaternion::identity);
    }
}

void FrameViewBase::CreateMotionAnchor() {
    if (m_MotionAnchor) return;
    m_MotionAnchor = engine::SceneObject::Create(MOTION_ANCHOR);
    engine::Ref<engine::Transform> anchor = m_MotionAnchor->transform();
    // The collider stays on the view's own object; only its content hangs from the anchor.
    for (int i = transform()->childCount() - 1; i >= 0; --i) transform()->GetChild(i)->SetParent(anchor, false);
    // Attached after the loop, otherwise the anchor would be among the children being moved. At
    // zero offset, no rotation and unit scale, it leaves the content where it was.
    anchor->SetParent(transform(), false);
    anchor->SetLocalPositionAndRotation(engine::Vector3::zero, engine::Quaternion::identity);
    anchor->SetLocalScale(engine::Vector3::one);
}

void FrameViewBase::CreateShakeTween() {
    if (m_ShakeTween || !m_MotionAnchor) return;
    engine::Ref<engine::Transform> anchor = m_MotionAnchor->transform();
    tween::Sequence shake = tween::Sequence::Create();
    // One cycle swings from 0 to 3 degrees, back through 0 to -3 and to 0 again, in four steps of
    // 0.08 seconds. It ends where it began, so the loop has no visible jump.
    shake.Append(tween::LocalRotate(anchor, {0, SHAKE_ANGLE, 0}, SHAKE_STEP_SECONDS).SetEase(tween::Ease::OutSine))
        .Append(tween::LocalRotate(anchor, {0, 0, 0}, SHAKE_STEP_SECONDS).SetEase(tween::Ease::InSine))
        .Append(tween::LocalRotate(anchor, {0, -SHAKE_ANGLE, 0}, SHAKE_STEP_SECONDS).SetEase(tween::Ease::OutSine))
        .Append(tween::LocalRotate(anchor, {0, 0, 0}, SHAKE_STEP_SECONDS).SetEase(tween::Ease::InSine));
    // Loops without end and is kept while paused, so later edit sessions reuse it. It is created
    // paused, and SetIconShakingEnabled starts it.
    shake.SetLoops(-1, tween::LoopType::Restart)
        .SetEase(tween::Ease::Linear)
        .SetAutoKill(false)
        .SetDelay(RandomShakeDelay())
        .SetLink(sceneObject())
        .Pause();
    m_ShakeTween = shake;
}

void FrameViewBase::PlayHoverSound() {
    if (engine::Ref<SEManager> sounds = SEManager::Instance()) sounds->Play(HOVER_SOUND);
}

void FrameViewBase::Update() {
    ARInteractiveItem::Update();
    // The pose is recomputed every frame of a carry, since the laser and the wall may both have
    // moved.
    if (m_IsPickedUp) UpdatePoseByController();
}

bool FrameViewBase::Hover() {
    if (!ARInteractiveItem::Hover()) return false;
    std::shared_ptr<FrameMediator> mediator = Mediator();
    // No sound and no hover reaction while some frame is being carried.
    if (mediator && mediator->AnyPicked()) return false;
    PlayHoverSound();
    return true;
}

bool FrameViewBase::Out() {
    if (!ARInteractiveItem::Out()) return false;
    std::shared_ptr<FrameMediator> mediator = Mediator();
    return !(mediator && mediator->AnyPicked());
}

bool FrameViewBase::Click() {
    if (!ARInteractiveItem::Click()) return false;
    // Compares the touch now with the one stored by Down. A press at (0.50, 0.40) released at
    // (0.50, 0.45) has slid 0.05, more than the 0.03 allowed, and is no click.
    if (engine::Vector2::Distance(ZVInput::GetTouch(), m_PressDownTouch) > JUDGE_TOUCH_MOVED_DISTANCE) return false;
    if (m_LayoutRotation && m_LayoutRotation->InAnimation()) return false;
    std::shared_ptr<FrameMediator> mediator = Mediator();
    // Without a mediator the wall counts as not being edited, and the click goes through.
    if (!mediator || !mediator->IsEditFrameLayout()) return true;
    // In edit mode a click asks to carry the frame instead of opening it.
    StartCustomLayout();
    return false;
}

bool FrameViewBase::Up() {
    if (!ARInteractiveItem::Up()) return false;
    std::shared_ptr<FrameMediator> mediator = Mediator();
    return !(mediator && mediator->IsEditFrameLayout());
}

bool FrameViewBase::Down() {
    if (!ARInteractiveItem::Down()) return false;
    // The reference point for both Click and CheckLongPress.
    m_PressDownTouch = ZVInput::GetTouch();
    return true;
}

void FrameViewBase::LongPress() {
    ARInteractiveItem::LongPress();
    // Unlike Click, this asks for the carry whether or not the wall is in edit mode.
    StartCustomLayout();
}

void FrameViewBase::CheckLongPress() {
    ARInteractiveItem::CheckLongPress();
    // A long press needs the finger resting on the touch pad.
    if (!ZVInput::IsTouching() ||
        engine::Vector2::Distance(ZVInput::GetTouch(), m_PressDownTouch) > JUDGE_TOUCH_MOVED_DISTANCE)
        DisarmLongPress();
}

void FrameViewBase::Remove() {
    // The tween drives the anchor below this view, so it ends before the object is removed.
    if (m_ShakeTween) m_ShakeTween.Kill(false);
    m_ShakeTween = tween::Tween();
    if (!m_FrameLayout) {
        engine::Object::Destroy(sceneObject());
        return;
    }
    // The block is freed while the record is still at hand; the layout then takes the child away.
    if (m_FrameInfo) m_FrameLayout->SetSlotIdle(m_FrameInfo->position, m_FrameInfo->size, true);
    m_FrameLayout->RemoveChild(transform());
}

void FrameViewBase::SetInteractable(bool interactable) {
    // The collider is fetched in Start, so a call before that has no effect.
    if (m_BoxCollider) m_BoxCollider->SetEnabled(interactable);
}

void FrameViewBase::OnEnterEditorMode() { SetIconShakingEnabled(true); }
void FrameViewBase::OnExitEditorMode() { SetIconShakingEnabled(false); }

// A derived view that overrides Start has to call this one, or its collider stays on while it is
// carried.
void FrameViewBase::Start() { m_BoxCollider = GetComponent<engine::BoxCollider>(); }

}  // namespace dirudu
