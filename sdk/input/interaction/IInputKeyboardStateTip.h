#pragma once

#include <memory>

namespace dirudu {

// The tip shown while a phone application's keyboard is open; the windows layer builds it and
// registers it with InputKeyboardStateTips at start-up.
class IInputKeyboardStateTip {
public:
    virtual ~IInputKeyboardStateTip() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// Where the input finds the keyboard tip. Until one is registered, Show and Hide are logged and
// do nothing. Main thread.
class InputKeyboardStateTips {
public:
    static void Register(std::shared_ptr<IInputKeyboardStateTip> tip);
    static void Show();
    static void Hide();
};

}  // namespace dirudu
