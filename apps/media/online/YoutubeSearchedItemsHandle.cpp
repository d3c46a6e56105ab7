/*
 * Shows the current search results as a two-column grid and loads more as the user nears the end.
 * Init rebuilds the grid from the top; each row bound after that goes through ShowInfo to UpdateUI
 * and may request another page, whose callback runs ReInit to extend the grid. The results stay in
 * the shared LiveInfoProxy and rows read them by index, so m_LoadedCount is what remembers how
 * many there were before.
 */
#include "apps/media/online/YoutubeSearchedItemsHandle.h"

#include <memory>

#include "apps/media/data/LiveFacade.h"
#include "apps/media/data/LiveInfoProxy.h"
#include "apps/media/online/YoutubeItem.h"
#include "apps/media/online/YoutubeManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"

namespace dirudu {

// The template sets the list after the handle is added: bound on first use as well.
void YoutubeSearchedItemsHandle::Awake() { Bind(); }

void YoutubeSearchedItemsHandle::Init() {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy || !m_Tool) return;
    Bind();
    sceneObject()->SetActive(true);
    // Set before the rows are built, since binding them can lead to ReInit, which compares against
    // this count.
    m_LoadedCount = static_cast<int>(proxy->YoutubeSearchItems.size());
    Rebuild(Rows(m_LoadedCount));
}

void YoutubeSearchedItemsHandle::ReInit() {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy || !m_Tool) return;
    sceneObject()->SetActive(true);
    const int before = m_LoadedCount;
    m_LoadedCount = static_cast<int>(proxy->YoutubeSearchItems.size());
    const int rows = Rows(m_LoadedCount);
    m_Tool->SetTotalCount(rows);
    // The list binds a row view only as it scrolls past: one bound before its results came
    // would stay part empty, or hidden, in the middle of the grid.
    for (const engine::Ref<IScrollViewItem>& row : m_Tool->DataLink()) {
        auto* items = dynamic_cast<YoutubeSearchedItemRoot*>(row.Get());
        if (!items || items->DataIndex() < 0 || items->DataIndex() >= rows) continue;
        // A row is filled again if its last slot lay beyond the old results. Going from 3 to 5
        // results, row 0 ends at 2 and is left alone, while row 1 ends at 4 and gets its missing
        // item.
        if (kItemsPerRow * (items->DataIndex() + 1) > before) items->RefreshItemByIndex(items->DataIndex());
    }
}

void YoutubeSearchedItemsHandle::ShowInfo(IScrollViewItem& row, int index) {
    if (auto* items = dynamic_cast<YoutubeSearchedItemRoot*>(&row)) items->UpdateUI(index);
    if (!YoutubeManager::PreLoadSearchedItems(index, kItemsPerRow)) return;
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy) return;
    engine::Ref<YoutubeSearchedItemsHandle> self(this);
    proxy->GetYoutubeSearchVideoInfo(YoutubeManager::IsSearchInputId, YoutubeManager::SearchInputStr, [self] {
        if (self) self->ReInit();
    });
}

void YoutubeSearchedItemRoot::Recover() {
    for (const engine::Ref<YoutubeItem>& item : m_ItemList)
        if (item) item->Recover();
}

void YoutubeSearchedItemRoot::UpdateUI(int index) {
    // Hidden first because RefreshItemByIndex returns early when there are no results, and a
    // reused row would otherwise keep showing its former items.
    sceneObject()->SetActive(false);
    _dataIndex = index;
    RefreshItemByIndex(index);
}

void YoutubeSearchedItemRoot::RefreshItemByIndex(int index) {
    std::shared_ptr<LiveInfoProxy> proxy = LiveFacade::InfoProxy();
    if (!proxy || proxy->YoutubeSearchItems.empty()) return;
    const std::vector<YoutubeSearchItems>& results = proxy->YoutubeSearchItems;
    const long count = static_cast<long>(results.size());
    // With 5 results, index 2 gives first = 4: the left item takes results[4], and the right one
    // stays hidden because 5 is not below 5.
    const long first = static_cast<long>(YoutubeSearchedItemsHandle::kItemsPerRow) * index;
    sceneObject()->SetActive(first < count);
    for (const engine::Ref<YoutubeItem>& item : m_ItemList)
        if (item) item->sceneObject()->SetActive(false);
    for (std::size_t k = 0; k < m_ItemList.size(); ++k)
        if (first + static_cast<long>(k) < count && m_ItemList[k])
            m_ItemList[k]->SetYoutubeSearchItem(results[static_cast<std::size_t>(first) + k]);
}

}  // namespace dirudu
