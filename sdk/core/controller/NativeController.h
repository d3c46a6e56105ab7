#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/math/Pose.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "sdk/core/controller/ControllerAvailableFeature.h"
#include "sdk/core/controller/ControllerButton.h"
#include "sdk/core/controller/ControllerConnectionState.h"
#include "sdk/core/controller/ControllerType.h"
#include "sdk/core/controller/HandednessType.h"

namespace dirudu {

// The controller module of the native glasses library: up to two controllers (the glasses' own
// or the phone acting as one), each read through a state snapshot refreshed by UpdateState.
// Poses, gyro, accel and mag cross into the engine frame (z reversed); touch positions come as
// they are (-1 … 1 per axis). A call that fails, or finds no module or state, answers the
// operation's default: false, 0, -1 for the battery, identity poses, zero vectors, an empty
// version, right-handed. Main thread only.
class NativeController {
public:
    // The state slots, one per controller index.
    static constexpr int kStateSlots = 2;

    NativeController() = default;
    NativeController(const NativeController&) = delete;
    NativeController& operator=(const NativeController&) = delete;

    // Creates and starts the module and a state for each controller there is now; false, logged,
    // when the module or a state cannot be created.
    bool Init();
    // The controllers the module reports, at most kStateSlots.
    int GetControllerCount() const;
    ControllerAvailableFeature GetAvailableFeatures(int index) const;
    ControllerType GetControllerType(int index) const;
    // Refreshes the index's snapshot, creating its state first for a controller that came after
    // Init; true when the snapshot was refreshed.
    bool UpdateState(int index);

    // The index's snapshot.
    ControllerConnectionState GetConnectionState(int index) const;
    int GetBatteryLevel(int index) const;
    bool IsCharging(int index) const;
    engine::Pose GetPose(int index) const;
    engine::Vector3 GetGyro(int index) const;
    engine::Vector3 GetAccel(int index) const;
    engine::Vector3 GetMag(int index) const;
    ControllerButton GetButtonState(int index) const;
    ControllerButton GetButtonUp(int index) const;
    ControllerButton GetButtonDown(int index) const;
    bool IsTouching(int index) const;
    bool GetTouchUp(int index) const;
    bool GetTouchDown(int index) const;
    engine::Vector2 GetTouch(int index) const;

    // The controller's version text.
    std::string GetVersion(int index) const;
    // A failure is logged through the native error check.
    HandednessType GetHandednessType() const;

    void Pause();
    void Resume();
    void Stop();
    void RecenterController(int index);
    void TriggerHapticVibrate(int index, std::int64_t nanoseconds, float frequency, float amplitude);
    // Hands the head pose to the module for 6DoF controllers; called with or without a module.
    void UpdateHeadPose(const engine::Pose& pose);
    void DestroyState(int index);
    // Stops and destroys the module; the library drops its states with it.
    void Destroy();

    std::uint64_t controllerHandle() const { return m_ControllerHandle; }

private:
    std::uint64_t StateHandle(int index) const;

    std::uint64_t m_ControllerHandle = 0;
    std::array<std::uint64_t, kStateSlots> m_StateHandles{};
};

}  // namespace dirudu
