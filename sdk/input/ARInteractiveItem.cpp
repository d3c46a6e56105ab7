/*
 * Turns pointer events into item events and, for an object with a movable component, runs the
 * carry from pick-up to drop. A release over the object leads through JudgePickup() to Selected(),
 * which switches the raycaster off; Update() then polls the trigger and HOME button in JudgeDrop()
 * until Deselected() switches it on again. The frame of the last change is remembered so that one
 * release cannot both pick up and drop.
 */
#include "sdk/input/ARInteractiveItem.h"

#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "sdk/core/controller/ControllerType.h"
#include "sdk/input/MoveablePhysicsObject.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/pointer/ZVPointerEventData.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"

namespace dirudu {

namespace {

// Waits out a safe down event: the callback runs once the press has lasted long enough, unless
// the item goes inactive or the finger slides away first.
engine::Routine SafeDown(engine::Ref<engine::SceneObject> item, engine::Vector2 pressDownPos, std::function<void()> callback) {
    float elapsed = 0.0f;
    while (true) {
        if (!item || !item->activeInHierarchy()) co_return;
        if (ZVInput::IsTouching() &&
            engine::Vector2::Distance(ZVInput::GetTouch(), pressDownPos) > ARInteractiveItem::CANCEL_DOWN_EVENT_MOVE_DISTANCE)
            co_return;
        // Time is added before the wait and tested after it, so the callback runs at the end of a
        // frame: with frames of 0.06 s the sum reaches 0.18 in the third one, and the callback
        // runs there.
        elapsed += engine::Time::deltaTime();
        co_await engine::EndOfFrame{};
        if (elapsed >= ARInteractiveItem::EXCUTE_DOWN_EVENT_DELAY_DURATION) {
            if (callback) callback();
            co_return;
        }
    }
}

}  // namespace

bool ARInteractiveItem::IsMoveable() const { return static_cast<bool>(m_MoveableItem); }

void ARInteractiveItem::OnPointerClick(engine::PointerEventData&) {
    // Measured from the last Down() in unscaled time: with the default 0.5 s, a press at 10.0
    // still clicks at 10.5 but not at 10.6.
    if (engine::Time::unscaledTime() <= m_PressDownTime + ClickInterval()) Click();
}

void ARInteractiveItem::OnPointerEnter(engine::PointerEventData&) { Hover(); }
void ARInteractiveItem::OnPointerExit(engine::PointerEventData&) { Out(); }
void ARInteractiveItem::OnPointerDown(engine::PointerEventData&) { Down(); }

void ARInteractiveItem::OnPointerUp(engine::PointerEventData& eventData) {
    // OnUp is raised before a possible pick-up, so its listeners run before those of OnSelected.
    Up();
    JudgePickup(eventData);
}

// Looked up once; IsMoveable() and with it the pick-up and drop checks rest on this reference.
void ARInteractiveItem::Awake() { m_MoveableItem = GetComponent<MoveablePhysicsObject>(); }

void ARInteractiveItem::Update() {
    if (m_LongPressValid) CheckLongPress();
    JudgeDrop();
}

// An item disabled while carried has to give the raycaster back here, as its Update() no longer
// runs to judge a drop and the pointer would stay switched off.
void ARInteractiveItem::OnDisable() {
    Out();
    Deselected();
}

bool ARInteractiveItem::Hover() {
    IsHovering = true;
    OnHover.Invoke();
    return true;
}

bool ARInteractiveItem::Out() {
    IsHovering = false;
    // A press that leaves the item can no longer become a long press, even if the button stays
    // down.
    m_LongPressValid = false;
    OnOut.Invoke();
    return true;
}

bool ARInteractiveItem::Click() {
    OnClick.Invoke();
    return true;
}

bool ARInteractiveItem::Up() {
    m_LongPressValid = false;
    OnUp.Invoke();
    return true;
}

bool ARInteractiveItem::Down() {
    m_PressDownTime = engine::Time::unscaledTime();
    m_LongPressValid = true;
    OnDown.Invoke();
    return true;
}

void ARInteractiveItem::LongPress() { OnLongPress.Invoke(); }

void ARInteractiveItem::CheckLongPress() {
    if (engine::Time::unscaledTime() - m_PressDownTime > LongPressInterval) {
        // Disarmed before the event is raised, so a press fires at most once. With the default
        // interval, a press at 2.0 fires in the first check later than 2.9.
        m_LongPressValid = false;
        LongPress();
    }
}

void ARInteractiveItem::Selected(const engine::Ref<ZVPointerRaycaster>& raycaster) {
    if (!raycaster) return;
    // Set before OnSelected is raised, because MoveablePhysicsObject::OnSelect() reads the
    // raycaster back from the item.
    m_SelectingRaycaster = raycaster;
    OnSelected.Invoke();
    m_SelectStateChangeFrame = engine::Time::frameCount();
    // Out of the input module while it carries: no hover or press reaches anything.
    raycaster->SetEnabled(false);
    ZVInput::SetReticleVisualActive(false);
    // Clears a drop request left from earlier, which would otherwise end this carry at the first
    // judged frame.
    forceDeselectOnce = false;
}

void ARInteractiveItem::Deselected() {
    if (!IsBeingSelected()) return;
    // Raised while the raycaster is still held, so listeners see IsBeingSelected() as true.
    OnDeselected.Invoke();
    m_SelectStateChangeFrame = engine::Time::frameCount();
    if (m_SelectingRaycaster) m_SelectingRaycaster->SetEnabled(true);
    m_SelectingRaycaster = engine::Ref<ZVPointerRaycaster>();
    ZVInput::SetReticleVisualActive(true);
}

void ARInteractiveItem::TriggerAutoSelect() {
    if (!GetComponent<MoveablePhysicsObject>() || ZVInput::RaycastMode() != RaycastModeEnum::Laser) return;
    if (engine::Ref<ZVPointerRaycaster> raycaster = ZVEventCenter::GetRaycaster()) Selected(raycaster);
}

void ARInteractiveItem::JudgePickup(engine::PointerEventData& eventData) {
    if (!IsMoveable() || IsBeingSelected()) return;
    // After a drop in frame 100, pick-ups are refused in frames 100 and 101, so the release that
    // dropped the item does not take it up again.
    if (engine::Time::frameCount() - m_SelectStateChangeFrame <= 1) return;
    if (ZVInput::RaycastMode() != RaycastModeEnum::Laser) return;
    auto* pointer = dynamic_cast<ZVPointerEventData*>(&eventData);
    // The release must end over this very object, and the event must be of the kind that names its
    // raycaster.
    if (pointer == nullptr || pointer->pointerCurrentRaycast.gameObject != sceneObject()) return;
    Selected(pointer->raycaster);
}

void ARInteractiveItem::JudgeDrop() {
    if (!IsAllowDrop || !IsMoveable() || !IsBeingSelected()) return;
    if (engine::Time::frameCount() - m_SelectStateChangeFrame <= 1) return;
    const ControllerHandEnum hand = ZVInput::DomainHand();
    if (ZVInput::GetButtonDown(hand, ControllerButton::TRIGGER)) {
        m_TriggerDownTime = engine::Time::time();
        m_TouchDownPos = ZVInput::GetTouch(hand);
    }
    // Stays set until the trigger is released: a finger that slides 0.2 away and comes back still
    // counts as having swiped.
    if (ZVInput::GetButton(hand, ControllerButton::TRIGGER) && !m_TouchMoved)
        m_TouchMoved = engine::Vector2::Distance(m_TouchDownPos, ZVInput::GetTouch(hand)) > JUDGE_TOUCH_MOVED_DISTANCE;
    if (ZVInput::GetButtonUp(hand, ControllerButton::TRIGGER)) {
        // The limit for a tap is the input's click interval, not the item's virtual
        // ClickInterval().
        if (engine::Time::time() - m_TriggerDownTime < ZVInput::ClickInterval()) {
            forceDeselectOnce = true;
            // A swipe on the phone's pad moves the carried object; it must not drop it.
            if (ZVInput::GetControllerType() == ControllerType::CONTROLLER_TYPE_PHONE && m_TouchMoved)
                forceDeselectOnce = false;
        }
        m_TouchMoved = false;
    } else if (ZVInput::GetButtonUp(hand, ControllerButton::HOME)) {
        forceDeselectOnce = true;
    }
    // The request is shared, so one raised elsewhere is honoured here as well, by the first
    // carried item whose checks above let it through.
    if (forceDeselectOnce) {
        forceDeselectOnce = false;
        Deselected();
    }
}

void ARInteractiveItem::AddSafeDownEvent(std::function<void()> pressDownCallback) {
    if (!pressDownCallback && !ZVInput::IsTouching()) return;
    if (m_TempDownCoroutine) {
        StopCoroutine(m_TempDownCoroutine);
        m_TempDownCoroutine = engine::RoutineHandle();
    }
    m_PressDownPos = ZVInput::GetTouch();
    m_TempDownCoroutine = StartCoroutine(SafeDown(sceneObject(), m_PressDownPos, std::move(pressDownCallback)));
}

}  // namespace dirudu
