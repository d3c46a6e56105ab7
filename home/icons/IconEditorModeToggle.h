#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The classic design's edit-mode toggle beside the home status bar: its exit button shows while
// the icons are in edit mode and ends it. In the common design it hides itself. Main thread.
class IconEditorModeToggle : public engine::Behaviour {
public:
    static constexpr const char* EXIT_SOUND = "Function_Home_appear.wav";
    static constexpr const char* TRIGGER_STATUS_BAR = "status_bar";
    // The status bar's holder of both designs' toggles, which the icon page view stands beside
    // the bar.
    static constexpr const char* HOLDER_NAME = "IconEditorModeToggles";

    engine::Ref<engine::Button> m_ExitModeBtn;

    void OnEditorModeChanged(bool isEditorMode);
    void OnEnterModeButtonClick();
    void OnExitModeButtonClick();
    // Bound to a status bar control: on enters edit mode (and says so to analytics), off leaves it.
    void OnToggleValueChanged(bool isOn);

    // What both designs' toggles do: enter; leave with the sound at the toggle; switch by a control.
    static void EnterEditorMode();
    static void ExitEditorMode(const engine::Vector3& soundPosition);
    static void ToggleEditorMode(bool isOn, const engine::Vector3& soundPosition);

    void Start() override;
    void OnDestroy() override;

private:
    engine::EventToken m_EditorModeToken = 0;
};

}  // namespace dirudu
