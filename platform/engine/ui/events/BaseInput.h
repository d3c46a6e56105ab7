#pragma once

#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/events/KeyEvent.h"

namespace engine {

// The pointer and keyboard an input module reads. This base reports no pointer, and the text
// typed through Input (the phone's keyboard, the window, a script); a test supplies a subclass
// and sets it as the module's input override.
class BaseInput : public UIBehaviour {
public:
    virtual bool mousePresent() const { return false; }
    virtual Vector2 mousePosition() const { return Vector2(); }
    virtual Vector2 mouseScrollDelta() const { return Vector2(); }
    // Button 0 left, 1 right, 2 middle; down and up are true in the frame of the change.
    virtual bool GetMouseButtonDown(int /*button*/) const { return false; }
    virtual bool GetMouseButtonUp(int /*button*/) const { return false; }
    virtual bool GetMouseButton(int /*button*/) const { return false; }
    // Takes the next key press typed since the last call; false when there is none.
    virtual bool PopKeyEvent(KeyEvent& event) { return Input::PopKeyEvent(event); }
};

} // namespace engine
