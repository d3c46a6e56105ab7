/*
 * Turns a query into suggestion items on screen. Start launches the GetSuggestQueries routine,
 * which awaits the answer, parses it into m_SuggestOptions and has RefreshUI rebuild the items.
 * Items move between m_ItemList (shown) and m_RecycledItemList (hidden), and TakeItem makes a new
 * one only when the queue holds none that still exists.
 */
#include "home/shell/statusbar/SuggestQueryListView.h"

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Text.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/text/StringUtility.h"
#include "framework/settings/SharedSettings.h"
#include "intake/JsonDepth.h"

namespace dirudu {

namespace {

// RFC 3986: everything but the unreserved characters is escaped, so a query can never add keys
// or change the path of the request.
std::string PercentEncode(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (const char c : text) {
        // The unsigned byte keeps both table indices within 0..15, where a negative char would
        // index before the table. A space (0x20) becomes "%20".
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            byte == '-' || byte == '_' || byte == '.' || byte == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

}  // namespace

// One host shared by all instances: assigning through the reference changes every later request.
std::string& SuggestQueryListView::SuggestHost() {
    static std::string host;
    return host;
}

std::string SuggestQueryListView::SuggestQueriesUrl(const std::string& query) {
    // Trailing slashes are dropped because the path brings its own leading one.
    std::string host = SuggestHost().empty() ? SharedSettings::Domain() : SuggestHost();
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + StringUtility::Format(k_SuggestQueriesPath, PercentEncode(query));
}

std::vector<std::string> SuggestQueryListView::ParseSuggestions(const std::string& answer) {
    std::vector<std::string> suggestions;
    const nlohmann::json root = intake::TryParseJson(answer);
    if (!root.is_array()) return suggestions;
    for (const nlohmann::json& element : root) {
        // For ["you", ["youtube", "you tube"], []] the string is skipped, the first inner array
        // gives two suggestions and the break leaves the rest unread.
        if (!element.is_array()) continue;
        for (const nlohmann::json& option : element)
            if (option.is_string()) suggestions.push_back(option.get<std::string>());
        break;
    }
    return suggestions;
}

void SuggestQueryListView::Start() { StartCoroutine(GetSuggestQueries(STARTUP_QUERY)); }

// The query is taken by value, so the routine owns its text while it is suspended.
engine::Routine SuggestQueryListView::GetSuggestQueries(std::string query) {
    std::unique_ptr<engine::WebRequest> request = engine::WebRequest::Get(SuggestQueriesUrl(query));
    co_await request->SendWebRequest();
    // Cleared whatever the result, so a failed request empties the list instead of leaving old
    // suggestions.
    m_SuggestOptions.clear();
    if (request->result() == engine::WebRequest::Result::Success) {
        const std::string text = request->downloadHandler() ? request->downloadHandler()->text() : std::string();
        ZVLogger::Info("text = " + text);
        m_SuggestOptions = ParseSuggestions(text);
    }
    RefreshUI();
}

void SuggestQueryListView::RefreshUI() {
    // Shown items A, B, C are queued as C, B, A and leave from the front, so their sibling order
    // no longer fits; SetAsLastSibling below restores the order of the options.
    for (auto it = m_ItemList.rbegin(); it != m_ItemList.rend(); ++it) {
        if (!*it) continue;
        (*it)->SetActive(false);
        m_RecycledItemList.push_back(*it);
    }
    m_ItemList.clear();
    for (const std::string& option : m_SuggestOptions) {
        engine::Ref<engine::SceneObject> item = TakeItem();
        if (!item) continue;
        if (engine::Ref<engine::Transform> label = item->transform()->Find(ITEM_TEXT_NAME))
            if (engine::Ref<engine::Text> text = label->sceneObject()->GetComponent<engine::Text>()) text->SetText(option);
        item->transform()->SetAsLastSibling();
        item->SetActive(true);
        m_ItemList.push_back(item);
    }
}

engine::Ref<engine::SceneObject> SuggestQueryListView::TakeItem() {
    // Drops queued items that were destroyed in the meantime.
    while (!m_RecycledItemList.empty()) {
        engine::Ref<engine::SceneObject> item = m_RecycledItemList.front();
        m_RecycledItemList.pop_front();
        if (item) return item;
    }
    // Made under the list's content, so that the item is shown with the list.
    return m_ItemBase.empty() ? engine::Ref<engine::SceneObject>() : engine::Templates::Instantiate(m_ItemBase, m_Content);
}

}  // namespace dirudu
