#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/math/Pose.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "sdk/input/hands/IHandStatesService.h"

namespace dirudu {

// A right hand from the keyboard and mouse, for runs without glasses: while Shift is held the
// hand is seen, open, or with the left, right or middle mouse button pinching, pointing or making
// the system gesture (the first held in that order), from recorded hands held before the head.
// The mouse turns the hand (500 degrees per axis unit a second, within ±90) and the scroll wheel
// pushes it out or draws it back (45 cm per unit a second, from 0.15 m back to 0.3 m out,
// smoothed). Releasing Shift loses the hand; the next press starts again from the default place.
// The left hand is never seen. Main thread.
class ZVEmulatorHandStatesService : public IHandStatesService {
public:
    static constexpr const char* MOUSE_AXIS_MOUSE_X = "Mouse X";
    static constexpr const char* MOUSE_AXIS_MOUSE_Y = "Mouse Y";
    static constexpr const char* MOUSE_AXIS_MOUSE_SCROLLWHEEL = "Mouse ScrollWheel";
    static constexpr float MAX_MOVED_ANGLE_X = 90;
    static constexpr float MAX_MOVED_ANGLE_Y = 90;
    static constexpr float MOUSE_MOVE_SENSITIVITY = 500;
    static constexpr float MOUSE_SCROLL_SENSITIVITY = 45;
    static constexpr float HAND_ROOT_LERP_SPEED = 12;
    // In the head camera's frame.
    static constexpr engine::Vector3 HAND_ROOT_DEFAULT_LOCAL_POSITION{0.06f, -0.1f, 0.2f};
    static constexpr float MIN_FORWARD_OFFSET = -0.15f;
    static constexpr float MAX_FORWARD_OFFSET = 0.3f;

    ZVEmulatorHandStatesService();

    bool IsRunning() const override { return m_IsRunning; }
    bool RunService() override;
    bool StopService() override;
    void UpdateStates(HandStates& handStates) override;
    void PauseService() override { m_IsRunning = false; }
    void ResumeService() override { m_IsRunning = true; }
    void DestroyService() override { m_IsRunning = false; }

    // Where the hand is held now, and how far it is pushed out (metres) and turned (degrees).
    const engine::Pose& handRootPose() const { return m_HandRootPose; }
    float currentForwardOffset() const { return m_CurrentHandRootFowardOffset; }
    float targetForwardOffset() const { return m_TargetHandRootFowardOffset; }
    const engine::Vector2& movedAngles() const { return m_HandRootMovedAngles; }

private:
    // A mouse button and the test hand it selects.
    struct TestHand {
        int mouseButton;
        std::unique_ptr<HandState> state;
    };

    void Init();
    void UpdateHandRoot(const HandState& target);

    bool m_IsRunning = false;
    std::vector<TestHand> m_TestHandStatesDict;
    const HandState* m_TargetHandState = nullptr;
    std::unique_ptr<HandState> m_DefaultLostHandState;
    std::unique_ptr<HandState> m_DefaultTrackedHandState;
    engine::Pose m_HandRootPose = engine::Pose::identity;
    float m_CurrentHandRootFowardOffset = 0;
    float m_TargetHandRootFowardOffset = 0;
    engine::Vector2 m_HandRootMovedAngles;
    bool m_Inited = false;
};

}  // namespace dirudu
