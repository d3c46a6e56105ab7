/*
 * Lays out a ring of buttons, opens and closes it with a scale animation, and turns thumb movement
 * on the touchpad into a selected button. Start finds the buttons, gives them their keys and
 * subscribes to the long press, which calls SwitchWheelPanel. While the trigger is held on an open
 * wheel, Update turns the touch offset into realPos, and SelectByCursorPosition uses that to pick
 * a button or to start the cursor's return to the centre. Releasing the trigger closes the wheel
 * and clicks currentActiveBtn. The cursor has one driver at a time: Update while isHover is false,
 * the selection or MoveOut while it is true.
 */
#include "home/shell/wheel/WheelView.h"

#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "home/shell/wheel/Cursor.h"
#include "home/shell/wheel/PinWheelButton.h"
#include "home/shell/wheel/WheelButton.h"
#include "home/shell/wheel/WheelHome.h"
#include "sdk/input/ZVInput.h"
#include "tween/TransformTweens.h"
#include "tween/TweenManager.h"
#include "tween/UITweens.h"
#include "ui/mask/ScreenMask.h"
#include "ui/math/MathUtility.h"
#include "ui/tips/LongPressListener.h"

namespace dirudu {

namespace {

constexpr float kDeg2Rad = 3.14159265358979f / 180.0f;

void Vibrate() { ZVInput::TriggerHapticVibration(0.01f, 200.0f, 0.8f); }

}  // namespace

int WheelView::IndexOfAngle(float counterClockwiseAngle, float spacing, int buttonCount) {
    if (spacing <= 0.0f || buttonCount <= 0) return -1;
    const int steps = static_cast<int>(std::floor(2.0f * (360.0f - counterClockwiseAngle) / spacing));
    const int index = static_cast<int>(std::floor((static_cast<float>(steps) + 1.0f) / 2.0f));
    // Directions just left of the top round up to the count: an angle of 10 gives 15 steps and
    // index 8, which is the top button again.
    if (index == buttonCount) return 0;
    // A direction with no button (a ring of fewer buttons than its spacing allows) selects none.
    return index >= 0 && index < buttonCount ? index : -1;
}

void WheelView::Start() {
    // A button's place in this list sets its key, its angle on the ring and the index that selects
    // it, so the order of the children matters.
    m_Buttons = sceneObject()->GetComponentsInChildren<WheelButton>(true);
    for (std::size_t i = 0; i < m_Buttons.size(); ++i) {
        engine::Ref<WheelView> self(this);
        m_Buttons[i]->onCLick = [self](const std::string& key) {
            if (self) self->OnButtonClick(key);
        };
        // Buttons beyond the key table keep the key they already have.
        if (i < keys.size()) m_Buttons[i]->Key = keys[i];
    }
    LayoutButtons();
    for (const engine::Ref<WheelButton>& button : m_Buttons) button->Init();
    if (ViewRoot) ViewRoot->sceneObject()->SetActive(false);

    longPressListnener = sceneObject()->GetComponent<LongPressListener>();
    if (!longPressListnener) longPressListnener = sceneObject()->AddComponent<LongPressListener>();
    longPressListnener->ButtonKey = ControllerButton::TRIGGER;
    longPressListnener->longPressTime = 0.4f;
    engine::Ref<WheelView> self(this);
    m_LongPressToken = longPressListnener->onLongPress.Subscribe([self] {
        if (self) self->SwitchWheelPanel();
    });
}

// Works in world space from the root's own axes, so the ring follows the root's orientation. Index
// 0 sits at the top and the angle grows clockwise: with a spacing of 45, index 2 is at 90 degrees,
// straight along the root's right.
void WheelView::LayoutButtons() {
    if (!m_ButtonRoot) return;
    const engine::Vector3 centre = m_ButtonRoot->position();
    const engine::Vector3 right = m_ButtonRoot->right();
    const engine::Vector3 up = m_ButtonRoot->up();
    for (std::size_t i = 0; i < m_Buttons.size(); ++i) {
        const float angle = static_cast<float>(i) * m_IconAngleSpace;
        if (angle > 360.0f) {
            engine::Debug::LogError("out of range!!!");
            continue;
        }
        const engine::Vector3 position =
            centre + m_IconCircleRadius * (std::sin(angle * kDeg2Rad) * right + std::cos(angle * kDeg2Rad) * up);
        m_Buttons[i]->transform()->SetPosition(position);
        if (m_Buttons[i]->Tips) {
            // The tip lies on the same ray as its button, at its own radius from the centre.
            const engine::Vector3 outward = (position - centre).Normalized();
            m_Buttons[i]->Tips->transform()->SetPosition(centre + m_IconTipsRadius * outward);
        }
    }
}

void WheelView::OnEnable() {
    engine::Ref<EventCenter> events = EventCenter::Instance();
    if (!events) return;
    events->AddEventListener("Event_PicUp_Item", EventCenter::Handler(this, &WheelView::OnPickUpItem));
    events->AddEventListener("Event_Drop_Item", EventCenter::Handler(this, &WheelView::OnDropItem));
}

void WheelView::OnDisable() {
    engine::Ref<EventCenter> events = EventCenter::Instance();
    if (!events) return;
    // Removal has to name the same object and method pairs that OnEnable registered.
    events->RemoveEventListener("Event_PicUp_Item", EventCenter::Handler(this, &WheelView::OnPickUpItem));
    events->RemoveEventListener("Event_Drop_Item", EventCenter::Handler(this, &WheelView::OnDropItem));
}

// While an item is held, isAvailable stops both the toggle and all trigger handling in Update.
void WheelView::OnPickUpItem(const std::any&, const EventCenter::Args&) { isAvailable = false; }
void WheelView::OnDropItem(const std::any&, const EventCenter::Args&) { isAvailable = true; }

void WheelView::SwitchWheelPanel() {
    if (!isAvailable || WheelHome::IsAnythingDragged() || WheelHome::IsPressingIcon() || WheelHome::IsEditorMode())
        return;
    ScreenMask::Clear();
    if (IsActive()) {
        SetIsActive(false);
        ScreenMask::FadeIn(0.0f, 0.3f, nullptr);
        ResetCursor();
    } else {
        SetIsActive(true);
        ScreenMask::Clear();
        ScreenMask::FadeOut(0.0f, 0.1f, 0.7f, [] { Vibrate(); });
    }
}

bool WheelView::IsActive() const { return ViewRoot && ViewRoot->sceneObject()->activeSelf(); }

// Closing is not immediate: ViewRoot stays active until the shrink has finished, so IsActive still
// answers true during that time.
void WheelView::SetIsActive(bool value) {
    // An open or close tween that is still running would work against the new one on the same
    // scale.
    tween::TweenManager::Kill(transform());
    if (value) {
        if (ViewRoot) ViewRoot->sceneObject()->SetActive(true);
        transform()->SetLocalScale(engine::Vector3::zero);
        tween::Scale(transform(), 1.0f, 0.2f).SetEase(tween::Ease::OutBack);
        ZVInput::SetLaserVisualActive(false);
        ZVInput::SetReticleVisualActive(false);
    } else {
        engine::Ref<WheelView> self(this);
        tween::Scale(transform(), 0.0f, 0.1f).SetEase(tween::Ease::InQuart).OnComplete([self] {
            if (!self) return;
            if (self->ViewRoot) self->ViewRoot->sceneObject()->SetActive(false);
            // The selection is dropped here, after the shrink, so a caller can still use
            // currentActiveBtn right after starting the close.
            self->ResetCursor();
        });
        ZVInput::SetLaserVisualActive(true);
        ZVInput::SetReticleVisualActive(true);
    }
    m_IsActive = value;
}

void WheelView::UpdatePinButtonState(int state) {
    if (engine::Ref<PinWheelButton> pin = sceneObject()->GetComponentInChildren<PinWheelButton>(true))
        pin->UpdateState(state, true);
}

void WheelView::OnButtonClick(const std::string& key) { OnWheelBtnClick.Invoke(key); }

void WheelView::KillCursorTweens() {
    if (!m_Cursor) return;
    tween::TweenManager::Kill(m_Cursor->transform());
    if (m_Cursor->bg) tween::TweenManager::Kill(m_Cursor->bg);
    if (m_Cursor->cursor) tween::TweenManager::Kill(m_Cursor->cursor);
}

// Puts the cursor and selection back to the idle state. The routine and the tweens are stopped
// before the transform is written, otherwise they would go on moving, scaling or fading the cursor
// afterwards.
void WheelView::ResetCursor() {
    _downPos = engine::Vector2::zero;
    if (moveOutCorutione.IsRunning()) StopCoroutine(moveOutCorutione);
    moveOutCorutione = {};
    if (m_Cursor) {
        KillCursorTweens();
        m_Cursor->transform()->SetLocalScale(engine::Vector3::one);
        m_Cursor->transform()->SetLocalPosition(engine::Vector3::zero);
        m_Cursor->ShowCursor();
    }
    isHover = false;
    if (currentActiveBtn) currentActiveBtn->OnDeselect();
    currentActiveBtn = nullptr;
}

void WheelView::Update() {
    if (!isAvailable) return;
    if (ZVInput::GetButtonDown(ControllerButton::TRIGGER)) {
        ResetCursor();
        // Taken after ResetCursor, which zeroes _downPos. Movement is measured from where the
        // thumb was at the press, not from the middle of the pad.
        _downPos = ZVInput::GetTouch();
    }
    if (ZVInput::GetButtonUp(ControllerButton::TRIGGER) && IsActive()) {
        ScreenMask::Clear();
        SetIsActive(false);
        ScreenMask::FadeIn(0.0f, 0.2f, nullptr);
        // Works after the close has begun because the selection is cleared by the shrink's
        // completion. With nothing selected, the wheel just closes.
        if (currentActiveBtn) currentActiveBtn->OnClick();
    }
    if (IsActive() && ZVInput::GetButton(ControllerButton::TRIGGER)) {
        const engine::Vector2 touch = ZVInput::GetTouch();
        // With the default factor of 15 and dead radius of 0.01, the threshold is 10: a thumb
        // offset of 0.5 gives 7.5 and stays in the centre, 0.7 gives 10.5 and selects.
        realPos = m_CursorMoveFactor * engine::Vector3(touch.x - _downPos.x, touch.y - _downPos.y, 0.0f);
        if (!isHover && m_Cursor) m_Cursor->transform()->SetLocalPosition(realPos);
        SelectByCursorPosition(touch);
    }
}

void WheelView::SelectByCursorPosition(const engine::Vector2& touch) {
    if (realPos.Magnitude() > m_ButtonDisActiveRadius * 1000.0f) {
        isHover = true;
        // Measures the direction against the cursor's own up, in the local space that realPos is
        // used in.
        const engine::Vector3 cursorUp =
            m_Cursor ? m_Cursor->transform()->localRotation() * engine::Vector3::up : engine::Vector3::up;
        const float angle = MathUtility::CalculateAngle(cursorUp, realPos);
        const int index = IndexOfAngle(angle, m_IconAngleSpace, static_cast<int>(m_Buttons.size()));
        // Leaving the centre again cancels a return that is under way, so it cannot pull the
        // cursor back from the new selection.
        if (moveOutCorutione.IsRunning()) StopCoroutine(moveOutCorutione);
        moveOutCorutione = {};
        // A direction without a button leaves the previous selection as it is.
        if (index < 0) return;
        const engine::Ref<WheelButton>& button = m_Buttons[static_cast<std::size_t>(index)];
        if (button == currentActiveBtn) {
            button->UpdateTouchPose(touch);
            if (m_Cursor && button->IconState) m_Cursor->transform()->SetPosition(button->IconState->transform()->position());
        } else {
            Select(button);
        }
    } else if (!moveOutCorutione.IsRunning() && currentActiveBtn) {
        moveOutCorutione = StartCoroutine(MoveOut());
    }
}

void WheelView::Select(const engine::Ref<WheelButton>& button) {
    if (currentActiveBtn) currentActiveBtn->OnDeselect();
    button->OnSelect();
    currentActiveBtn = button;
    if (!m_Cursor) return;
    // Tweens left from an earlier selection or return would fight the shrink and fade that start
    // here.
    KillCursorTweens();
    tween::Scale(m_Cursor->transform(), 0.0f, 0.3f);
    if (button->IconState) tween::Move(m_Cursor->transform(), button->IconState->transform()->position(), 0.3f);
    if (m_Cursor->bg) tween::Fade(m_Cursor->bg, 0.0f, 0.3f);
    if (m_Cursor->cursor) tween::Fade(m_Cursor->cursor, 0.0f, 0.3f);
}

// Brings the cursor back from a button to the thumb, growing and fading it in on the way. Update
// keeps changing realPos meanwhile, so the loop chases a moving target, by at most 30 units a
// frame: a gap of 91 takes four steps.
engine::Routine WheelView::MoveOut() {
    if (m_Cursor) {
        m_Cursor->transform()->SetLocalScale(engine::Vector3::one * 0.5f);
        KillCursorTweens();
        tween::Scale(m_Cursor->transform(), 1.0f, 0.2f).SetEase(tween::Ease::InFlash);
        if (m_Cursor->bg) tween::Fade(m_Cursor->bg, 1.0f, 0.2f).SetEase(tween::Ease::InFlash);
        if (m_Cursor->cursor) tween::Fade(m_Cursor->cursor, 1.0f, 0.2f).SetEase(tween::Ease::InFlash);
    }
    if (currentActiveBtn) currentActiveBtn->OnDeselect();
    // Cleared before the first wait, so releasing the trigger during the return clicks nothing.
    currentActiveBtn = nullptr;
    while (m_Cursor && m_Cursor->transform()->localPosition() != realPos) {
        m_Cursor->transform()->SetLocalPosition(engine::Vector3::MoveTowards(m_Cursor->transform()->localPosition(), realPos, 30.0f));
        co_await engine::NextFrame{};
    }
    if (m_Cursor) m_Cursor->transform()->SetLocalPosition(realPos);
    // Hands the cursor's position back to Update, which leaves it alone while isHover is true.
    isHover = false;
    moveOutCorutione = {};
}

}  // namespace dirudu
