/*
 * Turns the panel's clicks into requests on the event bus and analytics records; it does not move
 * the tutorial itself. Start shows either the next or the finish button according to m_IsFinish
 * and hooks up all four buttons. Next and finish raise the same skip event, back and close each
 * have their own. The next and back paths first cancel the manager's pending tween, then dispatch.
 */
#include "home/dialogs/tutorial/TutorialView.h"

#include <functional>
#include <string>

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "framework/analytics/AnalysisTools.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "framework/events/EventCenter.h"
#include "framework/settings/Constant.h"
#include "home/dialogs/tutorial/TutoriaDotViewer.h"
#include "home/dialogs/tutorial/TutorialTriggerManager.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {
namespace {

// With no event bus the request is dropped silently.
void Raise(const char* eventName) {
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) bus->DispatchEvent(eventName);
}

// Closes a timed analytics event: startName is the event that opened the span, and the time stamp
// parameters are built at the moment of the call.
void LogEnd(const std::string& name, const std::string& startName) {
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) {
        Bundle stamp = AnalysisTools::BuildTimeStampParam();
        analytics->LogEndEvent(name, startName, &stamp);
    }
}

// The object's UI button, or else its pointable item, calls `action` on a click.
void OnClick(const engine::Ref<engine::SceneObject>& object, const engine::Ref<TutorialView>& view,
             void (TutorialView::*action)()) {
    if (!object) return;
    // The handler holds a reference to the view and tests it at click time, so a click that
    // arrives after the view is gone does nothing.
    const auto call = [view, action] {
        if (view) (view.Get()->*action)();
    };
    if (engine::Ref<engine::Button> button = object->GetComponent<engine::Button>()) button->onClick().AddListener(call);
    else if (engine::Ref<ARInteractiveItem> item = object->GetComponent<ARInteractiveItem>()) item->OnClick.Subscribe(call);
}

// Without this, the pending move could still fire after the click's own request and carry the
// tutorial one step too far.
void DropNextTween() {
    TutorialTriggerManager& manager = TutorialTriggerManager::Instance();
    if (manager.NextTween.IsActive()) manager.NextTween.Pause();
    manager.KillNextTween();
}

}  // namespace

// m_IsFinish is read once here, so it has to be set before Start; a later change does not swap the
// buttons.
void TutorialView::Start() {
    if (m_StepDownButton) m_StepDownButton->SetActive(!m_IsFinish);
    if (m_StepFinishBtn) m_StepFinishBtn->SetActive(m_IsFinish);
    engine::Ref<TutorialView> self(this);
    OnClick(m_CloseButton, self, &TutorialView::OnCloseClick);
    OnClick(m_StepDownButton, self, &TutorialView::OnStepDownClick);
    OnClick(m_StepUpButton, self, &TutorialView::OnStepUpClick);
    OnClick(m_StepFinishBtn, self, &TutorialView::OnFinishClick);
}

void TutorialView::UpdateStepInfo(int node, int step) {
    if (tips) tips->SetText("Tutorial Step:" + std::to_string(node) + "/" + std::to_string(step));
    engine::Debug::Log("[TutorialView] node:" + std::to_string(node) + " step:" + std::to_string(step));
}

void TutorialView::OnCloseClick() {
    LogEnd("vezaruvuzer_tutorial_exit", "vezaruvuzer_tutorial_open");
    Raise(Constant::Event_Tutorial_Close);
}

void TutorialView::OnFinishClick() {
    LogEnd("vezaruvuzer_nosepad_complete", "vezaruvuzer_nosepad_complete");
    LogEnd("vezaruvuzer_tutorial_finish", "vezaruvuzer_tutorial_open");
    // The same event as the next button raises, so listeners cannot tell the two apart; only the
    // analytics differ.
    Raise(Constant::Event_Tutorial_Skip);
}

void TutorialView::OnStepDownClick() {
    DropNextTween();
    // Checked before the event is dispatched, since its listeners may change the index; the click
    // is logged for the page it was made on.
    if (TutoriaDotViewer::Instance().CurrentIndex == 2)
        if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent("vezaruvuzer_tutorial_move_click_next");
    Raise(Constant::Event_Tutorial_Skip);
}

void TutorialView::OnStepUpClick() {
    DropNextTween();
    Raise(Constant::Event_Tutorial_Back);
}

}  // namespace dirudu
