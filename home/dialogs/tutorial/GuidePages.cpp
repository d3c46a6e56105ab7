/*
 * Connects the tutorial's pages to the phone view, the analytics and the trigger manager. The
 * click page counts button clicks and sets the delay for the next step once enough have come,
 * while a timeout sends "Done" instead.
 */
#include "home/dialogs/tutorial/GuidePages.h"

#include "engine/core/SceneObject.h"
#include "engine/render/TextMesh.h"
#include "framework/analytics/AnalysisTools.h"
#include "framework/analytics/DataAnalysisManager.h"
#include "framework/analytics/DataAnalysisSystem.h"
#include "home/dialogs/tutorial/TutorialPhoneView.h"
#include "home/dialogs/tutorial/TutorialTriggerManager.h"
#include "home/dialogs/tutorial/guides/ClickOrTapToExplode.h"

namespace dirudu {

void ClickButtonGuidePage::OnEnable() { TutorialPhoneViewHelper::Instance().SetPhoneViewState(PhoneState::ClickPad); }

void ClickButtonGuidePage::Start() {
    // The handler can outlive the page, so it holds a reference that is tested on each click.
    engine::Ref<ClickButtonGuidePage> self(this);
    for (const engine::Ref<ClickOrTapToExplode>& button : m_Buttons) {
        if (!button) continue;
        button->OnItemClick = [self](ClickOrTapToExplode& item) {
            if (self) self->Item_OnClick(item);
        };
    }
    for (const engine::Ref<engine::SceneObject>& bubble : Bunbbles)
        if (bubble) bubble->SetActive(true);
}

void ClickButtonGuidePage::Item_OnClick(ClickOrTapToExplode&) {
    ++m_ClickCount;
    // Equality makes this happen once: with three buttons the third click passes and a fourth
    // doesn't. Clicks are counted, not distinct buttons.
    if (m_ClickCount != static_cast<int>(m_Buttons.size())) return;
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) analytics->LogEvent("vezaruvuzer_tutorial_select_complete");
    TutorialTriggerManager::Instance().SetNextDelay(NextDelay);
}

void ClickButtonGuidePage::TimeOutOpration() { TutorialTriggerManager::Instance().Tirgger("Done"); }

void ControllerTip::ReceiveParam(const std::map<std::string, std::string>& param) {
    const auto found = param.find("param");
    // The text stays as it is when the parameter is absent.
    if (found != param.end() && text) text->SetText(found->second);
}

void FOVGuidePage::OnEnable() {
    if (DataAnalysisSystem* analytics = DataAnalysisManager::System()) {
        // A local passed by address, valid only during the call below.
        const Bundle stamp = AnalysisTools::BuildTimeStampParam();
        analytics->LogStartEvent("vezaruvuzer_nosepad_complete", &stamp, true);
    }
}

}  // namespace dirudu
