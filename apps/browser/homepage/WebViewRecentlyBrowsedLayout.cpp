#include "apps/browser/homepage/WebViewRecentlyBrowsedLayout.h"

#include "apps/browser/homepage/WebSquareMXButton.h"
#include "apps/browser/proxy/WebViewHistoryProxy.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/modules/FacadeRefer.h"
#include "mvc/Facade.h"

namespace dirudu {

void WebViewRecentlyBrowsedItem::Init() {
    if (m_Inited) return;
    m_Inited = true;
    if (!itemButton) return;
    itemButton->Init();
    if (itemButton->MainImage()) m_CachedColor = itemButton->MainImage()->color();
    itemButton->onClick.Subscribe([this] {
        if (OnRecentlyBrowsedItemClick) OnRecentlyBrowsedItemClick(*this);
    });
    itemButton->onCloseButtonClick.Subscribe([this] {
        if (OnRecentlyBrowsedItemClose) OnRecentlyBrowsedItemClose(*this);
    });
}

void WebViewRecentlyBrowsedItem::FillData(const std::shared_ptr<WebViewRecentlyBrowsedInfo>& info) {
    Init();
    if (!info) {
        m_Info = nullptr;
        m_Favicon = SharedTexture();
        sceneObject()->SetActive(false);
        return;
    }
    m_Info = info;
    if (itemButton) {
        itemButton->SetButtonName(info->label);
        m_Favicon = info->GetFaviconTexture();
        itemButton->SetIconImageTexture(m_Favicon ? engine::Ref<engine::Texture>(m_Favicon.Get().Get())
                                                  : engine::Ref<engine::Texture>(defaultFaviconTexture.Get()));
        const engine::Ref<engine::Texture2D>& snapshot = info->GetSnapshotTexture();
        itemButton->SetMainImageTexture(engine::Ref<engine::Texture>(snapshot.Get()));
        if (itemButton->MainImage()) itemButton->MainImage()->SetColor(snapshot ? engine::Color::white : m_CachedColor);
    }
    if (placeHoldIconGo) placeHoldIconGo->SetActive(!info->GetSnapshotTexture());
    sceneObject()->SetActive(true);
}

void WebViewRecentlyBrowsedLayout::Init() {
    if (m_Inited) return;
    m_Inited = true;
    if (!itemsContainer) return;
    for (int i = 0; i < ItemCount; ++i) {
        engine::Ref<engine::SceneObject> object = engine::Templates::Instantiate(itemTemplate, itemsContainer->transform());
        engine::Ref<WebViewRecentlyBrowsedItem> item = object ? object->GetComponent<WebViewRecentlyBrowsedItem>() : nullptr;
        if (!item) continue;
        object->transform()->SetLocalRotation(engine::Quaternion::identity);
        object->transform()->SetLocalScale(engine::Vector3::one);
        object->transform()->SetAsLastSibling();
        item->Init();
        item->OnRecentlyBrowsedItemClick = [this](WebViewRecentlyBrowsedItem& tile) { OnRecentlyBrowsedItemClick(tile); };
        item->OnRecentlyBrowsedItemClose = [this](WebViewRecentlyBrowsedItem& tile) { OnRecentlyBrowsedItemClose(tile); };
        object->SetActive(false);
        m_RecentlyBrowsedItemList.push_back(item);
    }
}

void WebViewRecentlyBrowsedLayout::FillData(const std::shared_ptr<InfoList>& list) {
    Init();
    m_TotalItemsCount = 0;
    for (int i = 0; i < static_cast<int>(m_RecentlyBrowsedItemList.size()); ++i) {
        std::shared_ptr<WebViewRecentlyBrowsedInfo> info =
            list && i < static_cast<int>(list->size()) ? (*list)[static_cast<std::size_t>(i)] : nullptr;
        if (const engine::Ref<WebViewRecentlyBrowsedItem>& item = m_RecentlyBrowsedItemList[static_cast<std::size_t>(i)]) {
            item->FillData(info);
            if (info) ++m_TotalItemsCount;
        }
    }
    UpdateActiveState();
}

void WebViewRecentlyBrowsedLayout::OnBrowseMode(WebViewBrowseMode mode) {
    m_BrowseMode = mode;
    UpdateActiveState();
}

void WebViewRecentlyBrowsedLayout::UpdateActiveState() {
    sceneObject()->SetActive(m_BrowseMode == WebViewBrowseMode::Normal && m_TotalItemsCount > 0);
}

void WebViewRecentlyBrowsedLayout::OnRecentlyBrowsedItemClick(WebViewRecentlyBrowsedItem& item) {
    if (item.RecentlyBrowsedInfo() && OnOpenRecentlyBrowsedWebView) OnOpenRecentlyBrowsedWebView(item.RecentlyBrowsedInfo()->url);
}

void WebViewRecentlyBrowsedLayout::OnRecentlyBrowsedItemClose(WebViewRecentlyBrowsedItem& item) {
    if (!item.RecentlyBrowsedInfo() || !mvc::Facade::HasCore("WebViewModule")) return;
    if (auto history = FacadeRefer::WebViewFacade()->RetrieveProxy<WebViewHistoryProxy>(WebViewHistoryProxy::NAME))
        history->RemoveRecentlyBrowsed(item.RecentlyBrowsedInfo());
}

}  // namespace dirudu
