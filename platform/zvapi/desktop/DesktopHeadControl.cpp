/*
 * Turns each frame's keys and mouse into a head pose and a controller rotation for the simulator.
 * Update adds the input to angles and a position kept in the members, then hands over the whole
 * result, and leaves the live pose alone on frames without head input. Reset, turning and walking
 * run in that order, so a step follows the heading of the same frame.
 */
#include "zvapi/desktop/DesktopHeadControl.h"

#include <algorithm>
#include <memory>

#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"
#include "zvapi/Simulator.h"

namespace zvsim {

namespace {

using engine::Input;
using engine::KeyCode;

// Gives 1, -1 or 0; opposite keys held together cancel out.
float Axis(KeyCode positive, KeyCode negative) {
    return (Input::GetKey(positive) ? 1.0f : 0.0f) - (Input::GetKey(negative) ? 1.0f : 0.0f);
}

}  // namespace

DesktopHeadControl::DesktopHeadControl(Simulator& simulator) : m_Simulator(simulator) {}

void DesktopHeadControl::Update(float deltaSeconds) {
    bool headMoved = false;
    if (Input::GetKeyDown(KeyCode::R)) {
        // The controller's angles stay as they are, and this frame's turning and walking add to
        // the reset pose.
        m_Yaw = m_Pitch = 0;
        m_Position = engine::Vector3::zero;
        headMoved = true;
    }
    const float mouseX = Input::GetAxis("Mouse X");
    const float mouseY = Input::GetAxis("Mouse Y");
    float yaw = Axis(KeyCode::RightArrow, KeyCode::LeftArrow) * kDegreesPerSecond * deltaSeconds;
    // Pitch grows looking down; the up arrow and the mouse moving up look up.
    float pitch = -Axis(KeyCode::UpArrow, KeyCode::DownArrow) * kDegreesPerSecond * deltaSeconds;
    if (Input::GetMouseButton(1)) {
        // The axis already holds the frame's whole motion, so no deltaSeconds here: 2 units turn 6
        // degrees.
        yaw += mouseX * kDegreesPerAxisUnit;
        pitch -= mouseY * kDegreesPerAxisUnit;
    }
    if (yaw != 0 || pitch != 0) {
        // Yaw wraps, so 350 plus 20 gives 10, while pitch stops at 89, short of straight up or
        // down.
        m_Yaw = engine::Mathf::Repeat(m_Yaw + yaw, 360.0f);
        m_Pitch = std::clamp(m_Pitch + pitch, -89.0f, 89.0f);
        headMoved = true;
    }
    const engine::Vector3 walk(Axis(KeyCode::D, KeyCode::A), Axis(KeyCode::E, KeyCode::Q), Axis(KeyCode::W, KeyCode::S));
    if (walk != engine::Vector3::zero) {
        const bool fast = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
        // Along the heading, level with the floor.
        const engine::Vector3 step = engine::Quaternion::Euler(0, m_Yaw, 0) * walk.Normalized();
        // The direction has length 1, so W with D is no faster than W alone; with Shift, 0.02 s
        // moves 0.06 m.
        m_Position = m_Position + step * (kMetresPerSecond * (fast ? 3.0f : 1.0f) * deltaSeconds);
        headMoved = true;
    }
    if (headMoved) m_Simulator.SetLivePose(engine::Pose(m_Position, engine::Quaternion::Euler(m_Pitch, m_Yaw, 0)));

    if (Input::GetMouseButton(2) && (mouseX != 0 || mouseY != 0)) {
        m_ControllerYaw = engine::Mathf::Repeat(m_ControllerYaw + mouseX * kDegreesPerAxisUnit, 360.0f);
        m_ControllerPitch = std::clamp(m_ControllerPitch - mouseY * kDegreesPerAxisUnit, -89.0f, 89.0f);
        m_Simulator.SetControllerRotation(engine::Quaternion::Euler(m_ControllerPitch, m_ControllerYaw, 0));
    }
    if (Input::GetKeyDown(KeyCode::Equals)) m_Simulator.PressBrightnessKey(true);
    if (Input::GetKeyDown(KeyCode::Minus)) m_Simulator.PressBrightnessKey(false);
}

void DesktopHeadControl::Attach(engine::Host& host, Simulator& simulator) {
    // The callback's copy keeps the control alive; the simulator is held by reference and must
    // outlive it.
    auto control = std::make_shared<DesktopHeadControl>(simulator);
    host.AddSystem("zvapi.desktop", engine::FramePhase::Input, [control] { control->Update(engine::Time::unscaledDeltaTime()); });
}

}  // namespace zvsim
