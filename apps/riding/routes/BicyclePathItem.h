#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/events/EventInterfaces.h"
#include "tween/Tween.h"
#include "ui/views/recycling/IScrollViewItem.h"

namespace engine {
class Text;
}

namespace dirudu {

class BicycleItemData;

// A route's card in the route list: its title and where it lies. Under the laser it grows and
// comes forward; a click readies the ride of its route.
class BicyclePathItem : public IScrollViewItem,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerClickHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
public:
    float m_MagnificationScale = 1.1f;
    float m_MoveForward = -25.0f;
    float m_HoverDuration = 0.5f;

    engine::Ref<engine::Text> m_TitleText;
    engine::Ref<engine::Text> m_PlaceText;

    const std::string& Name() const override { return m_Name; }
    void SetName(const std::string& name) override { m_Name = name; }
    engine::Ref<engine::RectTransform> rectTransform() override;
    bool isShow() const override;
    int DataIndex() const override { return m_DataIndex; }
    void Recover() override;
    void Init(ScrollViewOptimizationTool& scrollView) override;
    void UpdateUI(const std::shared_ptr<BicycleItemData>& data, int index);
    // Called by the route list for the card it watches: once the card has passed `thresholdValue`
    // in the scroll's direction, its continent becomes the current one.
    void UpdateContinent(bool moveUp, float thresholdValue);

    const std::shared_ptr<BicycleItemData>& Data() const { return m_Data; }
    bool IsPointerEnter() const { return m_IsPointerEnter; }

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    // On the home page, a card with a route that did not end a drag readies the ride.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // Passed on to the list, which tells a press from a drag.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    std::string m_Name;
    int m_DataIndex = -1;
    std::shared_ptr<BicycleItemData> m_Data;
    ScrollViewOptimizationTool* m_ScrollView = nullptr;
    bool m_IsPointerEnter = false;
    tween::Tween m_ScaleTween;
    tween::Tween m_MoveTween;

    void TweenHover(float scale, float depth);
};

}  // namespace dirudu
