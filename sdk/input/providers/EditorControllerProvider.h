#pragma once

#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "sdk/input/providers/ControllerProviderBase.h"

namespace dirudu {

// An emulated single controller for runs without glasses: rotation, touch pad and one button at a
// time are set by code through the static setters, which all instances share. With
// ZVInput::EmulateVirtualDisplayInEditor the phone's parser makes its buttons, as for a phone.
// HOME held longer than 2 s recentres, and again every 2 s while it stays held. Main thread.
class EditorControllerProvider : public ControllerProviderBase {
public:
    static constexpr float RecenterHoldSeconds = 2.0f;

    explicit EditorControllerProvider(ControllerStates& states);

    int ControllerCount() const override { return 1; }
    void OnPause() override {}
    void OnResume() override {}
    void Update() override;
    void OnDestroy() override {}
    void Recenter() override { needRecenter = true; }

    static void SetControllerTouchPoint(float x, float y);
    static void SetControllerIsTouching(bool touching);
    // TRIGGER, APP or HOME pressed (1) or released (0), the other two released; other buttons
    // are ignored.
    static void SetControllerButtonState(ControllerButton button, int state);
    // Rotations are taken relative to the one at the last recentre.
    static void SetControllerRotation(const engine::Quaternion& q);
    // The shared inputs as at start.
    static void ResetInputs();

private:
    struct Inputs {
        engine::Vector2 touchPos;
        bool isTouching = false;
        // Trigger, app, home: 1 pressed, 0 released.
        std::array<int, 3> buttonState{};
        engine::Quaternion rotation = engine::Quaternion::identity;
        engine::Quaternion originRotation = engine::Quaternion::identity;
        engine::Quaternion resetRotation = engine::Quaternion::identity;
    };
    static Inputs& Shared();

    bool needRecenter = false;
    float timeLast = 0;
};

}  // namespace dirudu
