#include "apps/riding/routes/BicyclePathItem.h"

#include "apps/riding/BicycleAnalysis.h"
#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleItemData.h"
#include "apps/riding/routes/BicyclePathItemMediator.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tween/TransformTweens.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"

namespace dirudu {

engine::Ref<engine::RectTransform> BicyclePathItem::rectTransform() { return GetComponent<engine::RectTransform>(); }

bool BicyclePathItem::isShow() const { return sceneObject()->activeSelf(); }

void BicyclePathItem::Recover() { m_Data.reset(); }

void BicyclePathItem::Init(ScrollViewOptimizationTool& scrollView) { m_ScrollView = &scrollView; }

void BicyclePathItem::OnPointerEnter(engine::PointerEventData& eventData) {
    (void)eventData;
    m_IsPointerEnter = true;
    TweenHover(m_MagnificationScale, m_MoveForward);
}

void BicyclePathItem::OnPointerExit(engine::PointerEventData& eventData) {
    (void)eventData;
    m_IsPointerEnter = false;
    TweenHover(1.0f, 0.0f);
}

void BicyclePathItem::OnPointerDown(engine::PointerEventData& eventData) {
    if (m_ScrollView != nullptr) m_ScrollView->OnPointerDown(eventData);
}

void BicyclePathItem::OnPointerUp(engine::PointerEventData& eventData) {
    if (m_ScrollView != nullptr) m_ScrollView->OnPointerUp(eventData);
}

void BicyclePathItem::OnPointerClick(engine::PointerEventData& eventData) {
    (void)eventData;
    engine::Ref<BicycleCommon> common = BicycleCommon::Instance();
    if (!common || common->CurrentProgressState() != ProgressState::HomePage || !m_Data) return;
    if (m_ScrollView != nullptr && m_ScrollView->IsDrap()) return;
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    std::shared_ptr<BicyclePathItemMediator> mediator =
        facade ? facade->RetrieveMediator<BicyclePathItemMediator>(BicyclePathItemMediator::NAME) : nullptr;
    if (!mediator) return;
    const std::string id = m_Data->id;
    mediator->ReadyToRide(m_DataIndex);
    if (m_ScrollView != nullptr) m_ScrollView->StopSlide();
    BicycleAnalysis::ClickRoute(id);
}

void BicyclePathItem::TweenHover(float scale, float depth) {
    m_ScaleTween.Kill();
    m_MoveTween.Kill();
    m_ScaleTween = tween::Scale(transform(), scale, m_HoverDuration);
    m_MoveTween = tween::LocalMoveZ(transform(), depth, m_HoverDuration);
}

void BicyclePathItem::UpdateContinent(bool moveUp, float thresholdValue) {
    engine::Ref<engine::RectTransform> rect = rectTransform();
    if (!rect) return;
    const float y = rect->anchoredPosition().y;
    if (!((moveUp && thresholdValue < y) || (!moveUp && y < thresholdValue))) return;
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    if (std::shared_ptr<BicyclePathItemMediator> mediator =
            facade ? facade->RetrieveMediator<BicyclePathItemMediator>(BicyclePathItemMediator::NAME) : nullptr)
        mediator->ChangeCurrentContinent(m_DataIndex);
}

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
