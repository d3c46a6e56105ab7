/*
 * Adapts the helix scroll view to film posters: it decides when a new list forces a new layout,
 * finds posters by index, and gives each poster its own flight time onto the helix.
 */
#include "apps/media/vod/WatchNowScrollView.h"

#include "apps/media/LiveWindowViews.h"
#include "apps/media/vod/WatchNowItem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "ui/audio/SEManager.h"

namespace dirudu {

// After an empty first list, 20 films pass the test (20 > 0 and 20 <= 48), so the old layout is
// cleared before the base class builds. With 60 films nothing is cleared.
void WatchNowScrollView::Init(int itemsCount, int wallWidth, int wallHeight) {
    // More films than cells gives no layout, so the posters there stay.
    if (inited() && itemsCount > itemCount() && itemsCount <= wallWidth * wallHeight) ClearLayout();
    InfiniteHelixScrollView::Init(itemsCount, wallWidth, wallHeight);
}

// Null also stands for an item without the poster component. WatchNowViewHandle::Refresh walks the
// indices until it meets null.
engine::Ref<WatchNowItem> WatchNowScrollView::GetWatchNowItem(int index) const {
    const engine::Ref<HelixScrollItem> item = GetHelixScrollItem(index);
    return item ? item->sceneObject()->GetComponent<WatchNowItem>() : nullptr;
}

void WatchNowScrollView::SetHideObj() {
    for (int k = 0; k < itemCount(); ++k)
        if (const engine::Ref<HelixScrollItem> item = GetHelixScrollItem(k)) item->sceneObject()->SetActive(false);
}

void WatchNowScrollView::OnSwitchingToHelix() {
    // The switch can come from a delayed call, after another tab was chosen; the sound then stays
    // off.
    if (VodViewManager::CurrentClickTVType != ClickTVType::WathchNow) return;
    if (const engine::Ref<SEManager> sounds = SEManager::Instance())
        sounds->PlayAtPoint("gridtohelix_slide.wav", transform()->position(), 1.0f);
}

// The item must not be null, as it is used untested; one without a poster component flies the base
// class's way.
void WatchNowScrollView::FlyToHelix(const engine::Ref<HelixScrollItem>& item) {
    const engine::Ref<WatchNowItem> poster = item->sceneObject()->GetComponent<WatchNowItem>();
    if (poster)
        poster->MoveContentAnchorToParent(m_TranslateDuration, m_MinTranslateDuration);
    else
        InfiniteHelixScrollView::FlyToHelix(item);
}

}  // namespace dirudu
