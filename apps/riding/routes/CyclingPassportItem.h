#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/EventInterfaces.h"
#include "tween/Tween.h"
#include "ui/views/recycling/IScrollViewItem.h"

namespace dirudu {

class BicycleItemData;
class CustomTexture;
class CyclingPassportMediator;
class TerrainItem;

// A ridden route's card in the passport: cover, country, name, length, terrain and how much of it
// was ridden. Under the laser it grows and comes forward; a click on the home page readies the
// route's ride. A recycled card keeps its cover until it is filled again.
class CyclingPassportItem : public IScrollViewItem,
                            public engine::IPointerEnterHandler,
                            public engine::IPointerExitHandler,
                            public engine::IPointerClickHandler,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler {
public:
    engine::Ref<engine::RawImage> m_PreviewImage;
    std::vector<engine::Ref<TerrainItem>> m_TerrainItems;
    engine::Ref<engine::Text> m_VedioLengthText, m_CountryText, m_NameText, m_ProgressText;
    engine::Ref<engine::Image> m_ProgressImage;
    // Shown above 0.999 ridden.
    engine::Ref<engine::Sprite> m_UnFinishedSprite;
    // Shown otherwise.
    engine::Ref<engine::Sprite> m_FinishedSprite;
    float m_MagnificationScale = 1.1f;
    float m_MoveForward = -25.0f;
    float m_HoverDuration = 0.5f;

    // "100%" above 0.999, else the percentage rounded to one decimal ("99.9%", "50%").
    static std::string ProgressText(float progress);

    const std::string& Name() const override { return m_Name; }
    void SetName(const std::string& name) override { m_Name = name; }
    engine::Ref<engine::RectTransform> rectTransform() override;
    bool isShow() const override;
    int DataIndex() const override { return m_DataIndex; }
    void Recover() override {}
    void Init(ScrollViewOptimizationTool& scrollView) override;
    // No route hides the card.
    void UpdateUI(const std::shared_ptr<BicycleItemData>& data, int index);
    // Applied only while the card still shows the route of `id`; the card holds one use of it.
    void SetPreviewTextureCallBack(const std::shared_ptr<CustomTexture>& customTexture, const std::string& id);
    const std::string& ItemDataId() const { return m_ItemDataId; }

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    void TweenHover(float scale, float depth);

    std::string m_Name;
    int m_DataIndex = -1;
    std::string m_ItemDataId;
    ScrollViewOptimizationTool* m_OptimizationScrollView = nullptr;
    std::shared_ptr<CyclingPassportMediator> m_ItemMediator;
    engine::Ref<engine::Texture2D> m_Cover;
    tween::Tween m_ScaleTween, m_MoveTween;
};

}  // namespace dirudu
