/*
 * Folds the passport panel out and in, and sizes its list when it appears. A button click flips
 * m_IsViewShow and scales the panel; activating the panel runs PassportView::OnEnable, which asks
 * the mediator to set the list to the number of ridden routes. The mediator gets that number from
 * the data proxy and the list from the home page widget, both looked up on its first use.
 */
#include "apps/riding/panels/CyclePassportWidget.h"

#include <string>
#include <vector>

#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleDataProxy.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/HomePageWidget.h"
#include "apps/riding/behaviours/ButtonInteractive.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "foundation/logging/ZVLogger.h"
#include "tween/TransformTweens.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"

namespace dirudu {

namespace {

constexpr float kFoldedScale = 0.01f;

// Null without a facade or a registered mediator, so callers test the result.
std::shared_ptr<CyclePassportWidgetMediator> WidgetMediator() {
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    return facade ? facade->RetrieveMediator<CyclePassportWidgetMediator>(CyclePassportWidgetMediator::NAME) : nullptr;
}

}  // namespace

void CyclePassportWidget::Start() {
    const engine::Ref<CyclePassportWidget> self(this);
    if (m_CycleBtn) m_CycleBtn->ClickEvent = [self] {
        if (self) self.Get()->OnCycleBtnClick();
    };
    m_WidgetMediator = WidgetMediator();
}

void CyclePassportWidget::OnDestroy() {
    m_ViewTween.Kill();
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance()) manager->UnRegisterWidget(*this);
}

void CyclePassportWidget::OnCycleBtnClick() {
    engine::Ref<BicycleCommon> common = BicycleCommon::Instance();
    if (!common || common->CurrentProgressState() != ProgressState::HomePage || !m_PassportView) return;
    // Ends a fold still under way, so that two tweens never pull the same scale in opposite
    // directions.
    m_ViewTween.Kill();
    if (m_IsViewShow) {
        // The flag flips when the fold-in starts, not when it ends. A click 0.2 s into a 0.5 s
        // fold-in therefore counts as a fold-out.
        m_IsViewShow = false;
        if (m_CycleLine) m_CycleLine->SetActive(false);
        const engine::Ref<CyclePassportWidget> self(this);
        // The panel stays active while it shrinks and is hidden only on completion; hiding it here
        // would cut the animation off.
        m_ViewTween = tween::Scale(m_PassportView->transform(), kFoldedScale, m_ShowDuration).OnComplete([self] {
            // Folded out again meanwhile: it stays.
            if (self && !self.Get()->m_IsViewShow && self.Get()->m_PassportView) self.Get()->m_PassportView->SetActive(false);
        });
        return;
    }
    if (m_CycleLine) m_CycleLine->SetActive(true);
    m_IsViewShow = true;
    // The panel must be active for the growth to be seen. When a fold-in is interrupted it is
    // still active, so this call changes nothing and the list is not filled again.
    m_PassportView->SetActive(true);
    m_ViewTween = tween::Scale(m_PassportView->transform(), 1.0f, m_ShowDuration);
}

// The flag is set before the lookups, so they run on the first call only, whatever they find. The
// panels therefore have to be registered with the manager by then.
void CyclePassportWidgetMediator::Init() {
    if (b_Init) return;
    b_Init = true;
    if (std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance())
        m_BicycleDataProxy = facade->RetrieveProxy<BicycleDataProxy>(BicycleDataProxy::NAME);
    if (engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance()) {
        // The cast yields null for an absent panel or one of another type, leaving the reference
        // empty.
        m_CyclePassportWidget =
            engine::Ref<CyclePassportWidget>(dynamic_cast<CyclePassportWidget*>(manager->GetWidgetPanel(EActionType::CyclePassportWidget).Get()));
        m_HomePageWidget = engine::Ref<HomePageWidget>(dynamic_cast<HomePageWidget*>(manager->GetWidgetPanel(EActionType::HomPageWidget).Get()));
    }
}

void CyclePassportWidgetMediator::ShowCyclePassportView() {
    Init();
    if (!m_BicycleDataProxy || !m_BicycleDataProxy->HasTraceBicycleDataList() || !m_HomePageWidget) return;
    engine::Ref<ScrollViewOptimizationTool> list = m_HomePageWidget->CyclePassporScrollViewOptimization();
    if (!list) return;
    const std::vector<BicycleItemDataPtr>& ridden = m_BicycleDataProxy->TraceBicycleDataList();
    const int count = static_cast<int>(ridden.size());
    // Init is for the list's first filling; later ones go through ReInit, which takes the new
    // count.
    if (list->IsInited())
        list->ReInit(count);
    else
        list->Init(count);
    // An empty list or a null first entry is logged without an id.
    ZVLogger::Info("[bicycle] the passport lists " + std::to_string(count) + " ridden routes" +
                   (ridden.empty() || !ridden.front() ? std::string() : ", first " + ridden.front()->id));
}

void PassportView::OnEnable() {
    // A mediator not found stays null here, so the next activation looks for it again.
    if (!m_WidgetMediator) m_WidgetMediator = WidgetMediator();
    if (!m_WidgetMediator) {
        ZVLogger::Error("[bicycle] m_WidgetMediator==null");
        return;
    }
    m_WidgetMediator->ShowCyclePassportView();
}

}  // namespace dirudu
