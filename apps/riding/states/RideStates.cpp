#include "apps/riding/states/RideStates.h"

#include <initializer_list>

#include "apps/riding/BicycleModule.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/HomePageWidget.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "foundation/timing/DelayActionManager.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"

namespace dirudu {

namespace {

constexpr const char* kHomePageTemplate = "BicyclePrefabs/HomePage";
constexpr int kFirstListCount = 10;

// The panels that make up the home page beside its route list.
constexpr EActionType kHomePanels[] = {EActionType::EarthWidget, EActionType::SelectPathWidget, EActionType::PreviewViewWidget,
                                       EActionType::CyclePassportWidget};

engine::Ref<IWidgetUI> Panel(EActionType type) {
    engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance();
    return manager ? manager->GetWidgetPanel(type) : engine::Ref<IWidgetUI>();
}

void ClosePanels(std::initializer_list<EActionType> types) {
    for (const EActionType type : types)
        if (engine::Ref<IWidgetUI> panel = Panel(type)) panel->Close();
}

engine::Ref<HomePageWidget> HomePage() {
    return engine::Ref<HomePageWidget>(dynamic_cast<HomePageWidget*>(Panel(EActionType::HomPageWidget).Get()));
}

}  // namespace

void NoneState::OnEnter(StateMachine& machine, IState* prevState, const std::vector<std::any>& param) {
    (void)machine;
    (void)prevState;
    (void)param;
    ClosePanels({EActionType::EarthWidget, EActionType::SelectPathWidget, EActionType::PreviewViewWidget,
                 EActionType::CyclePassportWidget, EActionType::PlayerVideoViewWidget, EActionType::RidingWidget});
}

void BicycleHomePage::OnEnter(StateMachine& machine, IState* prevState, const std::vector<std::any>& param) {
    (void)machine;
    (void)param;
    // The opening has just built the page.
    if (prevState == nullptr) return;
    if (engine::Ref<DelayActionManager> timers = DelayActionManager::Instance()) timers->AddDelayEvent(ShowHomePage, kDisplayDelay);
}

void BicycleHomePage::ShowHomePage() {
    engine::Ref<HomePageWidget> homePage = HomePage();
    if (!homePage) {
        engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance();
        if (!manager || !engine::Templates::Exists(kHomePageTemplate)) return;
        engine::Templates::Instantiate(kHomePageTemplate, manager->transform());
        homePage = HomePage();
        if (!homePage) return;
        if (homePage->m_SelectScrollViewOptimiztion && !homePage->m_SelectScrollViewOptimiztion->IsInited())
            homePage->m_SelectScrollViewOptimiztion->Init(kFirstListCount);
        AsyncCoroutineRunner::Run(BicycleModule::OpenAnimation());
        return;
    }
    for (const EActionType type : kHomePanels)
        if (engine::Ref<IWidgetUI> panel = Panel(type)) panel->Open();
}

void BicycleHomePage::OnLeave(IState* nextState, const std::vector<std::any>& param) {
    (void)nextState;
    (void)param;
    for (const EActionType type : kHomePanels)
        if (engine::Ref<IWidgetUI> panel = Panel(type)) panel->Close();
}

}  // namespace dirudu
