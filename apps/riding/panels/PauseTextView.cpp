/*
 * Sets the label's wording each time the hover action fires: Start hooks OnEnterAction to the
 * button's pop text, and OnEnterAction asks the RidingMediator whether the video plays.
 */
#include "apps/riding/panels/PauseTextView.h"

#include "apps/riding/BicycleFacade.h"
#include "apps/riding/behaviours/ButtonPopText.h"
#include "apps/riding/panels/RidingMediator.h"
#include "engine/ui/Text.h"
#include "ui/localization/Localization.h"

namespace dirudu {

void PauseTextView::Start() {
    if (!m_BtnPopText) m_BtnPopText = GetComponent<ButtonPopText>();
    if (!m_BtnPopText) return;
    const engine::Ref<PauseTextView> self(this);
    m_BtnPopText->EnterAction = [self] {
        if (self) self.Get()->OnEnterAction();
    };
}

void PauseTextView::OnEnterAction() {
    if (!m_TargetText) return;
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    std::shared_ptr<RidingMediator> riding = facade ? facade->RetrieveMediator<RidingMediator>(RidingMediator::NAME) : nullptr;
    // Without the facade or its mediator the label keeps the wording it had.
    if (!riding) return;
    m_TargetText->SetText(Localization::GetText(riding->IsPlaying() ? "bicycle_pause_title" : "bicycle_resume_title"));
}

}  // namespace dirudu
