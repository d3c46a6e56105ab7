/*
 * Keeps the globe, the route list and the title on the same continent through two commands working
 * in opposite directions. One starts from a continent index and moves the list, the other starts
 * from a route index and turns the globe. Both store the continent in the shared proxy before
 * touching the panels, and neither sends a notification itself, so they do not trigger each other
 * directly.
 */
#include "apps/riding/routes/ContinentCommands.h"

#include <memory>
#include <string>

#include "apps/riding/BicycleDataProxy.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/HomePageWidget.h"
#include "apps/riding/routes/EarthRotation.h"
#include "apps/riding/routes/SelectPathWidget.h"
#include "foundation/logging/ZVLogger.h"
#include "mvc/Notification.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"

namespace dirudu {

namespace {

std::shared_ptr<BicycleDataProxy> DataProxy() {
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    return facade ? facade->RetrieveProxy<BicycleDataProxy>(BicycleDataProxy::NAME) : nullptr;
}

template <class Panel>
engine::Ref<Panel> PanelOf(EActionType type) {
    engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance();
    engine::Ref<IWidgetUI> panel = manager ? manager->GetWidgetPanel(type) : engine::Ref<IWidgetUI>();
    // The cast gives null for a panel of another type as well as for a missing one, so a single
    // test by the caller covers both.
    return engine::Ref<Panel>(dynamic_cast<Panel*>(panel.Get()));
}

}  // namespace

void ShowContinentPathCommand::Execute(const mvc::Notification& notification) {
    // BodyAs gives a pointer, which is tested before use since the body may not hold an int.
    const int* index = notification.BodyAs<int>();
    if (index == nullptr) return;
    std::shared_ptr<BicycleDataProxy> proxy = DataProxy();
    if (!proxy) {
        ZVLogger::Error("[bicycle] BicycleDataProxy==null");
        return;
    }
    proxy->m_CurrentContinentIndex = *index;
    const int itemIndex = proxy->GetFirstPathIndex(*index);
    if (itemIndex == -1) ZVLogger::Error("[bicycle] 数据中的洲和地球上的洲数量可能不一致!");
    // The list is optional here: without the home page or its scroll view, the title is still
    // updated.
    if (engine::Ref<HomePageWidget> homePage = PanelOf<HomePageWidget>(EActionType::HomPageWidget))
        if (homePage->m_SelectScrollViewOptimiztion) homePage->m_SelectScrollViewOptimiztion->MoveAppointPos(itemIndex);
    engine::Ref<SelectPathWidget> title = PanelOf<SelectPathWidget>(EActionType::SelectPathWidget);
    if (!title) {
        ZVLogger::Error("[bicycle] SelectPathWidget ==null!");
        return;
    }
    // The title takes the name from the route found, so it stays unchanged when the index leads to
    // no route.
    if (BicycleItemDataPtr route = proxy->GetBicycleItemData(itemIndex)) {
        title->ChangeContinentTitle(route->continent);
        ZVLogger::Info("[bicycle] the list shows the continent " + route->continent);
    }
}

void RotateEarthCommand::Execute(const mvc::Notification& notification) {
    const int* index = notification.BodyAs<int>();
    if (index == nullptr) {
        ZVLogger::Error("[bicycle] RotateEarthCommand body==null!");
        return;
    }
    std::shared_ptr<BicycleDataProxy> proxy = DataProxy();
    BicycleItemDataPtr route = proxy ? proxy->GetBicycleItemData(*index) : nullptr;
    // This test also covers a missing proxy, because route is then null; the use of proxy below
    // depends on it.
    if (!route) {
        ZVLogger::Error("[bicycle] RotateEarthCommand ==>bicycleItemData==null!");
        return;
    }
    // The proxy stores the continent by index, while the globe and the title are given its name.
    proxy->m_CurrentContinentIndex = route->indexContinent;
    // A missing globe mediator only skips the turning, and the title still changes.
    if (std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance())
        if (std::shared_ptr<EarthRotationMediator> earth = facade->RetrieveMediator<EarthRotationMediator>(EarthRotationMediator::NAME))
            earth->RotateEarthByContinent(route->continent);
    engine::Ref<SelectPathWidget> title = PanelOf<SelectPathWidget>(EActionType::SelectPathWidget);
    if (!title) {
        ZVLogger::Error("[bicycle] EActionType.SelectPathWidget ==null!");
        return;
    }
    title->ChangeContinentTitle(route->continent);
}

}  // namespace dirudu
