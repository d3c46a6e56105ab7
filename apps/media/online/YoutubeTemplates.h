#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Transform;
}  // namespace engine

namespace dirudu {

class YoutubeHandle;

// The online-video templates: the main view "Prefab/Youtube/YoutubeMainView" with its search bar,
// category column, chip ring and grid, the grid's row "Prefab/Youtube/YoutubeSearchedItemRoot",
// and the button of the media centre's online-video tab.
class YoutubeTemplates {
public:
    // Registers the templates the running host does not know yet.
    static void Register();
    // The tab's button that opens the main view, centred in the tab's panel.
    static engine::Ref<YoutubeHandle> BuildTab(const engine::Ref<engine::Transform>& panel);

    static constexpr float kGridWidth = 1300.0f;
    static constexpr float kGridHeight = 760.0f;
    static constexpr float kRowHeight = 330.0f;
};

}  // namespace dirudu
