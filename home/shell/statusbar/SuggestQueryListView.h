#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "home/shell/statusbar/SimpleObjectPool.h"

namespace dirudu {

// The search bar's suggestions: asks a search-suggestion service for completions of a query and
// keeps one item per suggestion under the list's content, reusing items from a recycle queue.
// Main thread; the request is awaited by a routine.
class SuggestQueryListView : public engine::Behaviour {
public:
    // Path and query keys of the suggestion service; the host is SuggestHost.
    static constexpr const char* k_SuggestQueriesPath = "/complete/search?client=chrome&q={0}";
    static constexpr const char* STARTUP_QUERY = "youtube";
    // The item's text child shows its suggestion.
    static constexpr const char* ITEM_TEXT_NAME = "Text";

    engine::Ref<engine::Transform> m_Content;
    // The template path of a list item.
    std::string m_ItemBase;

    // The suggestion service's host ("http://host:port"); empty means the services of the
    // companion settings' "Domain" row, where the loopback services answer.
    static std::string& SuggestHost();
    // The request address for a query, the query percent-encoded.
    static std::string SuggestQueriesUrl(const std::string& query);
    // The strings of the first array inside a top-level array; nothing for any other answer.
    static std::vector<std::string> ParseSuggestions(const std::string& answer);

    engine::Routine GetSuggestQueries(std::string query);

    const std::vector<std::string>& SuggestOptions() const { return m_SuggestOptions; }
    const std::vector<engine::Ref<engine::SceneObject>>& Items() const { return m_ItemList; }
    std::size_t RecycledCount() const { return m_RecycledItemList.size(); }
    void SetSuggestOptions(std::vector<std::string> options) { m_SuggestOptions = std::move(options); }
    void RefreshUI();

    void Start() override;

private:
    engine::Ref<engine::SceneObject> TakeItem();

    std::vector<std::string> m_SuggestOptions;
    SimpleObjectPool m_ItemPool;
    std::vector<engine::Ref<engine::SceneObject>> m_ItemList;
    std::deque<engine::Ref<engine::SceneObject>> m_RecycledItemList;
};

}  // namespace dirudu
