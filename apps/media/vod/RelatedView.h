#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "apps/media/vod/QueryResultItem.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The film window's related films: the answer last received for the current channel, one item
// a frame. Main thread.
class RelatedView : public engine::Behaviour {
public:
    void CreateResultItems(QueryType queryType);
    // Destroys the items, last first; a list still being built stops.
    void CloseUI();

    const std::vector<engine::Ref<QueryResultItem>>& ResultItems() const { return m_ResultItems; }

    engine::Ref<engine::SceneObject> m_ResultContent;
    std::string m_ResultItemObj = QueryResultItem::Template;

protected:
    void OnDestroy() override;

private:
    static void CreateNext(const engine::Ref<RelatedView>& self, std::uint64_t generation,
                           const std::shared_ptr<const std::vector<VodInfoItem>>& films, std::size_t index, QueryType queryType);

    std::vector<engine::Ref<QueryResultItem>> m_ResultItems;
    // Tells a running build that a newer one or a close replaced it.
    std::uint64_t m_Generation = 0;
};

}  // namespace dirudu
