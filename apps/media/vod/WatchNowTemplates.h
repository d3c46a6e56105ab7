#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

class WatchNowViewHandle;

// The watch-now tab's poster template "Prefab/WatchNowItem" and the tab itself: the wall and
// helix roots, the focus box over them, the shake button and its tip.
class WatchNowTemplates {
public:
    static constexpr const char* ItemTemplate = "Prefab/WatchNowItem";

    // Registers the poster template when the running host does not know it yet.
    static void Register();
    // The tab under parent, in metres (parent unscaled).
    static engine::Ref<WatchNowViewHandle> BuildTab(const engine::Ref<engine::Transform>& parent);
};

}  // namespace dirudu
