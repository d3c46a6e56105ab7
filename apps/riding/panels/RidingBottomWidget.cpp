/*
 * Shows the current route and lets the rider step the video's resolution. Open reads the current
 * ride, fills the panel and then asks the mediator for the resolution label, while Update moves
 * the progress slider from the media player found by that reading. The cover comes from the
 * texture cache, or from a load whose callback fills it in later. m_Cover ties these paths
 * together: it names the cover held, and it is empty while none is.
 */
#include "apps/riding/panels/RidingBottomWidget.h"

#include <string>

#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleItemData.h"
#include "apps/riding/BicycleUIManager.h"
#include "apps/riding/MediaPlayerItem.h"
#include "apps/riding/RidingDataProxy.h"
#include "apps/riding/behaviours/ButtonInteractive.h"
#include "apps/riding/panels/RidingMediator.h"
#include "apps/riding/routes/TerrainItem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/textures/TextureFactory.h"

namespace dirudu {

bool RidingBottomWidget::FindMediator() {
    // Once found the mediator is kept; until then each call tries again, so a facade that appears
    // late is still picked up.
    if (m_RidingMediator) return true;
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    m_RidingMediator = facade ? facade->RetrieveMediator<RidingMediator>(RidingMediator::NAME) : nullptr;
    return m_RidingMediator != nullptr;
}

void RidingBottomWidget::Start() {
    FindMediator();
    const engine::Ref<RidingBottomWidget> self(this);
    if (m_ResolutionUp) m_ResolutionUp->ClickEvent = [self] {
            if (self) self.Get()->RaiseResolution();
        };
    if (m_ResolutionDown) m_ResolutionDown->ClickEvent = [self] {
            if (self) self.Get()->DropResolution();
        };
}

void RidingBottomWidget::OnDestroy() {
    // Gives back the use of the cover that this panel still holds.
    if (!m_Cover.empty()) TextureFactory::Instance().ReleaseTexture(m_Cover);
    m_Cover.clear();
}

void RidingBottomWidget::Open() {
    // The texts and the cover are set before the panel opens.
    UpdateUI();
    TweenScaleWidget::Open();
    if (!FindMediator()) {
        ZVLogger::Error("[bicycle] RidingBottomWidget open m_RidingMediator ==null!");
        // The panel is open by now, but the label and the state of both buttons stay as they were.
        return;
    }
    m_RidingMediator->UpdateBottomWhenOpen();
    if (m_ResolutionText)
        if (const char* label = m_RidingMediator->GetCurrentPlayingResolution()) m_ResolutionText->SetText(label);
    if (!m_BicycleItemData) return;
    if (m_ResolutionDown) m_ResolutionDown->SetEnabled(m_BicycleItemData->CanDrop());
    if (m_ResolutionUp) m_ResolutionUp->SetEnabled(m_BicycleItemData->CanRaise());
}

void RidingBottomWidget::Close() {
    TweenScaleWidget::Close();
    // Closes the panel that UpdateBottomWhenOpen opened, if the manager knows one.
    if (const engine::Ref<BicycleUIManager> manager = BicycleUIManager::Instance())
        if (const engine::Ref<IWidgetUI> triangles = manager->KnownWidgetPanel(EActionType::TriangleWidget)) triangles->Close();
}

void RidingBottomWidget::UpdateUI() {
    // Without a current ride everything shown before stays.
    if (!ReadCurrentRide(m_MediaPlayer, m_BicycleItemData)) return;
    const std::string url = m_BicycleItemData->GetCoverImage();
    // The same address on reopening keeps the cover and its use; an empty address leaves the old
    // picture in place.
    if (!url.empty() && url != m_Cover) {
        TextureFactory& textures = TextureFactory::Instance();
        // The cover shown before gives its use back, so reopening holds one use at most.
        if (!m_Cover.empty()) textures.ReleaseTexture(m_Cover);
        // Must be empty before a load starts, since the callback below takes an already held cover
        // as a reason to do nothing.
        m_Cover.clear();
        if (const CustomTexturePtr cached = textures.GetTexture(url)) {
            if (m_PreviewRawImage) m_PreviewRawImage->SetTexture(cached->GetTexture(true));
            m_Cover = url;
        } else {
            const engine::Ref<RidingBottomWidget> self(this);
            textures.LoadTexture(url, [self](const std::string& loaded, const engine::Ref<engine::Texture2D>&) {
                // The load may end after the panel has gone or has taken another cover; the late
                // picture is then not shown.
                if (!self || !self->m_BicycleItemData || !self->m_Cover.empty()) return;
                const CustomTexturePtr entry = TextureFactory::Instance().GetTexture(loaded);
                if (!entry) return;
                if (self->m_PreviewRawImage) self->m_PreviewRawImage->SetTexture(entry->GetTexture(true));
                self.Get()->m_Cover = loaded;
            });
        }
    }
    if (m_VideoLenthText) m_VideoLenthText->SetText(m_BicycleItemData->DurationSplitMin().value_or(""));
    if (m_CityText) m_CityText->SetText(m_BicycleItemData->resourceConfigName);
    if (m_CountryText) m_CountryText->SetText(m_BicycleItemData->country);
    TerrainItem::ShowRow(m_TerrainItemArray, m_OnlyOneTerrainItem,
                         m_BicycleItemData->configTags.value_or(std::vector<std::string>()));
    if (m_ProgressSlider) m_ProgressSlider->SetValueWithoutNotify(0.0f);
}

void RidingBottomWidget::Update() {
    // A length of 0, as before the video is known, would divide by zero. At 30 of 120 seconds the
    // slider stands at 0.25.
    if (m_MediaPlayer && m_ProgressSlider && m_MediaPlayer->GetDurationSecond() > 0.0f)
        m_ProgressSlider->SetValueWithoutNotify(m_MediaPlayer->GetCurrentSecond() / m_MediaPlayer->GetDurationSecond());
}

void RidingBottomWidget::RaiseResolution() {
    if (!FindMediator()) return;
    bool max = false;
    // Without catalogue data the mediator returns an empty label and reports the end, so the text
    // is cleared and the raise button is switched off.
    const std::string label = m_RidingMediator->RaiseResolution(max, nullptr);
    if (m_ResolutionText) m_ResolutionText->SetText(label);
    if (max && m_ResolutionUp) m_ResolutionUp->SetEnabled(false);
    if (m_ResolutionDown) m_ResolutionDown->SetEnabled(true);
}

void RidingBottomWidget::DropResolution() {
    if (!FindMediator()) return;
    bool min = false;
    const std::string label = m_RidingMediator->DropResolution(min, nullptr);
    if (m_ResolutionText) m_ResolutionText->SetText(label);
    // The mirror of raising: at the lowest step this button goes off, while the raise button comes
    // back on.
    if (min && m_ResolutionDown) m_ResolutionDown->SetEnabled(false);
    if (m_ResolutionUp) m_ResolutionUp->SetEnabled(true);
}

}  // namespace dirudu
