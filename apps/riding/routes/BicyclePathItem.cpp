#include "apps/riding/routes/BicyclePathItem.h"

#include "apps/riding/BicycleItemData.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace dirudu {

engine::Ref<engine::RectTransform> BicyclePathItem::rectTransform() { return GetComponent<engine::RectTransform>(); }

bool BicyclePathItem::isShow() const { return sceneObject()->activeSelf(); }

void BicyclePathItem::Recover() { m_Data.reset(); }

void BicyclePathItem::Init(ScrollViewOptimizationTool& scrollView) { m_ScrollView = &scrollView; }

void BicyclePathItem::UpdateUI(const std::shared_ptr<BicycleItemData>& data, int index) {
    m_Data = data;
    m_DataIndex = index;
    if (!data) return;
    if (m_TitleText) m_TitleText->SetText(data->resourceConfigName);
    if (m_PlaceText) {
        std::string place = data->city;
        if (!data->country.empty()) place += (place.empty() ? "" : ", ") + data->country;
        if (!data->duration.empty()) place += (place.empty() ? "" : "  ") + data->duration;
        m_PlaceText->SetText(place);
    }
}

}  // namespace dirudu
