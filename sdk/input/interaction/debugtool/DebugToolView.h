#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "sdk/input/interaction/debugtool/DebugTool.h"

namespace dirudu {

// The debug tool's one-line text field "inputField" at (50, 50), 120 × 30 screen pixels, drawn
// with the immediate-mode UI; releasing Return while it has the focus runs the typed command.
// Main thread.
class DebugToolView : public engine::Behaviour {
public:
    static constexpr const char* FieldName = "inputField";

    const std::string& InputStr() const { return m_InputStr; }
    // Runs any text as a command.
    void DoWhatever(const std::string& text) { deubgTool.OprateDebugInfo(text); }

    void OnEnable() override;

private:
    void OnGUI();

    std::string m_InputStr;
    DebugTool deubgTool;
    bool m_Registered = false;
};

}  // namespace dirudu
