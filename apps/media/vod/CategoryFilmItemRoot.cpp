/*
 * Fills a recycled grid row with the films that belong to its index. UpdateUI stores the category
 * and index, then RefreshItemByIndex looks the films up in the shared LiveInfoProxy, by channel
 * type and then by classification, and hands them to the posters.
 */
#include "apps/media/vod/CategoryFilmItemRoot.h"

#include <memory>

#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/vod/CategoryFilmItemView.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace dirudu {

engine::Ref<engine::RectTransform> CategoryFilmItemRoot::rectTransform() { return sceneObject()->GetComponent<engine::RectTransform>(); }

void CategoryFilmItemRoot::Init(ScrollViewOptimizationTool& scrollView) { m_OptimizationScrollView = &scrollView; }

void CategoryFilmItemRoot::Recover() {
    for (const engine::Ref<CategoryFilmItemView>& poster : m_ItemList)
        if (poster) poster->Recover();
}

void CategoryFilmItemRoot::SetItemObjState(bool isShow) { sceneObject()->SetActive(isShow); }

void CategoryFilmItemRoot::UpdateUI(const CategoryItem& data, int index) {
    // The row is hidden first, because the refresh returns early when the proxy or the category's
    // list is missing and would otherwise leave the previous films on show.
    SetItemObjState(false);
    m_CategoryItem = data;
    _dataIndex = index;
    RefreshItemByIndex(index);
}

void CategoryFilmItemRoot::RefreshItemByIndex(int index) {
    std::shared_ptr<LiveFacade> facade = LiveFacade::GetInstance();
    std::shared_ptr<LiveInfoProxy> proxy = facade ? facade->RetrieveProxy<LiveInfoProxy>(LiveInfoProxy::NAME) : nullptr;
    if (!proxy) return;
    const auto channel = proxy->VodCategoryListDic.find(m_CategoryItem.Type);
    if (channel == proxy->VodCategoryListDic.end()) return;
    const auto films = channel->second.find(m_CategoryItem.Classification);
    if (films == channel->second.end()) return;
    const long count = static_cast<long>(films->second.size());
    // Row 2 starts at film 8; with 10 films loaded it shows films 8 and 9 and leaves its last two
    // posters hidden.
    const long first = 4L * index;
    SetItemObjState(first < count);
    // All posters are switched off first; SetItem switches its own back on, so the slots past the
    // last film stay dark.
    for (const engine::Ref<CategoryFilmItemView>& poster : m_ItemList)
        if (poster) poster->sceneObject()->SetActive(false);
    for (std::size_t i = 0; i < m_ItemList.size(); ++i)
        if (first + static_cast<long>(i) < count && m_ItemList[i])
            m_ItemList[i]->SetItem(films->second[static_cast<std::size_t>(first) + i]);
}

}  // namespace dirudu
