#pragma once

namespace dirudu {

// Told when the phone's soft keyboard is shown or hidden, on the main thread.
class IInputKeyboardStateChangeListener {
public:
    virtual ~IInputKeyboardStateChangeListener() = default;
    virtual void OnInputKeyboardShow() = 0;
    virtual void OnInputKeyboardHide() = 0;
};

}  // namespace dirudu
