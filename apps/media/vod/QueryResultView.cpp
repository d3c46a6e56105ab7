/*
 * Builds the panel's result list a piece at a time, from either the search answer or the history
 * answer held by the proxy. Both entry points empty the old list, scroll to the top, choose the
 * films and start the same coroutine, which adds the items with pauses in between. CloseUI raises
 * a generation number that the coroutine compares after each pause, so an outdated build stops by
 * itself. The click flag tells the search panel when another history reload may start.
 */
#include "apps/media/vod/QueryResultView.h"

#include <optional>

#include "apps/media/LiveWindowViews.h"
#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/events/CallbackUtil.h"

namespace dirudu {

// Showing the view again also unblocks the history button.
void QueryResultView::OnEnable() { m_IsClick = true; }

void QueryResultView::OnDestroy() { ++m_Generation; }

void QueryResultView::CloseUI() {
    // With a build running under 4, this makes 5: the old build stops at its next check, and a
    // build started afterwards carries 5.
    ++m_Generation;
    for (auto item = m_ResultItems.rbegin(); item != m_ResultItems.rend(); ++item)
        if (*item) (*item)->CloseUI();
    m_ResultItems.clear();
}

void QueryResultView::RestContent() {
    if (!m_RectTran) return;
    engine::Vector2 position = m_RectTran->anchoredPosition();
    // Only the vertical position is reset; the horizontal one is kept.
    position.y = 0.0f;
    m_RectTran->SetAnchoredPosition(position);
}

void QueryResultView::AddItem(QueryType queryType, const VodInfoItem& film) {
    engine::Ref<engine::SceneObject> object =
        engine::Templates::Instantiate(m_ResultItemObj, m_ResultContent ? m_ResultContent->transform() : transform(), false);
    engine::Ref<QueryResultItem> item = object ? object->GetComponent<QueryResultItem>() : nullptr;
    if (!item) return;
    object->SetActive(true);
    item->SetQueryType(queryType, film);
    // Only listed items are destroyed by CloseUI, so each one made has to be added here.
    m_ResultItems.push_back(item);
}

// The films come by value because the coroutine outlives its caller; a reference to the caller's
// vector would dangle after the first pause.
engine::Routine QueryResultView::BuildItems(engine::Ref<QueryResultView> self, std::uint64_t generation, std::vector<VodInfoItem> films,
                                            QueryType queryType, bool history) {
    for (const VodInfoItem& film : films) {
        if (history)
            co_await engine::WaitForSeconds{HistoryItemInterval};
        else
            co_await engine::NextFrame{};
        // The list was reloaded or destroyed meanwhile.
        if (!self || self->m_Generation != generation) co_return;
        // Filtered after the pause, so skipped entries cost time too: five entries with two of
        // another channel give three items after five waits of 0.1 s.
        if (history && (film.id.empty() || film.channelType != ToString(VodViewManager::CurrentVodChannelType))) continue;
        self->AddItem(queryType, film);
    }
    // Needed again for an empty film list, where the loop has made no check at all.
    if (!self || self->m_Generation != generation) co_return;
    if (!self->m_ResultItems.empty() && self->m_NoResultText) self->m_NoResultText->sceneObject()->SetActive(false);
    if (history) self->m_IsClick = true;
}

void QueryResultView::CreateResultItems(QueryType queryType) {
    CloseUI();
    RestContent();
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy) return;
    const auto entry = proxy->VodQueryFilmsDic.find(VodViewManager::CurrentVodChannelType);
    // With no answer for this channel the list stays empty and the no-result text is left as it
    // is.
    if (entry == proxy->VodQueryFilmsDic.end()) return;
    CallbackUtil::Init();
    // m_Generation must be read after CloseUI has raised it, or the new build would stop at its
    // first check.
    if (engine::Ref<CallbackUtil> host = CallbackUtil::Instance())
        host->StartCoroutine(BuildItems(engine::Ref<QueryResultView>(this), m_Generation, entry->second.data, queryType, false));
}

void QueryResultView::CreateHistoryResultItems(QueryType queryType) {
    CloseUI();
    RestContent();
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy || proxy->VodHistoryQueryDic.empty() || proxy->VodHistoryItems.empty()) {
        // Nothing to list: the history button works again at once.
        m_IsClick = true;
        return;
    }
    // In history order; an entry the answer lacks waits its turn and makes no item.
    std::vector<VodInfoItem> films;
    // Driven by the history, not by the answer, because a lookup by id says nothing about order.
    // History a, b, c with an answer for a and c gives three entries, the middle one blank.
    for (const VodHistoryItem& entry : proxy->VodHistoryItems) {
        const auto film = proxy->VodHistoryQueryDic.find(entry.id);
        films.push_back(film != proxy->VodHistoryQueryDic.end() ? film->second : VodInfoItem{});
    }
    CallbackUtil::Init();
    if (engine::Ref<CallbackUtil> host = CallbackUtil::Instance())
        host->StartCoroutine(BuildItems(engine::Ref<QueryResultView>(this), m_Generation, std::move(films), queryType, true));
}

}  // namespace dirudu
