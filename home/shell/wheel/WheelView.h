#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/events/EventCenter.h"

namespace dirudu {

class Cursor;
class LongPressListener;
class WheelButton;

// The head-locked quick-action wheel: a long press of the trigger without moving the thumb opens
// it over a dimmed view; the thumb moves a cursor out of the centre and, past the dead radius,
// selects the button in that direction; releasing the trigger closes the wheel and runs the
// selected button's key. Main thread.
class WheelView : public engine::Behaviour {
public:
    static constexpr std::array<const char*, 8> keys = {
        "Commond_WheelModule_ResetLaser", "Commond_WheelModule_Pin",     "Commond_WheelModule_Collect",
        "Commond_WheelModule_SnapShot",   "Commond_WheelModule_OpenHome", "Commond_WheelModule_CloseAll",
        "Commond_WheelModule_GoBack",     "Commond_WheelModule_RecordVideo"};

    // Raised with the key of the clicked button.
    engine::Event<const std::string&> OnWheelBtnClick;

    float m_IconCircleRadius = 0.1f;
    float m_IconTipsRadius = 1.2f;
    float m_IconStateRadius = 0.2f;  // not used by the layout
    // Degrees between neighbouring buttons.
    float m_IconAngleSpace = 0.03f;
    float m_CursorMoveFactor = 15.0f;
    // A button is selected only once the cursor is more than 1000 times this from the centre.
    float m_ButtonDisActiveRadius = 0.01f;
    engine::Ref<Cursor> m_Cursor;
    engine::Ref<engine::Transform> m_ButtonRoot;
    engine::Ref<engine::Transform> ViewRoot;

    std::vector<engine::Ref<WheelButton>> m_Buttons;
    engine::Ref<WheelButton> currentActiveBtn;
    engine::Ref<LongPressListener> longPressListnener;
    engine::Vector2 _downPos;
    engine::Vector3 realPos;
    bool isHover = false;
    bool isAvailable = true;
    inline static bool m_IsActive = false;

    // Opens or closes the wheel (the long press; also the mediator).
    void SwitchWheelPanel();
    // Whether ViewRoot is active; setting it opens or closes with animation.
    bool IsActive() const;
    void SetIsActive(bool value);
    // The first pin button under the view (inactive ones too) shows and stores the state.
    void UpdatePinButtonState(int state);
    void OnButtonClick(const std::string& key);

    // The button at a counter-clockwise angle from the top (degrees, 0 to 360) with buttons every
    // spacing degrees clockwise: the clockwise angle in units of spacing, rounded half up, one past
    // the last button wrapping to 0.
    static int IndexOfAngle(float counterClockwiseAngle, float spacing, int buttonCount);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void LayoutButtons();
    void ResetCursor();
    void SelectByCursorPosition(const engine::Vector2& touch);
    void Select(const engine::Ref<WheelButton>& button);
    engine::Routine MoveOut();
    void KillCursorTweens();
    void OnPickUpItem(const std::any& sender, const EventCenter::Args& args);
    void OnDropItem(const std::any& sender, const EventCenter::Args& args);

    engine::RoutineHandle moveOutCorutione;
    engine::EventToken m_LongPressToken = 0;
};

}  // namespace dirudu
