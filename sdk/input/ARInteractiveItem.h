#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/events/EventInterfaces.h"
#include "framework/input/PointableItem.h"

namespace dirudu {

class MoveablePhysicsObject;
class ZVPointerRaycaster;

// The base of every pointable object: turns the UI pointer events its object receives into
// hover, out, down, up, click (a release within ClickInterval of its press) and long press (held
// past LongPressInterval). With a movable physics object on the same object the item is also
// carriable: a click in laser mode picks it up (the raycaster that clicked carries it and leaves
// the input module), a short trigger tap or the HOME button drops it. Main thread.
class ARInteractiveItem : public PointableItem,
                          public engine::IPointerClickHandler,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    static constexpr float JUDGE_TOUCH_MOVED_DISTANCE = 0.15f;
    static constexpr float EXCUTE_DOWN_EVENT_DELAY_DURATION = 0.15f;
    static constexpr float CANCEL_DOWN_EVENT_MOVE_DISTANCE = 0.03f;

    // A one-shot request, shared by all items, to drop the carried one.
    static inline bool forceDeselectOnce = false;

    engine::Event<> OnClick;
    engine::Event<> OnLongPress;
    engine::Event<> OnSelected;
    engine::Event<> OnDeselected;

    // A carried item may be dropped by a tap or the HOME button.
    bool IsAllowDrop = true;
    float LongPressInterval = 0.9f;

    // The raycaster carrying the item, none when it is not carried.
    const engine::Ref<ZVPointerRaycaster>& SelectingRaycaster() const { return m_SelectingRaycaster; }
    bool IsBeingSelected() const { return static_cast<bool>(m_SelectingRaycaster); }
    bool IsMoveable() const;

    virtual float ClickInterval() const { return 0.5f; }

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // The item operations; each raises its event and answers true.
    virtual bool Hover();
    virtual bool Out();
    virtual bool Click();
    virtual bool Up();
    virtual bool Down();
    virtual void LongPress();
    virtual void CheckLongPress();

    // Pick-up by raycaster (nothing for none) and drop (nothing when not carried).
    void Selected(const engine::Ref<ZVPointerRaycaster>& raycaster);
    void Deselected();
    // Hands the item to the current laser without a click.
    void TriggerAutoSelect();
    void JudgePickup(engine::PointerEventData& eventData);
    void JudgeDrop();
    // Runs the callback once the press has lasted 0.15 s without the finger sliding 0.03; a new
    // call replaces a pending one.
    void AddSafeDownEvent(std::function<void()> pressDownCallback);

protected:
    // Disarms a pending long press: a derived check may refuse one the press would still fire.
    void DisarmLongPress() { m_LongPressValid = false; }
    bool LongPressArmed() const { return m_LongPressValid; }

private:
    engine::Ref<MoveablePhysicsObject> m_MoveableItem;
    engine::Ref<ZVPointerRaycaster> m_SelectingRaycaster;
    float m_PressDownTime = 0.0f;
    bool m_LongPressValid = false;
    float m_TriggerDownTime = 0.0f;
    int m_SelectStateChangeFrame = 0;
    engine::Vector2 m_TouchDownPos;
    bool m_TouchMoved = false;
    engine::Vector2 m_PressDownPos;
    engine::RoutineHandle m_TempDownCoroutine;
};

}  // namespace dirudu
