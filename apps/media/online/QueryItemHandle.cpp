/*
 * Runs one query chip, from its label to the search it starts. A press clears the proxy's old
 * results, makes this chip the selected one, records the query in YoutubeManager's shared fields
 * and then asks the proxy for videos. When the answer comes, the results are read back from the
 * proxy and handed to whichever main view is open at that moment.
 */
#include "apps/media/online/QueryItemHandle.h"

#include <memory>

#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/online/YoutubeMainView.h"
#include "apps/media/online/YoutubeManager.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/core/ZVDebugger.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

void QueryItemHandle::Start() {
    engine::Ref<QueryItemHandle> self(this);
    m_Subscriptions.Add(m_QueryBtn, &MXTweenButton::OnClick, [self] {
        if (self) self->OnQuery();
    });
}

void QueryItemHandle::OnDestroy() { m_Subscriptions.Clear(); }

// Unless m_IsInputSearch is set, OnQuery takes its query from m_Item, so a category chip needs its
// item before it can be pressed.
void QueryItemHandle::SetItem(const YoutubeVideoCategoriesItems& item) {
    m_Item = item;
    SetText(item.Type, item.snippet.title);
}

// With m_Width at 500, a label of 300 gets a background of 320 and a label of 600 gets 500.
float QueryItemHandle::BackgroundWidth(float preferredWidth) const {
    return preferredWidth > m_Width ? m_Width : preferredWidth + 20.0f;
}

void QueryItemHandle::SetText(YoutubeQueryType type, const std::string& text) {
    m_YoutubeQueryType = type;
    for (const engine::Ref<engine::Text>& label : {m_QueryItemSelectedText, m_QueryItemNoSelectedText}) {
        if (!label) continue;
        label->SetText(text);
        YoutubeManager::TextHandle(label, kTextWidth);
    }
    if (!m_QueryItemSelectedText) return;
    // Measured after TextHandle has worked on the label, so the width belongs to the text as it is
    // finally shown.
    const float preferred = m_QueryItemSelectedText->preferredWidth();
    if (preferred > m_Width)
        if (engine::Ref<engine::RectTransform> rect = m_QueryItemSelectedText->rectTransform())
            rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, m_Width);
    const float width = BackgroundWidth(preferred);
    // Only the width follows the text; the height is the selected background's present one, given
    // to both so that the chip keeps its size when its state changes.
    const float height = m_SelectedRectBg ? m_SelectedRectBg->sizeDelta().y : 0.0f;
    if (m_SelectedRectBg) m_SelectedRectBg->SetSizeDelta({width, height});
    if (m_NoSelectedRectBg) m_NoSelectedRectBg->SetSizeDelta({width, height});
}

void QueryItemHandle::SetSelectedState(bool isSelected) {
    if (m_SelectedObj) m_SelectedObj->SetActive(isSelected);
    if (m_NoSelctedObj) m_NoSelctedObj->SetActive(!isSelected);
}

void QueryItemHandle::OnQuery() {
    std::shared_ptr<LiveFacade> facade = LiveFacade::GetInstance();
    std::shared_ptr<LiveInfoProxy> proxy = facade ? facade->RetrieveProxy<LiveInfoProxy>(LiveInfoProxy::NAME) : nullptr;
    if (!proxy) return;
    // Selecting this chip comes last, so it ends up selected whatever the two views do to the
    // chips' states before. Each branch calls this only once it is sure to search.
    const auto selectOnly = [this] {
        if (m_YoutubeMainView) m_YoutubeMainView->SetQueryBtnItemState();
        if (const engine::Ref<YoutubeMainView>& open = YoutubeManager::YoutubeMainView()) open->HandleQueryItemState();
        SetSelectedState(true);
    };
    std::string query;
    if (m_IsInputSearch) {
        YoutubeManager::IsMainView = false;
        proxy->ClearYoutubeSearchItems();
        // A typed search has no category behind it, so the label's text is the query.
        query = m_QueryItemSelectedText ? m_QueryItemSelectedText->text() : std::string();
        selectOnly();
        YoutubeManager::IsSearchInputId = m_YoutubeQueryType == YoutubeQueryType::Id;
        YoutubeManager::SearchInputStr = query;
        YoutubeManager::IsPlaySearchInputId = false;
        YoutubeManager::PlaySearchInputStr = query;
    } else {
        // A category read without its snippet has no title: there is nothing to show or ask.
        if (!m_Item || m_Item->snippet.title.empty()) return;
        proxy->ClearYoutubeSearchItems();
        // A category with id 10 and title Music asks for "10" when the type is Id and for "Music"
        // otherwise.
        query = m_YoutubeQueryType == YoutubeQueryType::Id ? m_Item->id : m_Item->snippet.title;
        selectOnly();
        YoutubeManager::IsSearchInputId = m_YoutubeQueryType == YoutubeQueryType::Id;
        // Set before the request goes out, so the shared fields already describe this query when
        // its answer arrives.
        YoutubeManager::SearchInputStr = query;
    }
    ZVDebugger::Info("[QueryItemHandle] OnQuery: " + query);
    engine::Ref<QueryItemHandle> self(this);
    proxy->GetYoutubeSearchVideoInfo(m_YoutubeQueryType == YoutubeQueryType::Id, query, [self] {
        if (self) self->GetYoutubeSearchDatas();
    });
}

// The proxy and the view are looked up anew, as either may have gone while the request was
// running; without them the results are not shown.
void QueryItemHandle::GetYoutubeSearchDatas() {
    std::shared_ptr<LiveFacade> facade = LiveFacade::GetInstance();
    std::shared_ptr<LiveInfoProxy> proxy = facade ? facade->RetrieveProxy<LiveInfoProxy>(LiveInfoProxy::NAME) : nullptr;
    if (!proxy) return;
    if (const engine::Ref<YoutubeMainView>& open = YoutubeManager::YoutubeMainView())
        open->RefreshYoutubeItemInfo(proxy->YoutubeSearchItems);
}

// Takes down the whole scene object of the chip, not just this behaviour.
void QueryItemHandle::OnCloseUI() { engine::Object::Destroy(sceneObject()); }

}  // namespace dirudu
