/*
 * Keeps two lists of continent markers: those that have registered, and those whose continent has
 * routes, in catalogue order. Markers join the first list as they start, and SortContinentList
 * rebuilds the second from it, so a marker that registers later has no index until the next sort.
 * The index lookups read the sorted list and answer an empty reference outside its range.
 */
#include "apps/riding/routes/EarthContinentItemMediator.h"

#include <algorithm>

#include "apps/riding/BicycleDataProxy.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/routes/EarthContinentItem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "foundation/logging/ZVLogger.h"

namespace dirudu {

void EarthContinentItemMediator::AddContinentItem(const engine::Ref<EarthContinentItem>& item) {
    // A marker registered twice is kept once.
    if (!item || std::find(m_AllEarthContinentItems.begin(), m_AllEarthContinentItems.end(), item) != m_AllEarthContinentItems.end()) return;
    m_AllEarthContinentItems.push_back(item);
}

void EarthContinentItemMediator::SortContinentList(const BicycleDataProxy& proxy) {
    // Empty references must go first, because the loops below dereference each remaining marker
    // without a check.
    std::erase_if(m_AllEarthContinentItems, [](const engine::Ref<EarthContinentItem>& item) { return !item; });
    // All markers are hidden, then those with routes are shown again, so a continent that lost its
    // routes does not stay visible.
    for (const engine::Ref<EarthContinentItem>& item : m_AllEarthContinentItems) item->sceneObject()->SetActive(false);
    m_ValidSortContinentList.clear();
    std::string previous;
    bool first = true;
    for (const std::shared_ptr<BicycleItemData>& route : proxy.BicycleDataList()) {
        // Neighbouring routes of one continent count once: continents A, A, B give the list A, B.
        // This relies on the catalogue keeping a continent's routes together. The first flag lets
        // the opening route through even if its continent equals the still empty previous.
        if (!route || (!first && route->continent == previous)) continue;
        first = false;
        previous = route->continent;
        // The comparison is exact, including upper and lower case.
        const auto found = std::find_if(m_AllEarthContinentItems.begin(), m_AllEarthContinentItems.end(),
                                        [&](const engine::Ref<EarthContinentItem>& item) { return item->m_ContinentKey == route->continent; });
        if (found == m_AllEarthContinentItems.end()) {
            ZVLogger::Error("[bicycle] SortContinentList error continent:" + route->continent);
            continue;
        }
        m_ValidSortContinentList.push_back(*found);
        (*found)->sceneObject()->SetActive(true);
        (*found)->UpdateInfo();
    }
}

engine::Ref<engine::Transform> EarthContinentItemMediator::GetContinentPoint(int index) const {
    engine::Ref<EarthContinentItem> item = GetContinentItem(index);
    return item ? item->transform() : engine::Ref<engine::Transform>();
}

engine::Ref<EarthContinentItem> EarthContinentItemMediator::GetContinentItem(int index) const {
    // Callers pass -1 for no current continent, so a negative index is an ordinary case here and
    // not an error.
    if (index < 0 || index >= GetPathCount()) return {};
    return m_ValidSortContinentList[static_cast<std::size_t>(index)];
}

std::vector<std::shared_ptr<BicycleItemData>> EarthContinentItemMediator::GetAllBicycleDataByContinent(const std::string& continentKey) const {
    std::vector<std::shared_ptr<BicycleItemData>> routes;
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    std::shared_ptr<BicycleDataProxy> proxy = facade ? facade->RetrieveProxy<BicycleDataProxy>(BicycleDataProxy::NAME) : nullptr;
    // Without a catalogue the result is an empty list, the same as for a continent without routes.
    if (!proxy) return routes;
    for (const std::shared_ptr<BicycleItemData>& route : proxy->BicycleDataList())
        if (route && route->continent == continentKey) routes.push_back(route);
    return routes;
}

}  // namespace dirudu
