/*
 * Switches the icons' edit mode from the status bar through static helpers that the common
 * design's toggle calls too. The mode itself is held behind IconGroupMediator: a click only sets
 * it there, and the exit button follows through the subscription made in Start. OnDestroy takes
 * that subscription back.
 */
#include "home/icons/IconEditorModeToggle.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/controls/Button.h"
#include "framework/analytics/AnalysisEventConstant.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/settings/AppSettings.h"
#include "home/icons/IconGroupMediator.h"
#include "ui/audio/SEManager.h"

namespace dirudu {

void IconEditorModeToggle::EnterEditorMode() { IconGroupMediator::SetIconEditorMode(true); }

void IconEditorModeToggle::ExitEditorMode(const engine::Vector3& soundPosition) {
    if (engine::Ref<SEManager> sounds = SEManager::Instance()) sounds->PlayAtPoint(EXIT_SOUND, soundPosition, 1.0f);
    IconGroupMediator::SetIconEditorMode(false);
}

// Only a switch to on through here is logged; EnterEditorMode sets the mode without an analytics
// event.
void IconEditorModeToggle::ToggleEditorMode(bool isOn, const engine::Vector3& soundPosition) {
    if (!isOn) {
        ExitEditorMode(soundPosition);
        return;
    }
    IconGroupMediator::SetIconEditorMode(true);
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System())
        analytics->LogEvent(AnalysisEventConstant::VEZARUVUZER_EDIT_MODE, "trigger", std::string(TRIGGER_STATUS_BAR));
}

void IconEditorModeToggle::Start() {
    // Leaving before the subscription keeps the token at 0, so OnDestroy has nothing to undo in
    // the common design.
    if (AppSettings::UseCommonDesign()) {
        sceneObject()->SetActive(false);
        return;
    }
    engine::Ref<IconEditorModeToggle> self(this);
    if (m_ExitModeBtn)
        m_ExitModeBtn->onClick().AddListener([self] {
            if (self) self->OnExitModeButtonClick();
        });
    // The button is hidden by hand first; the subscription takes over for later changes.
    OnEditorModeChanged(false);
    m_EditorModeToken = IconGroupMediator::OnEditorModeChanged().Subscribe([self](bool isEditorMode) {
        if (self) self->OnEditorModeChanged(isEditorMode);
    });
}

void IconEditorModeToggle::OnDestroy() {
    if (m_EditorModeToken != 0) IconGroupMediator::OnEditorModeChanged().Unsubscribe(m_EditorModeToken);
    m_EditorModeToken = 0;
}

void IconEditorModeToggle::OnEditorModeChanged(bool isEditorMode) {
    if (m_ExitModeBtn) m_ExitModeBtn->sceneObject()->SetActive(isEditorMode);
}

void IconEditorModeToggle::OnEnterModeButtonClick() { EnterEditorMode(); }

// The sound comes from the toggle's own position, not from the button's.
void IconEditorModeToggle::OnExitModeButtonClick() { ExitEditorMode(transform()->position()); }

void IconEditorModeToggle::OnToggleValueChanged(bool isOn) { ToggleEditorMode(isOn, transform()->position()); }

}  // namespace dirudu
