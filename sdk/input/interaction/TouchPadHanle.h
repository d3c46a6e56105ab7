#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"

namespace dirudu {

// Reports the phases of a touch-pad press (TRIGGER) to callbacks: down, held, moved (once per
// press, past 0.1 pad units) and up. Main thread.
class TouchPadHanle : public engine::Behaviour {
public:
    static constexpr float JUDGE_TOUCH_MOVED_DISTANCE = 0.1f;
    using Action = std::function<void()>;

    void SetBtnDownAction(Action action) { m_TouchBtnDownAction = std::move(action); }
    void SetBtnAction(Action action) { m_TouchBtnAction = std::move(action); }
    void SetTouchBtnMoveAction(Action action) { m_TouchBtnMoveAction = std::move(action); }
    void SetTouchUpAction(Action action) { m_TouchBtnUpAction = std::move(action); }
    bool GetIsTouchMoved() const { return m_TouchMoved; }
    static bool IsTouchScrolling();

    void Update() override;

private:
    engine::Vector2 m_TouchDownPos;
    bool m_TouchMoved = false;
    Action m_TouchBtnDownAction, m_TouchBtnAction, m_TouchBtnMoveAction, m_TouchBtnUpAction;
};

}  // namespace dirudu
