#pragma once

#include "engine/core/Ref.h"
#include "sdk/input/interaction/IInputKeyboardStateTip.h"

namespace dirudu {

class InputKeyboardStateTip;

// The keyboard tip the input layer shows and hides: the panel is made once from the template
// "InputKeyboardStateTipPanel" on first use (again when a new run destroyed it) and kept across scene
// loads, before the head when the input has one. Main thread.
class InputKeyboardStateTipPanel : public IInputKeyboardStateTip {
public:
    static constexpr const char* TEMPLATE = "InputKeyboardStateTipPanel";

    // The template: a world-space panel with a line of text under its root, and the tip component.
    static void RegisterTemplates();

    void Show() override;
    void Hide() override;
    // The panel's component, made when there is none; nothing without a running host.
    engine::Ref<InputKeyboardStateTip> Tip();

private:
    engine::Ref<InputKeyboardStateTip> m_Tip;
};

}  // namespace dirudu
