/*
 * Keeps one tile per bookmark and turns clicks on tiles into requests. The layout creates a tile
 * from the template, fills it and remembers it under its entry; the tile forwards its button's
 * events through two callbacks that the layout sets. Opening goes out through OnOpenBookmark,
 * closing as a notification to the browser module. The container's active state follows the number
 * of remembered tiles, so adding and removing both end by updating it.
 */
#include "apps/browser/homepage/WebViewBookmarkLayout.h"

#include <algorithm>

#include "apps/browser/homepage/WebSquareMXButton.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/applist/AppInfo.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/Constant.h"
#include "mvc/Facade.h"

namespace dirudu {

void WebViewBookmarkItem::Init() {
    if (m_Inited) return;
    m_Inited = true;
    if (!itemButton) return;
    itemButton->Init();
    // The callbacks are looked up at click time, so the layout may assign them after Init has run,
    // as AddBookmarkItem does.
    itemButton->onClick.Subscribe([this] {
        if (OnBookmarkItemClick) OnBookmarkItemClick(*this);
    });
    itemButton->onCloseButtonClick.Subscribe([this] {
        if (OnBookmarkItemClose) OnBookmarkItemClose(*this);
    });
}

void WebViewBookmarkItem::FillData(const std::shared_ptr<AppInfo>& entry) {
    Init();
    if (!entry) return;
    m_RelatedAppInfo = entry;
    if (!itemButton) return;
    itemButton->SetButtonName(entry->label);
    // The tile may be gone when the icon arrives.
    engine::Ref<WebViewBookmarkItem> self(this);
    entry->LoadWebViewTexture([self, entry](const SharedTexture& texture) {
        // The tile may have been given another entry while this icon was loading; a late icon for
        // the old entry is dropped.
        if (!self || self->m_RelatedAppInfo != entry || !texture) return;
        self->m_Icon = texture;
        if (self->itemButton) self->itemButton->SetIconImageTexture(engine::Ref<engine::Texture>(texture.Get().Get()));
    });
}

engine::Ref<WebViewBookmarkItem> WebViewBookmarkLayout::ItemOf(const std::shared_ptr<AppInfo>& entry) const {
    auto it = entry ? m_BookmarkItemsDict.find(entry.get()) : m_BookmarkItemsDict.end();
    return it == m_BookmarkItemsDict.end() ? engine::Ref<WebViewBookmarkItem>() : it->second.second;
}

// Children without a bookmark item, such as the title that shares the container, are skipped.
std::vector<engine::Ref<WebViewBookmarkItem>> WebViewBookmarkLayout::Items() const {
    std::vector<engine::Ref<WebViewBookmarkItem>> items;
    if (!itemsContainer) return items;
    for (int i = 0; i < itemsContainer->childCount(); ++i)
        if (engine::Ref<WebViewBookmarkItem> item = itemsContainer->GetChild(i)->sceneObject()->GetComponent<WebViewBookmarkItem>())
            items.push_back(item);
    return items;
}

void WebViewBookmarkLayout::FillData(const std::vector<std::shared_ptr<AppInfo>>& list) {
    if (m_IsDataFilled) return;
    // Set even for an empty list: later changes come through AddBookmarkItem and
    // RemoveBookmarkItem, not through another fill.
    m_IsDataFilled = true;
    if (list.empty()) {
        sceneObject()->SetActive(false);
        return;
    }
    sceneObject()->SetActive(true);
    for (const std::shared_ptr<AppInfo>& entry : list) AddBookmarkItem(entry, false);
}

void WebViewBookmarkLayout::AddBookmarkItem(const std::shared_ptr<AppInfo>& entry, bool insertToFirst) {
    // An entry that already has a tile is left as it is, so a list naming the same object twice
    // yields one tile.
    if (!entry || m_BookmarkItemsDict.count(entry.get())) return;
    engine::Ref<engine::SceneObject> object =
        itemsContainer ? engine::Templates::Instantiate(itemTemplate, itemsContainer->transform()) : engine::Ref<engine::SceneObject>();
    engine::Ref<WebViewBookmarkItem> item = object ? object->GetComponent<WebViewBookmarkItem>() : engine::Ref<WebViewBookmarkItem>();
    if (item) {
        object->SetActive(true);
        object->transform()->SetLocalRotation(engine::Quaternion::identity);
        object->transform()->SetLocalScale(engine::Vector3::one);
        item->FillData(entry);
        item->OnBookmarkItemClick = [this](WebViewBookmarkItem& tile) { OnBookmarkItemClick(tile); };
        item->OnBookmarkItemClose = [this](WebViewBookmarkItem& tile) { OnBookmarkItemClose(tile); };
        if (insertToFirst)
            object->transform()->SetAsFirstSibling();
        else
            object->transform()->SetAsLastSibling();
        // The map stores the shared pointer beside the raw key. That keeps the entry alive, so its
        // address cannot be reused by another entry while the tile exists.
        m_BookmarkItemsDict[entry.get()] = {entry, item};
        RebuildLayout();
    } else if (object) {
        // An instance without the item component can't be filled or tracked, so it is not left in
        // the container.
        engine::Object::Destroy(object);
    }
    UpdateActiveState();
}

void WebViewBookmarkLayout::RemoveBookmarkItem(const std::shared_ptr<AppInfo>& entry) {
    auto it = entry ? m_BookmarkItemsDict.find(entry.get()) : m_BookmarkItemsDict.end();
    if (it == m_BookmarkItemsDict.end()) return;
    if (engine::Ref<WebViewBookmarkItem> item = it->second.second) {
        // Out of the container at once, so the layout closes the gap in this frame.
        item->transform()->SetParent(nullptr, false);
        engine::Object::Destroy(item->sceneObject());
    }
    RebuildLayout();
    // Erased before the active state is updated, since that depends on the map being empty:
    // removing the last tile hides the whole list with its title.
    m_BookmarkItemsDict.erase(it);
    UpdateActiveState();
}

void WebViewBookmarkLayout::ClearData() {
    for (auto& [key, value] : m_BookmarkItemsDict)
        if (value.second) engine::Object::Destroy(value.second);
    m_BookmarkItemsDict.clear();
}

void WebViewBookmarkLayout::UpdateActiveState() { sceneObject()->SetActive(!m_BookmarkItemsDict.empty()); }

void WebViewBookmarkLayout::RebuildLayout() {
    if (itemsContainer) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(itemsContainer);
}

void WebViewBookmarkLayout::OnBookmarkItemClick(WebViewBookmarkItem& item) {
    if (!item.RelatedAppInfo()) {
        ZVLogger::Error("[WebViewBookmarkLayout] OnBookmarkItemClick: AppInfo is null!");
        return;
    }
    if (OnOpenBookmark) OnOpenBookmark(item.RelatedAppInfo());
}

void WebViewBookmarkLayout::OnBookmarkItemClose(WebViewBookmarkItem& item) {
    if (!item.RelatedAppInfo()) {
        ZVLogger::Error("[WebViewBookmarkLayout] OnBookmarkItemClose: AppInfo is null!");
        return;
    }
    // Only sends the request, and only while the module exists. The tile and the map are untouched
    // here; they change when RemoveBookmarkItem is called.
    if (mvc::Facade::HasCore("WebViewModule"))
        FacadeRefer::WebViewFacade()->SendNotification(Constant::Event_WebViewModule_RemoveBookmark, item.RelatedAppInfo());
}

}  // namespace dirudu
