#pragma once

#include <functional>

#include "engine/math/Vector2.h"

namespace dirudu {

// Buttons of the domain controller.
enum class ControllerButton { TRIGGER = 1, APP = 2, HOME = 4, GRIP = 8, TOUCHPAD_BUTTON = 16 };
// A change of a button in this frame.
enum class ButtonEdge { Down, Up };

// The controllers' input, as far as the framework and the UI kit use it: the domain hand's haptic
// pulse, its buttons (held, went down or up in this frame) and its touch-pad position. The
// controller layer registers its vibrator and readers at start-up; until then (no controller
// available) a pulse does nothing, no button is held or changes and the pad is untouched.
class ZVInput {
public:
    using Vibrator = std::function<void(float durationSeconds, float frequency, float amplitude)>;
    using ButtonReader = std::function<bool(ControllerButton button)>;
    using ButtonEdgeReader = std::function<bool(ControllerButton button, ButtonEdge edge)>;
    using TouchReader = std::function<engine::Vector2()>;

    // Replaces the registered button state; nullptr removes it.
    static void RegisterButtonReader(ButtonReader reader);
    // Whether the button is held on the domain controller; false without a controller.
    static bool GetButton(ControllerButton button);

    // Replaces the registered button changes; nullptr removes it.
    static void RegisterButtonEdgeReader(ButtonEdgeReader reader);
    // Whether the button went down (up) in this frame; false without a controller.
    static bool GetButtonDown(ControllerButton button);
    static bool GetButtonUp(ControllerButton button);

    // Replaces the registered touch-pad position; nullptr removes it.
    static void RegisterTouchReader(TouchReader reader);
    // The touch-pad position, each axis -1 to 1; (0, 0) when not touched or without a controller.
    static engine::Vector2 GetTouch();

    // Replaces the registered vibrator; nullptr removes it.
    static void RegisterHapticVibrator(Vibrator vibrator);
    // A haptic vibration of the domain hand's controller; nothing without a controller.
    static void TriggerHapticVibration(float durationSeconds, float frequency, float amplitude);
};

}  // namespace dirudu
