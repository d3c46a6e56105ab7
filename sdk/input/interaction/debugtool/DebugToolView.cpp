/*
 * Registers one immediate-mode handler, which redraws the field and passes its text to the command
 * tool.
 */
#include "sdk/input/interaction/debugtool/DebugToolView.h"

#include "engine/imgui/GUI.h"
#include "engine/math/Rect.h"

namespace dirudu {

void DebugToolView::OnEnable() {
    // Enabling again must not add a second handler, or one Return could run the command twice.
    if (m_Registered) return;
    m_Registered = true;
    engine::GUI::AddHandler(engine::Ref<engine::Behaviour>(this), [this] { OnGUI(); });
}

void DebugToolView::OnGUI() {
    engine::GUI::SetNextControlName(FieldName);
    m_InputStr = engine::GUI::TextField(engine::Rect(50, 50, 120, 30), m_InputStr);
    if (engine::GUI::GetNameOfFocusedControl() == FieldName && engine::GUI::IsReturnKeyUp())
        deubgTool.OprateDebugInfo(m_InputStr);
}

}  // namespace dirudu
