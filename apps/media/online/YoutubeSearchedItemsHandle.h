#pragma once

#include <string>
#include <vector>

#include "apps/media/online/YoutubeScrollList.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/views/recycling/IScrollViewItem.h"

namespace dirudu {

class ScrollViewOptimizationTool;
class YoutubeItem;

// The main view's grid of the current search results, two a row over the recycling list; a row
// bound near the end of the loaded results asks for the next page. Main thread.
class YoutubeSearchedItemsHandle : public YoutubeScrollList {
public:
    static constexpr int kItemsPerRow = 2;

    // Rebuilt for the service's current list, from its top.
    void Init();
    // A further page arrived: more rows, the scroll position kept; rows on show that waited for
    // these results are filled.
    void ReInit();
    void ShowInfo(IScrollViewItem& row, int index) override;
    static int Rows(int count) { return (count + kItemsPerRow - 1) / kItemsPerRow; }

protected:
    void Awake() override;

private:
    // The results the rows were last sized for.
    int m_LoadedCount = 0;
};

// One row of the grid: the results 2 × index and 2 × index + 1. Main thread.
class YoutubeSearchedItemRoot : public YoutubeListRow {
public:
    static constexpr const char* Template = "Prefab/Youtube/YoutubeSearchedItemRoot";

    void Recover() override;

    void UpdateUI(int index);
    void RefreshItemByIndex(int index);

    // Left, then right.
    std::vector<engine::Ref<YoutubeItem>> m_ItemList;
};

}  // namespace dirudu
