/*
 * Brings the catalogue onto the home page once two independent conditions hold: the opening
 * animation has ended and the proxy's data is loaded. Execute checks the notification's body and
 * starts the ShowCatalogue routine, which polls each frame, lets things settle, and then works in
 * order: route list, continent markers, globe, title. The globe and the title both follow the
 * first route of the catalogue. The riding progress state is read after the wait, because a ride
 * may have begun in the meantime.
 */
#include "apps/riding/DataInitCompleteCommand.h"

#include <memory>

#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleDataProxy.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleModule.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/HomePageWidget.h"
#include "apps/riding/routes/EarthContinentItemMediator.h"
#include "apps/riding/routes/EarthRotation.h"
#include "apps/riding/routes/SelectPathWidget.h"
#include "engine/routine/Routine.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/routines/AsyncCoroutineRunner.h"
#include "mvc/Notification.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"

namespace dirudu {

namespace {

engine::Routine ShowCatalogue(std::weak_ptr<BicycleDataProxy> weak) {
    while (true) {
        std::shared_ptr<BicycleDataProxy> proxy = weak.lock();
        if (!proxy) co_return;
        if (BicycleModule::AnimationComplete && proxy->m_IsLoadedNetData) break;
        co_await engine::NextFrame{};
    }
    // The loop's strong reference ended with its scope, so nothing here keeps the proxy alive
    // during this wait; that is why it is locked again and its m_IsOpen checked afterwards.
    co_await engine::WaitForSeconds{DataInitCompleteCommand::kSettleSeconds};
    std::shared_ptr<BicycleDataProxy> proxy = weak.lock();
    if (!proxy || !proxy->m_IsOpen) co_return;
    // A shared ride taken up meanwhile keeps its screen: the list is not laid over it.
    if (engine::Ref<BicycleCommon> common = BicycleCommon::Instance(); common && common->CurrentProgressState() == ProgressState::Cycling)
        co_return;
    engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance();
    engine::Ref<IWidgetUI> panel = manager ? manager->GetWidgetPanel(EActionType::HomPageWidget) : engine::Ref<IWidgetUI>();
    // A missing manager or panel gives a null pointer, and dynamic_cast of null is null, so the
    // list step is then skipped and the later steps still run.
    if (auto* homePage = dynamic_cast<HomePageWidget*>(panel.Get())) {
        if (homePage->m_SelectScrollViewOptimiztion) {
            // The list gets its item count before the loading indicator is hidden: a catalogue of
            // 12 routes calls Init(12).
            homePage->m_SelectScrollViewOptimiztion->Init(static_cast<int>(proxy->m_BicycleDataList.size()));
            homePage->ShowCatalogue();
        } else {
            ZVLogger::Error("[bicycle] BicyCleUIManager.Instance.m_SelectScrollViewOptimiztion ==null!");
        }
    }
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    if (std::shared_ptr<EarthContinentItemMediator> markers =
            facade ? facade->RetrieveMediator<EarthContinentItemMediator>(EarthContinentItemMediator::NAME) : nullptr)
        markers->SortContinentList(*proxy);
    else
        ZVLogger::Error("[bicycle] EarthContinentItemMediator ==null! SortContinentList not execute!");
    // front() on an empty vector is undefined, so an empty catalogue ends here, with the list
    // initialised to 0 and the globe and title left as they were.
    if (proxy->m_BicycleDataList.empty()) co_return;
    if (std::shared_ptr<EarthRotationMediator> earth = facade ? facade->RetrieveMediator<EarthRotationMediator>(EarthRotationMediator::NAME) : nullptr)
        earth->RotateEarthByContinent(proxy->m_BicycleDataList.front()->continent);
    engine::Ref<IWidgetUI> titlePanel = manager ? manager->GetWidgetPanel(EActionType::SelectPathWidget) : engine::Ref<IWidgetUI>();
    if (auto* title = dynamic_cast<SelectPathWidget*>(titlePanel.Get()))
        title->ChangeContinentTitle(proxy->m_BicycleDataList.front()->continent);
    else
        ZVLogger::Error("[bicycle] EActionType.SelectPathWidget ==null!");
}

}  // namespace

void DataInitCompleteCommand::Execute(const mvc::Notification& notification) {
    const auto* proxy = notification.BodyAs<std::shared_ptr<BicycleDataProxy>>();
    // The pointer to the body is tested before it is dereferenced; a body that holds an empty
    // shared pointer is refused as well.
    if (proxy == nullptr || !*proxy) {
        ZVLogger::Error("[bicycle] DataInitCompleteCommand notification.Body ==null!");
        return;
    }
    ZVLogger::Info("[bicycle] DataInitComplete");
    AsyncCoroutineRunner::Run(ShowCatalogue(*proxy));
}

}  // namespace dirudu
