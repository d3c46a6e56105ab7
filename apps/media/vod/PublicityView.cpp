/*
 * Builds and fills the strip of featured films and handles pointing at and clicking its items.
 * PublicityView makes an item on each page at Start and hands all of them the same detail card;
 * Refresh then gives the films to the items in page order. An item counts its dwell in Update and
 * opens the card, closes it on leave if it still shows its film, and opens the film's window on a
 * click. PublicityItemOld instead moves itself between markers, driven by SetIndex and its own
 * Update.
 */
#include "apps/media/vod/PublicityView.h"

#include <algorithm>
#include <memory>

#include "apps/media/LiveWindowViews.h"
#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/vod/FilmItemParts.h"
#include "apps/media/vod/PublicityDetailView.h"
#include "apps/media/windows/LiveProgramMainView.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/templates/Templates.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/controller/ControllerButton.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/ZVInput.h"
#include "tween/TransformTweens.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/views/paging/InfiniteScrollPageView.h"

namespace dirudu {

void PublicityItem::Start() {
    m_IsMove = false;
    m_IsHover = false;
    film_items::WirePointer(m_Subscriptions, this, m_Inter, m_Btn);
}

void PublicityItem::OnDestroy() {
    // Cleared first, so no hover can build a new tween after the kill below.
    m_Subscriptions.Clear();
    m_HoverInTween.Kill();
    m_IconPicture.Release();
    m_BgPicture.Release();
}

void PublicityItem::Download(FilmPicture& picture, const engine::Ref<engine::Image>& image, const std::string& url,
                             const char* startFailure) {
    if (url.empty()) {
        ZVDebugger::Error("PublicityItem, url is null or empty!");
        return;
    }
    // The image is bound once; a later refresh then leaves the old picture up until the new one is
    // ready.
    if (picture.image() != image) picture.SetImage(image);
    ZVDebugger::Info("PublicityItem, url = " + url);
    // False means no download began and the callback will not run, so that case is logged here;
    // the callback reports a download that failed later.
    if (!picture.Load(url, [] { ZVDebugger::Error("[PublicityItem] Request link texture failed!"); })) ZVDebugger::Error(startFailure);
}

void PublicityItem::Refresh(const VodInfoItem& item, std::function<void(bool)> action) {
    m_VodInfoItem = item;
    m_HasItem = true;
    m_Action = std::move(action);
    SetName(item.videoName);
    m_PublicityName = item.videoName;
    // The film's own recommendPicUrl wins. If the fallback is empty too, the background is left as
    // it is.
    m_BgIconUrl = item.recommendPicUrl.empty() ? VodViewManager::GetImageUrl(item, true) : item.recommendPicUrl;
    if (!m_BgIconUrl.empty()) Download(m_BgPicture, m_BgIcon, m_BgIconUrl, "PublicityItem, RequestBgTexture is error!");
    const std::string icon = VodViewManager::GetImageUrl(item, false);
    if (!icon.empty()) Download(m_IconPicture, m_Icon, icon, "PublicityItem, RequestTexture is error!");
}

void PublicityItem::SetName(const std::string& nameStr) {
    if (m_NameStr) m_NameStr->SetText(nameStr);
}

void PublicityItem::SetInitPos(int index, std::function<void(bool)> action) {
    m_Action = std::move(action);
    m_Index = index % 3;
}

void PublicityItem::SetIndex(int index) {
    m_Index = index % 3;
    if (m_Index > 0) m_IsMove = true;
}

void PublicityItem::OnHover() {
    // An item without a film still grows under the laser but never starts the dwell, so the card
    // is not opened with an empty record.
    m_IsHover = m_HasItem;
    if (m_Action) m_Action(false);
    film_items::GrowOnHover(m_HoverInTween, *this, kHoverScale, kHoverSeconds);
}

void PublicityItem::OnOut() {
    if (m_Action) m_Action(true);
    // The card is shared, so an item closes it only while it shows this item's film; leaving one
    // item cannot close the card another has filled.
    if (m_PubDetailView && m_HasItem && m_PubDetailView->IsShow() && m_PubDetailView->IsIdenticalId(m_VodInfoItem))
        m_PubDetailView->SetShow(false);
    m_IsHover = false;
    if (m_HoverInTween.IsActive()) m_HoverInTween.PlayBackwards();
}

void PublicityItem::Update() {
    // The countdown stands still while the card shows a film. After a hover of 0.5 s that was
    // broken off, 0.4 s more opens the card, and the full kDwell is then set for the next time.
    if (m_IsHover && m_PubDetailView && !m_PubDetailView->IsShow()) {
        // Not reset on leave: short hovers add up.
        m_HoverTime -= engine::Time::deltaTime();
        if (m_HoverTime <= 0.0f) {
            m_PubDetailView->RefreshDetailInfo(m_VodInfoItem);
            m_HoverTime = kDwell;
        }
    }
    // Runs on every frame, hovered or not, so a press that began off the item is followed too.
    film_items::TrackTouch(m_TouchDownPos, m_TouchMoved, JUDGE_TOUCH_MOVED_DISTANCE);
}

void PublicityItem::OnClick() {
    // The moved flag outlives the release, so it still stops the click at the end of a drag.
    if (ZVEventCenter::IsTouchScrolling() || m_TouchMoved) return;
    if (!m_HasItem || m_VodInfoItem.id.empty()) return;
    film_items::OpenFilm(transform(), m_VodInfoItem);
}

void PublicityView::Start() {
    m_TimeMove = 3.0f;
    m_IsMove = true;
    if (!scrollPageView) return;
    // Init comes before the loop, which takes its page count and pages from the view.
    scrollPageView->Init(kPageCount);
    for (int i = 0; i < scrollPageView->TotalPageCount(); ++i) {
        const engine::Ref<engine::Transform> page = scrollPageView->GetPage(i);
        engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(m_ItemObj, page, false);
        if (!object) continue;
        object->transform()->SetLocalPosition(engine::Vector3::zero);
        object->transform()->SetLocalRotation(engine::Quaternion::identity);
        object->transform()->SetLocalScale(engine::Vector3::one);
        object->SetActive(true);
        if (engine::Ref<PublicityItem> item = object->GetComponent<PublicityItem>()) {
            item->m_PubDetailView = m_PubDetailView;
            // The position in this list decides which film an item gets. A page whose item could
            // not be made adds no entry, so the next item takes that film.
            m_AllLinkItems.push_back(item);
        }
    }
    // A type set before Start could not be shown, as there were no items yet; it is applied now.
    if (m_IsRefresh) Refresh(m_VodChannelType);
}

void PublicityView::SetType(VodChannelType type) {
    // Only remembers the type for Start; once the items exist, Refresh has to be called to show
    // another channel.
    m_VodChannelType = type;
    m_IsRefresh = true;
}

void PublicityView::Refresh(VodChannelType type) {
    // With no items, no proxy or no films for the channel, the strip keeps what it shows.
    if (m_AllLinkItems.empty()) return;
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy) return;
    const auto trends = proxy->VodTrendsDic.find(type);
    if (trends == proxy->VodTrendsDic.end() || trends->second.data.empty()) return;
    const std::vector<VodInfoItem>& films = trends->second.data;
    engine::Ref<PublicityView> self(this);
    // The shorter list sets the limit: three items and two films fill two items and leave the
    // third unchanged.
    for (std::size_t i = 0; i < std::min(m_AllLinkItems.size(), films.size()); ++i)
        if (m_AllLinkItems[i])
            m_AllLinkItems[i]->Refresh(films[i], [self](bool isMove) {
                if (self) self->OnMove(isMove);
            });
}

void PublicityItemOld::Start() {
    m_IsMove = false;
    m_IsHover = false;
    engine::Ref<PublicityItemOld> self(this);
    m_Subscriptions.Add(m_Inter, &ARInteractiveItem::OnHover, [self] {
        if (!self) return;
        self->m_IsHover = true;
        if (self->m_Action) self->m_Action(false);
    });
    m_Subscriptions.Add(m_Inter, &ARInteractiveItem::OnOut, [self] {
        if (!self) return;
        // Hovering runs the action at any place, but leaving runs it and closes the card only at
        // place 1.
        if (self->m_Index == 1) {
            if (self->m_Action) self->m_Action(true);
            if (self->m_PubDetailView) self->m_PubDetailView->SetShow(false);
        }
        self->m_IsHover = false;
    });
}

void PublicityItemOld::OnDestroy() { m_Subscriptions.Clear(); }

void PublicityItemOld::PlaceAt(int marker) {
    if (marker < 0 || marker >= static_cast<int>(m_PosTransList.size()) || !m_PosTransList[static_cast<std::size_t>(marker)]) return;
    const engine::Ref<engine::Transform>& at = m_PosTransList[static_cast<std::size_t>(marker)];
    transform()->SetLocalPosition(at->localPosition());
    transform()->SetLocalScale(at->localScale());
}

bool PublicityItemOld::MoveTowards(int marker, float fraction) {
    // A missing marker counts as reached, so a leg towards it ends instead of running forever.
    if (marker < 0 || marker >= static_cast<int>(m_PosTransList.size()) || !m_PosTransList[static_cast<std::size_t>(marker)])
        return true;
    const engine::Ref<engine::Transform>& at = m_PosTransList[static_cast<std::size_t>(marker)];
    const engine::Ref<engine::Transform> own = transform();
    own->SetLocalPosition(engine::Vector3::Lerp(own->localPosition(), at->localPosition(), fraction));
    own->SetLocalScale(engine::Vector3::Lerp(own->localScale(), at->localScale(), fraction));
    if (engine::Vector3::Distance(own->localPosition(), at->localPosition()) >= kArrived) return false;
    PlaceAt(marker);
    return true;
}

void PublicityItemOld::SetInitPos(int index, std::function<void(bool)> action) {
    m_Action = std::move(action);
    m_IsSecond = false;
    m_Index = index % 3;
    // Places 0, 1 and 2 rest at markers 0, 2 and 4, the same markers where the second leg in
    // Update ends; the odd ones are passed on the way.
    PlaceAt(index * 2);
}

void PublicityItemOld::SetIndex(int index) {
    m_Index = index % 3;
    m_IsSecond = false;
    // Update multiplies the speed on each frame of the first leg, so every move has to start again
    // from 6.
    m_Speed = 6.0f;
    if (m_Index == 0) {
        m_IsMove = false;
        // Place 0 is taken in one jump, without any travel.
        PlaceAt(0);
    } else {
        m_IsMove = true;
    }
}

void PublicityItemOld::Update() {
    const float deltaTime = engine::Time::deltaTime();
    if (m_IsHover) {
        m_HoverTime -= deltaTime;
        if (m_HoverTime <= 0.0f) m_HoverTime = 3.0f;
    }
    if (!m_IsMove || m_Index == 0) return;
    // Place 1 travels over markers 1 and 2, place 2 over 3 and 4.
    const int first = m_Index == 1 ? 1 : 3;
    if (!m_IsSecond) {
        // Speeds run 6, 7.68, 9.83 and so on. With frames of 0.02 s the fractions are 0.12, 0.154
        // and 0.197, and by the tenth frame the clamp gives 1, which lands on the marker.
        const bool there = MoveTowards(first, engine::Mathf::Clamp01(deltaTime * m_Speed));
        m_Speed *= m_OffsetSpeed;
        if (there) m_IsSecond = true;
        return;
    }
    // The second leg keeps one speed: 0.02 s at 5 closes a tenth of the remaining gap each frame.
    if (!MoveTowards(first + 1, engine::Mathf::Clamp01(deltaTime * m_BackSpeed))) return;
    m_IsMove = false;
    // While the laser rests on the item the action waits; the leave handler runs it instead.
    if (m_Index == 1 && !m_IsHover && m_Action) m_Action(true);
}

}  // namespace dirudu
