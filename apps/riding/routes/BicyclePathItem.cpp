/*
 * Drives one reusable card of the route list: UpdateUI binds a route to it and Recover unbinds it.
 * Pointer events start the hover tweens and a delayed video preview, whose view is borrowed from
 * VideoViewItemMediator and dropped again once it has faded out. Covers arrive through a callback,
 * possibly after the card has moved on to another route, so m_ItemDataId decides whether one is
 * still wanted. Work that finishes later holds a Ref to the card and tests it before use.
 */
#include "apps/riding/routes/BicyclePathItem.h"

#include "apps/riding/BicycleAnalysis.h"
#include "apps/riding/BicycleCommon.h"
#include "apps/riding/BicycleFacade.h"
#include "apps/riding/BicycleItemData.h"
#include "apps/riding/routes/BicyclePathItemMediator.h"
#include "apps/riding/routes/TerrainItem.h"
#include "apps/riding/routes/VideoViewItem.h"
#include "apps/riding/routes/VideoViewItemMediator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/textures/TextureFactory.h"
#include "foundation/timing/DelayActionManager.h"
#include "tween/TransformTweens.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"

namespace dirudu {

namespace {

bool OnHomePage() {
    engine::Ref<BicycleCommon> common = BicycleCommon::Instance();
    return common && common->CurrentProgressState() == ProgressState::HomePage;
}

// Gives null when there is no facade, so callers test the result each time they look a mediator
// up.
template <class T>
std::shared_ptr<T> FacadeMediator(const char* name) {
    std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance();
    return facade ? facade->RetrieveMediator<T>(name) : nullptr;
}

}  // namespace

engine::Ref<engine::RectTransform> BicyclePathItem::rectTransform() { return GetComponent<engine::RectTransform>(); }

bool BicyclePathItem::isShow() const { return sceneObject()->activeSelf(); }

void BicyclePathItem::Awake() {
    // Remembers the image's initial texture, unless one was already assigned, so that ReleaseCover
    // can put it back.
    if (!m_DefaultBgTexture && m_PreviewImage) m_DefaultBgTexture = m_PreviewImage->texture();
}

void BicyclePathItem::OnDisable() {
    // The page closed under the laser sends no exit: the card is at rest when shown again.
    if (!m_IsPointerEnter && !m_IsPointDown) return;
    m_IsPointerEnter = false;
    m_IsPointDown = false;
    StopDelayShowPreviewView();
    // The tweens end before the reset below, otherwise they could go on moving the card away from
    // its rest pose.
    m_ScaleTween.Kill();
    m_MoveTween.Kill();
    transform()->SetLocalScale(engine::Vector3::one);
    engine::Vector3 position = transform()->localPosition();
    position.z = 0.0f;
    transform()->SetLocalPosition(position);
}

void BicyclePathItem::OnDestroy() {
    StopDelayShowPreviewView();
    ReleaseCover();
}

// Gives back the use of the cover that SetPreviewTextureCallBack took and shows the default
// texture. Without a cover it does nothing, so calling it twice in a row releases only once.
void BicyclePathItem::ReleaseCover() {
    if (!m_Cover) return;
    if (engine::Ref<engine::Texture2D> cover = m_Cover.As<engine::Texture2D>()) TextureFactory::Instance().ReleaseTexture(cover);
    m_Cover = {};
    if (m_PreviewImage) m_PreviewImage->SetTexture(m_DefaultBgTexture);
}

// Clearing the id and the data also makes SetPreviewTextureCallBack turn down a cover that arrives
// after the card was recycled.
void BicyclePathItem::Recover() {
    ReleaseCover();
    m_Data.reset();
    m_ItemDataId.clear();
}

void BicyclePathItem::Init(ScrollViewOptimizationTool& scrollView) {
    // Kept as a plain pointer that the card does not own, so the list has to outlive the card's
    // pointer events.
    m_ScrollView = &scrollView;
    if (!FacadeMediator<BicyclePathItemMediator>(BicyclePathItemMediator::NAME)) ZVLogger::Info("[bicycle] m_ItemMediator==null");
}

void BicyclePathItem::StopDelayShowPreviewView() {
    // -1 means that no wait is pending, which IsPreviewPending relies on too.
    if (m_EventId == -1) return;
    if (engine::Ref<DelayActionManager> timers = DelayActionManager::Instance()) timers->RemoveDelayEvent(m_EventId);
    m_EventId = -1;
}

engine::Vector3 BicyclePathItem::PreviewPosition() const {
    // A world-space point, m_ShowVideoDistance away from the card against its own right axis, so
    // it follows the card's rotation.
    return transform()->position() - transform()->right() * m_ShowVideoDistance;
}

void BicyclePathItem::OnPointerEnter(engine::PointerEventData& eventData) {
    (void)eventData;
    m_IsPointerEnter = true;
    // With no view, or one that has gone idle, nothing is playing for this card and the full wait
    // starts again.
    if (!m_VideoView || m_VideoView->IsIdle()) {
        // Drops an earlier wait first, since m_EventId can track only one.
        StopDelayShowPreviewView();
        if (engine::Ref<DelayActionManager> timers = DelayActionManager::Instance()) {
            // The card may be destroyed during the delay, so the callback tests this reference
            // before using it.
            const engine::Ref<BicyclePathItem> self(this);
            m_EventId = timers->AddDelayEvent(
                [self] {
                    if (self) self.Get()->AsyncShowPreviewView();
                },
                m_DelayTime);
        }
    } else if (m_Data) {
        // Back over the card while its preview fades out: it comes back at once.
        m_VideoView->FadeIn(PreviewPosition(), 0.0f, m_Data->GetResolutionsUrl(ResolutionType::Res480P, false, false).value_or(""));
        ZVLogger::Info("[bicycle]  立即fadeIn" + sceneObject()->name());
    }
    TweenHover(m_MagnificationScale, m_MoveForward);
}

void BicyclePathItem::AsyncShowPreviewView() {
    // The event has fired, so its id is forgotten before any early return; otherwise the card
    // would still count as having a preview pending.
    m_EventId = -1;
    // The page or the pointer may have changed during the wait, so both are checked again here.
    if (!OnHomePage() || !m_IsPointerEnter) return;
    std::shared_ptr<VideoViewItemMediator> views = FacadeMediator<VideoViewItemMediator>(VideoViewItemMediator::NAME);
    m_VideoView = views ? views->GetIdleVideoView(*this) : engine::Ref<VideoViewItem>();
    if (!m_VideoView) {
        ZVLogger::Error("[bicycle] AsyncShowPreviewView don't find idle videoView!");
        return;
    }
    std::shared_ptr<BicyclePathItemMediator> mediator = FacadeMediator<BicyclePathItemMediator>(BicyclePathItemMediator::NAME);
    const std::string url = mediator ? mediator->GetBicycleItemDataLowViewUrl(m_DataIndex) : std::string();
    if (!url.empty()) m_VideoView->FadeIn(PreviewPosition(), 0.0f, url);
    if (m_Data)
        BicycleAnalysis::PreviewRoute(m_Data->id);
    else
        ZVLogger::Error("[bicycle] 上报预览视频错误 BicycleAnalysis.PreviewRoute");
}

// Serves as the completion callback of FadeOut, despite its name.
void BicyclePathItem::FadeInComplete() { m_VideoView = {}; }

void BicyclePathItem::Update() {
    // A press held on the card sends a playing preview away. Once the view is idle or has been
    // dropped, there is nothing left to fade.
    if (!OnHomePage() || !m_IsPointerEnter || !m_IsPointDown || !m_VideoView || m_VideoView->IsIdle()) return;
    const engine::Ref<BicyclePathItem> self(this);
    m_VideoView->FadeOut([self] {
        if (self) self.Get()->FadeInComplete();
    });
}

void BicyclePathItem::OnPointerExit(engine::PointerEventData& eventData) {
    (void)eventData;
    // A pending wait is not cancelled here: when it ends, AsyncShowPreviewView sees this flag
    // false and shows nothing.
    m_IsPointerEnter = false;
    m_IsPointDown = false;
    if (OnHomePage() && m_VideoView && !m_VideoView->IsIdle()) {
        const engine::Ref<BicyclePathItem> self(this);
        m_VideoView->FadeOut([self] {
            if (self) self.Get()->FadeInComplete();
        });
    }
    TweenHover(1.0f, 0.0f);
}

void BicyclePathItem::OnPointerDown(engine::PointerEventData& eventData) {
    m_IsPointDown = true;
    StopDelayShowPreviewView();
    if (m_ScrollView != nullptr) m_ScrollView->OnPointerDown(eventData);
}

void BicyclePathItem::OnPointerUp(engine::PointerEventData& eventData) {
    m_IsPointDown = false;
    if (m_ScrollView != nullptr) m_ScrollView->OnPointerUp(eventData);
}

void BicyclePathItem::OnPointerClick(engine::PointerEventData& eventData) {
    (void)eventData;
    if (!OnHomePage() || !m_Data) return;
    std::shared_ptr<BicyclePathItemMediator> mediator = FacadeMediator<BicyclePathItemMediator>(BicyclePathItemMediator::NAME);
    // IsDrap filters out the click that ends a drag of the list. A card that was never given a
    // list counts as not dragged.
    if ((m_ScrollView == nullptr || !m_ScrollView->IsDrap()) && mediator) {
        // Copied beforehand, so the report below does not depend on m_Data still being set after
        // the change of state.
        const std::string id = m_Data->id;
        mediator->ReadyToRide(m_DataIndex);
        if (m_ScrollView != nullptr) m_ScrollView->StopSlide();
        BicycleAnalysis::ClickRoute(id);
    }
    StopDelayShowPreviewView();
}

void BicyclePathItem::TweenHover(float scale, float depth) {
    // Both running tweens are killed first, so a quick enter and exit do not leave two tweens
    // pulling the card in opposite directions.
    m_ScaleTween.Kill();
    m_MoveTween.Kill();
    m_ScaleTween = tween::Scale(transform(), scale, m_HoverDuration);
    m_MoveTween = tween::LocalMoveZ(transform(), depth, m_HoverDuration);
}

void BicyclePathItem::UpdateContinent(bool moveUp, float thresholdValue) {
    engine::Ref<engine::RectTransform> rect = rectTransform();
    if (!rect) return;
    const float y = rect->anchoredPosition().y;
    // The comparison is strict. With a threshold of 100, a card at y 120 counts as passed when
    // moving up, one at 80 when moving down, and one at exactly 100 in neither case.
    if (!((moveUp && thresholdValue < y) || (!moveUp && y < thresholdValue))) return;
    if (std::shared_ptr<BicyclePathItemMediator> mediator = FacadeMediator<BicyclePathItemMediator>(BicyclePathItemMediator::NAME))
        mediator->ChangeCurrentContinent(m_DataIndex);
}

void BicyclePathItem::SetPreviewTextureCallBack(const std::shared_ptr<CustomTexture>& customTexture, const std::string& id) {
    // Cards are reused, so a slow download may belong to the route shown before; its id then
    // differs and the texture is ignored.
    if (!customTexture || id != m_ItemDataId || !m_Data) return;
    // The old cover is released before m_Cover is overwritten, as that is the only reference the
    // card has for giving it back.
    ReleaseCover();
    m_Cover = customTexture->GetTexture(true);
    if (m_PreviewImage) m_PreviewImage->SetTexture(m_Cover);
}

void BicyclePathItem::UpdateUI(const std::shared_ptr<BicycleItemData>& data, int index) {
    sceneObject()->SetActive(true);
    if (!data) return;
    // A refresh with the same route keeps its cover, while a new route falls back to the default
    // texture until its own cover arrives.
    if (m_ItemDataId != data->id) ReleaseCover();
    m_Data = data;
    m_DataIndex = index;
    // Must be set before the cover is requested: a cached cover calls back within GetPreviewIcon
    // and would fail the id check against the old value.
    m_ItemDataId = data->id;
    if (m_PreviewImage && !data->GetCoverImage().empty()) {
        if (std::shared_ptr<BicyclePathItemMediator> mediator = FacadeMediator<BicyclePathItemMediator>(BicyclePathItemMediator::NAME)) {
            const engine::Ref<BicyclePathItem> self(this);
            mediator->GetPreviewIcon(data, [self](const CustomTexturePtr& texture, const std::string& id) {
                if (self) self.Get()->SetPreviewTextureCallBack(texture, id);
            });
        }
    } else {
        ZVLogger::Error("[bicycle] 显示cover错误：" + data->GetCoverImage());
    }
    if (m_TitleText) m_TitleText->SetText(data->resourceConfigName);
    if (m_PlaceText) {
        // Empty parts bring no separator. City "Nice", country "France" and minutes "42" give
        // "Nice, France  42 min"; without the city it reads "France  42 min".
        std::string place = data->city;
        if (!data->country.empty()) place += (place.empty() ? "" : ", ") + data->country;
        if (std::optional<std::string> minutes = data->DurationSplitMin()) place += (place.empty() ? "" : "  ") + *minutes + " min";
        m_PlaceText->SetText(place);
    }
    TerrainItem::ShowCard(m_TerrainItems, data->configTags.value_or(std::vector<std::string>()));
}

}  // namespace dirudu
