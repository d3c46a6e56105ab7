#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/events/RaycastResult.h"
#include "sdk/input/ControllerHandEnum.h"

namespace dirudu {

class GazeHitTestRaycaster;
class ScreenTouch;

// Turns one hand's laser and trigger into touches of the window screen under the pointer:
// hover, a touch down on its own trigger's press, moves once 0.2 s passed or the laser turned
// 3 degrees (so a tap lands where it began), touch-pad scrolls once the pad moved fast or far,
// and the touch up on release. Main thread.
class NativeAppRaycastHandler : public engine::Behaviour {
public:
    static constexpr float TOUCH_MOVE_MAX_DISTANCE = 0.18f;
    static constexpr float DELTA_TOUCH_MOVE_MAX_SPEED = 1.5f;
    static constexpr float ClickInterval = 0.2f;
    static constexpr float JitterAngle = 3.0f;

    ControllerHandEnum handEnum = ControllerHandEnum::Right;
    // What the gaze hits, asked while the current pointer does not cast (none, or switched off
    // while it carries something).
    engine::Ref<GazeHitTestRaycaster> m_GazeHitTest;

    void Update() override;

private:
    engine::RaycastResult CurrentHit() const;
    void HoverStep(const engine::Ref<ScreenTouch>& under, const engine::Vector3& point);
    void TouchStep(const engine::Ref<ScreenTouch>& under, const engine::Vector3& point);
    void PressDown(const engine::Ref<ScreenTouch>& under, const engine::Vector3& point);
    void EndTouch();
    void ContinueTouch(const engine::Ref<ScreenTouch>& under, const engine::Vector3& point);

    engine::Ref<ScreenTouch> m_HoverTarget;
    engine::Ref<ScreenTouch> m_CurrentTouchTarget;
    engine::Vector2 m_MovedTouch;
    bool m_TouchScrolling = false;
    engine::Vector3 m_TouchPose;
    float m_TimeLast = 0.0f;
};

}  // namespace dirudu
