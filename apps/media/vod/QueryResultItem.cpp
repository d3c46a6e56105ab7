/*
 * Shows one film as a list entry and reacts to pointer and press. SetQueryType hands over the film
 * and the kind of list, fills name and slider and requests the picture; the kind later decides in
 * OnClick whether a film is opened or the open window changes films. Update tracks touch movement
 * for OnClick, so that a swipe across the list does not count as a press. Subscriptions and
 * picture are given up in OnDestroy.
 */
#include "apps/media/vod/QueryResultItem.h"

#include <optional>
#include <string>

#include "apps/media/LiveWindowViews.h"
#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/vod/FilmItemParts.h"
#include "apps/media/vod/VodWindowView.h"
#include "apps/media/windows/LiveProgramMainView.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/controller/ControllerButton.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVInput.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/sliders/CustomSlider.h"
#include "ui/text/UITextExtension.h"

namespace dirudu {

QueryResultItem::QueryResultItem() = default;
QueryResultItem::~QueryResultItem() = default;

void QueryResultItem::Start() {
    film_items::WirePointer(m_Subscriptions, this, m_Inter, m_ClickBtn);
    if (m_ResultText) {
        UITextExtension::SetTextWithEllipsis(m_ResultText, m_VodInfoItem.videoName);
        m_Canvas = m_ResultText->sceneObject()->GetComponent<engine::Canvas>();
        // The entry sorts with its list at rest; only OnHover lifts it above the others.
        if (m_Canvas) m_Canvas->SetOverrideSorting(false);
    }
}

void QueryResultItem::OnDestroy() {
    m_Subscriptions.Clear();
    m_Picture.Release();
}

void QueryResultItem::OnHover() {
    // The whole name, drawn over the neighbouring items.
    if (m_Canvas) m_Canvas->SetOverrideSorting(true);
    if (m_ResultText) {
        // With wrapping on, a long name would break at the text's width instead of running past
        // it.
        m_ResultText->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
        m_ResultText->SetText(m_VodInfoItem.videoName);
    }
}

// Undoes OnHover step by step; the short name is made again from the stored film, as the text now
// holds the full one.
void QueryResultItem::OnOut() {
    if (m_Canvas) m_Canvas->SetOverrideSorting(false);
    if (m_ResultText) {
        m_ResultText->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
        UITextExtension::SetTextWithEllipsis(m_ResultText, m_VodInfoItem.videoName);
    }
}

// Can be called before or after Start: both write the name from m_VodInfoItem, which is stored
// here first.
void QueryResultItem::SetQueryType(QueryType queryType, const VodInfoItem& item) {
    m_QueryType = queryType;
    m_VodInfoItem = item;
    m_HasItem = true;
    if (m_Slider) {
        // Only the history list shows the slider. Its fill is looked up by film id, and without a
        // matching entry it keeps its value.
        m_Slider->sceneObject()->SetActive(queryType == QueryType::History);
        if (queryType == QueryType::History) {
            std::shared_ptr<LiveFacade> facade = LiveFacade::GetInstance();
            std::shared_ptr<LiveInfoProxy> proxy = facade ? facade->RetrieveProxy<LiveInfoProxy>(LiveInfoProxy::NAME) : nullptr;
            if (proxy)
                if (const std::optional<std::vector<VodHistoryItem>> history = proxy->GetVodHistoryItems())
                    for (const VodHistoryItem& entry : *history)
                        if (entry.id == item.id) {
                            // Guards the division: a length of 0 leaves the fill alone. With
                            // currentTime 30 and timeTicks 120 the fill is 0.25; the cast keeps
                            // the fraction.
                            if (entry.timeTicks != 0)
                                m_Slider->SetFillValue(entry.currentTime / static_cast<float>(entry.timeTicks));
                            break;
                        }
        }
    }
    if (m_ResultText) UITextExtension::SetTextWithEllipsis(m_ResultText, item.videoName);
    RequestIcon();
}

// Runs on every SetQueryType, so a picture requested for an earlier film must not end up on the
// new one.
void QueryResultItem::RequestIcon() {
    const std::string url = VodViewManager::GetImageUrl(m_VodInfoItem, false);
    if (url.empty()) {
        ZVDebugger::Error("QueryResultItem, url is null or empty!");
        // A picture still coming is an earlier film's.
        m_Picture.Cancel();
        return;
    }
    ZVDebugger::Info("QueryResultItem, url = " + url);
    if (m_Picture.image() != m_ResultIcon) m_Picture.SetImage(m_ResultIcon);
    engine::Ref<QueryResultItem> self(this);
    const bool asked = m_Picture.Load(
        url, [] { ZVDebugger::Error("QueryResultItem, picture download failed"); },
        [self] {
            // Plain white at full alpha, so that no earlier tint or transparency of the image
            // stays on the picture.
            if (self && self->m_ResultIcon) self->m_ResultIcon->SetColor(engine::Color(1, 1, 1, 1));
        });
    if (!asked) ZVDebugger::Error("QueryResultItem, TextureDownloader is error!");
}

// Feeds the flag that OnClick reads, with 0.1 as the distance that counts as movement.
void QueryResultItem::Update() { film_items::TrackTouch(m_TouchDownPos, m_TouchMoved, JUDGE_TOUCH_MOVED_DISTANCE); }

void QueryResultItem::OnClick() {
    // An entry without a film, a film without an id and a touch that moved are all ignored.
    if (!m_HasItem || m_VodInfoItem.id.empty() || m_TouchMoved) return;
    if (m_QueryType == QueryType::Relate) {
        engine::Ref<VodWindowView> window = VodViewManager::VodView();
        if (!window) return;
        window->OnSkipAd();
        window->PlayInfoHandle();
        // A copy: switching films rebuilds the related list this item belongs to.
        const VodInfoItem film = m_VodInfoItem;
        window->RefreshInfoItem(film);
        return;
    }
    // Search results and history entries both end here; only the related list returns earlier.
    film_items::OpenFilm(transform(), m_VodInfoItem);
}

// Removes the whole scene object, not just this component; the list views drop their references
// right after calling it.
void QueryResultItem::CloseUI() { engine::Object::Destroy(sceneObject()); }

}  // namespace dirudu
