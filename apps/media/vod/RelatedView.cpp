/*
 * Fills the related list through a chain of main-thread calls, each of which makes one item and
 * queues the next. The chain carries a shared copy of the films, its position and the generation
 * it was started with. CloseUI and OnDestroy raise the generation, which ends a running chain at
 * its next call.
 */
#include "apps/media/vod/RelatedView.h"

#include "apps/media/LiveWindowViews.h"
#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "framework/events/CallbackUtil.h"

namespace dirudu {

void RelatedView::CreateResultItems(QueryType queryType) {
    CloseUI();
    std::shared_ptr<LiveFacade> facade = LiveFacade::GetInstance();
    std::shared_ptr<LiveInfoProxy> proxy = facade ? facade->RetrieveProxy<LiveInfoProxy>(LiveInfoProxy::NAME) : nullptr;
    if (!proxy) return;
    const auto entry = proxy->VodRelatedDic.find(VodViewManager::CurrentVodChannelType);
    if (entry == proxy->VodRelatedDic.end()) return;
    // One copy shared by all steps: a newer answer in the dictionary cannot change the list
    // halfway, and no step copies the films again.
    auto films = std::make_shared<const std::vector<VodInfoItem>>(entry->second.data);
    CallbackUtil::Init();
    // Has to follow CloseUI, which has just raised m_Generation; the chain needs the new number.
    CreateNext(engine::Ref<RelatedView>(this), m_Generation, films, 0, queryType);
}

void RelatedView::CreateNext(const engine::Ref<RelatedView>& self, std::uint64_t generation,
                             const std::shared_ptr<const std::vector<VodInfoItem>>& films, std::size_t index, QueryType queryType) {
    CallbackUtil::MainThreadCall(Action([self, generation, films, index, queryType] {
        // Also the normal end: three films use index 0, 1 and 2, and the fourth call finds 3 and
        // stops.
        if (!self || self->m_Generation != generation || index >= films->size()) return;
        engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(
            self->m_ResultItemObj, self->m_ResultContent ? self->m_ResultContent->transform() : self->transform(), false);
        engine::Ref<QueryResultItem> item = object ? object->GetComponent<QueryResultItem>() : nullptr;
        if (item) {
            object->SetActive(true);
            item->SetQueryType(queryType, (*films)[index]);
            self->m_ResultItems.push_back(item);
        }
        // Queued even if no item came out of the template, so one failure does not cut off the
        // films after it.
        CreateNext(self, generation, films, index + 1, queryType);
    }));
}

void RelatedView::CloseUI() {
    // Raised before the items go, so that a call already queued adds nothing to the emptied list.
    ++m_Generation;
    for (auto item = m_ResultItems.rbegin(); item != m_ResultItems.rend(); ++item)
        if (*item) (*item)->CloseUI();
    m_ResultItems.clear();
}

void RelatedView::OnDestroy() { ++m_Generation; }

}  // namespace dirudu
