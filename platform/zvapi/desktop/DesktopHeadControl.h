#pragma once

#include "engine/Forward.h"
#include "engine/math/Vector3.h"

namespace zvsim {

class Simulator;

// Keys and mouse (engine::Input) move the simulated glasses in the window or in a script's input:
//   right mouse button held + mouse   turn the head (yaw and pitch)
//   arrow keys                        turn the head, 90 degrees a second
//   W / S, A / D, Q / E                move forward / back, left / right, down / up, 1 m/s
//   left or right Shift held           move three times as fast
//   middle mouse button held + mouse   turn the controller (the phone's laser)
//   R                                  back to the start pose
//   = / -                              the glasses' brightness key up / down
// It moves the simulator's live pose, which the head follows while no keyframes are scripted.
class DesktopHeadControl {
public:
    static constexpr float kMetresPerSecond = 1.0f;
    static constexpr float kDegreesPerSecond = 90.0f;
    // Degrees per unit of the "Mouse X" / "Mouse Y" axes (0.3 degrees a pixel).
    static constexpr float kDegreesPerAxisUnit = 3.0f;

    explicit DesktopHeadControl(Simulator& simulator);

    // One frame of input, deltaSeconds long.
    void Update(float deltaSeconds);
    // Runs Update every frame of the host, right after its input step; the control lives with
    // the host's systems.
    static void Attach(engine::Host& host, Simulator& simulator);

private:
    Simulator& m_Simulator;
    float m_Yaw = 0;
    float m_Pitch = 0;
    engine::Vector3 m_Position = engine::Vector3::zero;
    float m_ControllerYaw = 0;
    float m_ControllerPitch = 0;
};

}  // namespace zvsim
