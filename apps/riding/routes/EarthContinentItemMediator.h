#pragma once

#include <memory>
#include <string>
#include <vector>

#include "apps/riding/BicycleItemData.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "mvc/Mediator.h"

namespace dirudu {

class BicycleDataProxy;
class EarthContinentItem;

// The globe's continent markers ("EarthContinentItemMediator"): the markers of the continents that
// have routes, in the catalogue's continent order, so that index k means the same continent here,
// in the routes' continent index and on the globe.
class EarthContinentItemMediator : public mvc::Mediator {
public:
    static constexpr const char* NAME = "EarthContinentItemMediator";

    EarthContinentItemMediator() : mvc::Mediator(NAME) {}

    void AddContinentItem(const engine::Ref<EarthContinentItem>& item);
    void SortContinentList(const BicycleDataProxy& proxy);
    int GetPathCount() const { return static_cast<int>(m_ValidSortContinentList.size()); }
    engine::Ref<engine::Transform> GetContinentPoint(int index) const;
    engine::Ref<EarthContinentItem> GetContinentItem(int index) const;
    std::vector<std::shared_ptr<BicycleItemData>> GetAllBicycleDataByContinent(const std::string& continentKey) const;

private:
    std::vector<engine::Ref<EarthContinentItem>> m_AllEarthContinentItems;
    std::vector<engine::Ref<EarthContinentItem>> m_ValidSortContinentList;
};

}  // namespace dirudu
