#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "apps/media/vod/QueryResultItem.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace dirudu {

// The search panel's list: the films found for a text, or "Continue to watch", always of the
// current channel. A reload ends the list being built before. Main thread.
class QueryResultView : public engine::Behaviour {
public:
    static constexpr float HistoryItemInterval = 0.1f;

    // The search results of the current channel, one item a frame.
    void CreateResultItems(QueryType queryType);
    // The history films of the current channel, in history order, 0.1 s apart.
    void CreateHistoryResultItems(QueryType queryType);
    // Destroys the items, last first; a list still being built stops.
    void CloseUI();
    // Scrolls the content to its top.
    void RestContent();
    // Whether the history button may start a new history list.
    bool GetIsClick() const { return m_IsClick; }
    void SetIsClick(bool isClick) { m_IsClick = isClick; }

    const std::vector<engine::Ref<QueryResultItem>>& ResultItems() const { return m_ResultItems; }

    engine::Ref<engine::SceneObject> m_ResultContent;
    std::string m_ResultItemObj = QueryResultItem::Template;
    engine::Ref<engine::Text> m_NoResultText;
    engine::Ref<engine::RectTransform> m_RectTran;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    static engine::Routine BuildItems(engine::Ref<QueryResultView> self, std::uint64_t generation, std::vector<VodInfoItem> films,
                                      QueryType queryType, bool history);
    void AddItem(QueryType queryType, const VodInfoItem& film);

    std::vector<engine::Ref<QueryResultItem>> m_ResultItems;
    bool m_IsClick = true;
    std::uint64_t m_Generation = 0;
};

}  // namespace dirudu
