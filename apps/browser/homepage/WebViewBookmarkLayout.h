#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/textures/SharedTexture.h"

namespace dirudu {

class AppInfo;
class WebSquareMXButton;

// One bookmark tile: the entry's label and site icon on a tile button. Main thread.
class WebViewBookmarkItem : public engine::Behaviour {
public:
    engine::Ref<WebSquareMXButton> itemButton;
    std::function<void(WebViewBookmarkItem&)> OnBookmarkItemClick;
    std::function<void(WebViewBookmarkItem&)> OnBookmarkItemClose;

    const std::shared_ptr<AppInfo>& RelatedAppInfo() const { return m_RelatedAppInfo; }

    void Init();
    // A null entry changes nothing; the icon arrives when the entry has loaded it.
    void FillData(const std::shared_ptr<AppInfo>& entry);

private:
    bool m_Inited = false;
    std::shared_ptr<AppInfo> m_RelatedAppInfo;
    SharedTexture m_Icon;
};

// The bookmark tiles of the home page: one tile per entry object (by identity, not by address),
// made from the tile template under itemsContainer. The list is shown exactly while it holds a
// tile. A tile's close asks the browser to remove the bookmark; the tile goes only when the
// removal comes back. Main thread.
class WebViewBookmarkLayout : public engine::Behaviour {
public:
    static constexpr const char* ITEM_TEMPLATE = "WebView/WebView_BookmarkItem";

    std::string itemTemplate = ITEM_TEMPLATE;
    engine::Ref<engine::RectTransform> itemsContainer;
    std::function<void(const std::shared_ptr<AppInfo>&)> OnOpenBookmark;

    bool IsDataFilled() const { return m_IsDataFilled; }
    int Count() const { return static_cast<int>(m_BookmarkItemsDict.size()); }
    // The tile of the entry, none without one.
    engine::Ref<WebViewBookmarkItem> ItemOf(const std::shared_ptr<AppInfo>& entry) const;
    // The tiles in the container's order.
    std::vector<engine::Ref<WebViewBookmarkItem>> Items() const;

    // Once: every entry of the list, in its order.
    void FillData(const std::vector<std::shared_ptr<AppInfo>>& list);
    void AddBookmarkItem(const std::shared_ptr<AppInfo>& entry, bool insertToFirst);
    void RemoveBookmarkItem(const std::shared_ptr<AppInfo>& entry);
    // Right before the page is destroyed: forgets every tile.
    void ClearData();

private:
    void UpdateActiveState();
    void RebuildLayout();
    void OnBookmarkItemClick(WebViewBookmarkItem& item);
    void OnBookmarkItemClose(WebViewBookmarkItem& item);

    bool m_IsDataFilled = false;
    std::map<const AppInfo*, std::pair<std::shared_ptr<AppInfo>, engine::Ref<WebViewBookmarkItem>>> m_BookmarkItemsDict;
};

}  // namespace dirudu
