/*
 * Keeps one shared keyboard tip and forwards show and hide requests to it, logging a warning
 * instead while none is registered.
 */
#include "sdk/input/interaction/IInputKeyboardStateTip.h"

#include <utility>

#include "engine/app/Debug.h"

namespace dirudu {

namespace {
// The function-local static is built on first use, so Register does not depend on static
// initialisation order; registering nullptr brings the warnings back.
std::shared_ptr<IInputKeyboardStateTip>& Registered() {
    static std::shared_ptr<IInputKeyboardStateTip> s_Tip;
    return s_Tip;
}
}  // namespace

void InputKeyboardStateTips::Register(std::shared_ptr<IInputKeyboardStateTip> tip) { Registered() = std::move(tip); }

void InputKeyboardStateTips::Show() {
    if (const auto& tip = Registered())
        tip->Show();
    else
        engine::Debug::LogWarning("[NativeAppInput] No keyboard tip is registered; Show is ignored.");
}

void InputKeyboardStateTips::Hide() {
    if (const auto& tip = Registered())
        tip->Hide();
    else
        engine::Debug::LogWarning("[NativeAppInput] No keyboard tip is registered; Hide is ignored.");
}

}  // namespace dirudu
