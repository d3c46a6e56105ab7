/*
 * Shows one route with its ride progress as a card in a scrolling list. Init ties the card to its
 * list and mediator and must come before UpdateUI for covers to load, and before clicks can start
 * a ride. UpdateUI fills in the texts, terrain and progress and requests the cover, which is
 * accepted only while the card still shows the same route. Presses are passed on to the list,
 * whose drag state then decides whether a click counts.
 */
#include "apps/riding/routes/CyclingPassportItem.h"

#include <cmath>
#include <cstdio>

#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleItemData.h"
#include "apps/riding/routes/CyclingPassportMediator.h"
#include "apps/riding/routes/TerrainItem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/textures/TextureFactory.h"
#include "tween/TransformTweens.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"

namespace dirudu {

std::string CyclingPassportItem::ProgressText(float progress) {
    // Without this limit 0.9992 would round to 999 tenths and read "99.9%"; here it already counts
    // as done.
    if (progress > 0.999f) return "100%";
    // One decimal, halves to the even neighbour, and no ".0" on whole numbers.
    const double tenths = std::nearbyint(static_cast<double>(progress) * 1000.0) / 10.0;
    char text[32];
    // 0.4567 becomes 457 tenths and prints "45.7%", while 0.45 becomes 45 exactly and prints
    // "45%".
    if (tenths == std::floor(tenths))
        std::snprintf(text, sizeof text, "%.0f%%", tenths);
    else
        std::snprintf(text, sizeof text, "%.1f%%", tenths);
    return text;
}

engine::Ref<engine::RectTransform> CyclingPassportItem::rectTransform() { return GetComponent<engine::RectTransform>(); }

bool CyclingPassportItem::isShow() const { return sceneObject()->activeSelf(); }

void CyclingPassportItem::Init(ScrollViewOptimizationTool& scrollView) {
    // A plain pointer the card does not own; the pointer handlers use it, so the list has to
    // outlive them.
    m_OptimizationScrollView = &scrollView;
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    m_ItemMediator = facade ? facade->RetrieveMediator<CyclingPassportMediator>(CyclingPassportMediator::NAME) : nullptr;
    if (m_ItemMediator)
        m_ItemMediator->RegisterEventCallBack(scrollView);
    else
        ZVLogger::Info("[bicycle] m_ItemMediator==null");
}

void CyclingPassportItem::OnDestroy() {
    // Gives back the use of the cover held by this card, so the texture factory does not go on
    // counting it.
    if (m_Cover) TextureFactory::Instance().ReleaseTexture(m_Cover);
    m_Cover = {};
}

void CyclingPassportItem::UpdateUI(const std::shared_ptr<BicycleItemData>& data, int index) {
    // A card without a route is hidden, and its earlier index and id stay as they were.
    if (!data) {
        sceneObject()->SetActive(false);
        return;
    }
    sceneObject()->SetActive(true);
    m_DataIndex = index;
    // Set before the cover is requested, since SetPreviewTextureCallBack compares the arriving id
    // with it.
    m_ItemDataId = data->id;
    if (m_VedioLengthText) m_VedioLengthText->SetText(data->DurationSplitMin().value_or(""));
    if (m_CountryText) m_CountryText->SetText(data->country);
    if (m_NameText) m_NameText->SetText(data->resourceConfigName);
    if (m_PreviewImage && !data->GetCoverImage().empty() && m_ItemMediator) {
        // The cover may arrive after the card is gone, so the callback tests this reference first.
        const engine::Ref<CyclingPassportItem> self(this);
        m_ItemMediator->GetPreviewIcon(data, [self](const CustomTexturePtr& texture, const std::string& id) {
            if (self) self.Get()->SetPreviewTextureCallBack(texture, id);
        });
    }
    TerrainItem::ShowCard(m_TerrainItems, data->configTags.value_or(std::vector<std::string>()));
    // Uses the same 0.999 limit as ProgressText, so the sprite switches exactly when the text
    // becomes "100%". Change both together.
    if (m_ProgressImage) m_ProgressImage->SetSprite(data->progress > 0.999f ? m_UnFinishedSprite : m_FinishedSprite);
    if (m_ProgressText) m_ProgressText->SetText(ProgressText(data->progress));
}

void CyclingPassportItem::SetPreviewTextureCallBack(const std::shared_ptr<CustomTexture>& customTexture, const std::string& id) {
    // A card reused for another route ignores a cover requested for the earlier one.
    if (!customTexture || id != m_ItemDataId) return;
    // The use of the cover shown before goes back.
    if (m_Cover) TextureFactory::Instance().ReleaseTexture(m_Cover);
    // Takes a use of the texture, which is given back when the next cover replaces it or in
    // OnDestroy.
    m_Cover = customTexture->GetTexture(true);
    if (m_PreviewImage) m_PreviewImage->SetTexture(m_Cover);
}

void CyclingPassportItem::TweenHover(float scale, float depth) {
    // Stops the previous hover tweens, so that entering and leaving quickly does not set two
    // tweens against each other.
    m_ScaleTween.Kill();
    m_MoveTween.Kill();
    m_ScaleTween = tween::Scale(transform(), scale, m_HoverDuration);
    m_MoveTween = tween::LocalMoveZ(transform(), depth, m_HoverDuration);
}

void CyclingPassportItem::OnPointerEnter(engine::PointerEventData& eventData) {
    (void)eventData;
    TweenHover(m_MagnificationScale, m_MoveForward);
}

void CyclingPassportItem::OnPointerExit(engine::PointerEventData& eventData) {
    (void)eventData;
    TweenHover(1.0f, 0.0f);
}

void CyclingPassportItem::OnPointerDown(engine::PointerEventData& eventData) {
    // The pointer is null until Init has run, so earlier presses are dropped.
    if (m_OptimizationScrollView != nullptr) m_OptimizationScrollView->OnPointerDown(eventData);
}

void CyclingPassportItem::OnPointerUp(engine::PointerEventData& eventData) {
    if (m_OptimizationScrollView != nullptr) m_OptimizationScrollView->OnPointerUp(eventData);
}

void CyclingPassportItem::OnPointerClick(engine::PointerEventData& eventData) {
    (void)eventData;
    engine::Ref<BicycleCommon> common = BicycleCommon::Instance();
    if (!common || common->CurrentProgressState() != ProgressState::HomePage) return;
    // IsDrap turns down the click that ends a drag. Without a list or a mediator the click does
    // nothing.
    if (m_OptimizationScrollView == nullptr || m_OptimizationScrollView->IsDrap() || !m_ItemMediator) return;
    m_ItemMediator->ReadyToRide(m_DataIndex);
    // Stops the list if it is still gliding from an earlier swipe while the ride is being readied.
    m_OptimizationScrollView->StopSlide();
}

}  // namespace dirudu
