#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/events/EventInterfaces.h"
#include "tween/Tween.h"
#include "ui/views/recycling/IScrollViewItem.h"

namespace dirudu {

class BicycleItemData;
class CustomTexture;
class TerrainItem;
class VideoViewItem;

// A route's card in the route list: its cover, title, where it lies and its terrain. Under the
// laser it grows and comes forward, and after a second of rest on the home page a preview of its
// route plays beside it; a press cancels the wait. A click readies the ride of its route.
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

    float m_ShowVideoDistance = 2.5f;
    float m_DelayTime = 1.0f;

    engine::Ref<engine::Text> m_TitleText;
    engine::Ref<engine::Text> m_PlaceText;
    engine::Ref<engine::RawImage> m_PreviewImage;
    engine::Ref<engine::Texture> m_DefaultBgTexture;
    std::vector<engine::Ref<TerrainItem>> m_TerrainItems;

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

    // Applied only while the card still shows the route of `id`.
    void SetPreviewTextureCallBack(const std::shared_ptr<CustomTexture>& customTexture, const std::string& id);
    void StopDelayShowPreviewView();
    void AsyncShowPreviewView();
    // The preview went: it is no longer lent to this card.
    void FadeInComplete();

    const std::shared_ptr<BicycleItemData>& Data() const { return m_Data; }
    const std::string& ItemDataId() const { return m_ItemDataId; }
    bool IsPointerEnter() const { return m_IsPointerEnter; }
    const engine::Ref<VideoViewItem>& VideoView() const { return m_VideoView; }
    bool IsPreviewPending() const { return m_EventId != -1; }

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    // On the home page, a card with a route that did not end a drag readies the ride.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // Passed on to the list, which tells a press from a drag.
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ReleaseCover();
    engine::Vector3 PreviewPosition() const;

    std::string m_Name;
    std::string m_ItemDataId;
    engine::Ref<engine::Texture> m_Cover;
    engine::Ref<VideoViewItem> m_VideoView;
    bool m_IsPointDown = false;
    int m_EventId = -1;
    int m_DataIndex = -1;
    std::shared_ptr<BicycleItemData> m_Data;
    ScrollViewOptimizationTool* m_ScrollView = nullptr;
    bool m_IsPointerEnter = false;
    tween::Tween m_ScaleTween;
    tween::Tween m_MoveTween;

    void TweenHover(float scale, float depth);
};

}  // namespace dirudu
