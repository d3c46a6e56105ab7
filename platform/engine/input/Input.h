#pragma once

#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/ui/events/KeyEvent.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

// A finger on the device's touch screen in this frame, in screen pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    Vector2 position = Vector2::zero;
    Vector2 deltaPosition = Vector2::zero;
    TouchPhase phase = TouchPhase::Began;
};

// Keyboard and mouse as the frame sees them. Events queued by the window (SDL) or a script take
// effect in the next frame's input step: a key or button that went down reads as down and held
// in that frame, one that went up reads as up; a press and release queued for one frame are seen
// over two frames, so no tap is lost. The axes "Mouse X" and "Mouse Y" are the frame's mouse
// movement (0.1 per pixel; y up) and "Mouse ScrollWheel" the wheel's (0.1 per notch). State
// belongs to the running host; without one everything reads as released. Main thread only,
// except the Queue functions.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();
    // Buttons 0 (left), 1 (right), 2 (middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // An unknown axis name reads 0 and is logged once.
    static float GetAxis(std::string_view axisName);
    // In screen pixels, origin bottom left.
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    // Takes the next key typed for the frame's text field (a character, Return or Backspace);
    // false when none is left. Typing nobody takes is dropped at the next frame.
    static bool PopKeyEvent(KeyEvent& event);
    // The device's accelerometer in units of g, in the device's axes; zero on a device without one.
    // The last reading holds until a new one comes.
    static Vector3 acceleration();
    // The fingers on the touch screen (the simulated phone's): a finger put down reads Began in
    // its first frame, then Moved or Stationary, and Ended in the frame after it is lifted.
    static int touchCount();
    // A copy of the finger at that index; a default touch for an index out of range.
    static Touch GetTouch(int index);

    // Feeding, thread-safe.
    static void QueueKey(KeyCode key, bool down);
    static void QueueMouseButton(int button, bool down);
    // Movement in pixels (y down, as windows report it) and, when known, the new position
    // (pixels from the top left).
    static void QueueMouseMotion(float dx, float dy);
    static void QueueMousePosition(float x, float y);
    static void QueueScroll(float notches);
    // Typed text in UTF-8, as the phone's keyboard or the window gives it: a line break presses
    // Return, '\b' Backspace.
    static void QueueText(std::string_view text);
    static void QueueAcceleration(Vector3 g);
    // A finger at (x, y) in screen pixels from the bottom left; down false lifts it.
    static void QueueTouch(int fingerId, bool down, float x, float y);
};

}  // namespace engine
