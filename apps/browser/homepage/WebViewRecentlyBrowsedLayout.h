#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apps/browser/WebBrowserState.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "foundation/textures/SharedTexture.h"

namespace dirudu {

class WebSquareMXButton;
class WebViewRecentlyBrowsedInfo;

// One recent-page tile: the page's snapshot (or a placeholder over the template's colour), its
// site icon (or the default one) and its title; hidden without an entry. Main thread.
class WebViewRecentlyBrowsedItem : public engine::Behaviour {
public:
    engine::Ref<WebSquareMXButton> itemButton;
    engine::Ref<engine::SceneObject> placeHoldIconGo;
    engine::Ref<engine::Texture2D> defaultFaviconTexture;
    std::function<void(WebViewRecentlyBrowsedItem&)> OnRecentlyBrowsedItemClick;
    std::function<void(WebViewRecentlyBrowsedItem&)> OnRecentlyBrowsedItemClose;

    const std::shared_ptr<WebViewRecentlyBrowsedInfo>& RecentlyBrowsedInfo() const { return m_Info; }
    const engine::Color& CachedColor() const { return m_CachedColor; }

    void Init();
    void FillData(const std::shared_ptr<WebViewRecentlyBrowsedInfo>& info);

private:
    bool m_Inited = false;
    engine::Color m_CachedColor = engine::Color::white;
    std::shared_ptr<WebViewRecentlyBrowsedInfo> m_Info;
    SharedTexture m_Favicon;
};

// The row of the four pages browsed last: exactly four tiles, tile i showing entry i of the last
// list given. The row shows while the browse mode is Normal and a tile shows a page. A tile's
// close removes its page from the history, whose refresh then fills the row again. Main thread.
class WebViewRecentlyBrowsedLayout : public engine::Behaviour {
public:
    static constexpr const char* ITEM_TEMPLATE = "WebView/WebView_RecentlyBrowsedItem";
    static constexpr int ItemCount = 4;
    using InfoList = std::vector<std::shared_ptr<WebViewRecentlyBrowsedInfo>>;

    std::string itemTemplate = ITEM_TEMPLATE;
    engine::Ref<engine::RectTransform> itemsContainer;
    std::function<void(const std::string&)> OnOpenRecentlyBrowsedWebView;

    int TotalItemsCount() const { return m_TotalItemsCount; }
    const std::vector<engine::Ref<WebViewRecentlyBrowsedItem>>& Items() const { return m_RecentlyBrowsedItemList; }

    void Init();
    void FillData(const std::shared_ptr<InfoList>& list);
    void OnBrowseMode(WebViewBrowseMode mode);
    // Nothing to let go: the tiles live as long as the page.
    void ClearData() {}

private:
    void UpdateActiveState();
    void OnRecentlyBrowsedItemClick(WebViewRecentlyBrowsedItem& item);
    void OnRecentlyBrowsedItemClose(WebViewRecentlyBrowsedItem& item);

    bool m_Inited = false;
    int m_TotalItemsCount = 0;
    WebViewBrowseMode m_BrowseMode = WebViewBrowseMode::Normal;
    std::vector<engine::Ref<WebViewRecentlyBrowsedItem>> m_RecentlyBrowsedItemList;
};

}  // namespace dirudu
