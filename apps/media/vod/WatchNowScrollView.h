#pragma once

#include "ui/views/helix/InfiniteHelixScrollView.h"

namespace dirudu {

class WatchNowItem;

// The watch-now tab's posters: the helix view's wall of 12 × 4 cells and its turning helix, with
// the posters flying onto the helix over random times, a slide sound as they leave the wall while
// the tab shows, and a layout made again when a list longer than the posters comes. Main thread.
class WatchNowScrollView : public InfiniteHelixScrollView {
public:
    float m_MinTranslateDuration = 1.3f;

    // Builds the layout for the first list; a later list longer than the posters builds it anew
    // (a first empty list would otherwise leave the tab empty for good), a shorter one keeps it.
    void Init(int itemsCount, int wallWidth, int wallHeight);
    // The poster at the index, or null.
    engine::Ref<WatchNowItem> GetWatchNowItem(int index) const;
    // Every poster hidden.
    void SetHideObj();

protected:
    void OnSwitchingToHelix() override;
    void FlyToHelix(const engine::Ref<HelixScrollItem>& item) override;
};

}  // namespace dirudu
