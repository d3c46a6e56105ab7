#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Transform;
}  // namespace engine

namespace dirudu {

class YoutubeHandle;
class YoutubePlayHistoryScrollView;

// The online-video templates: the main view "Prefab/Youtube/YoutubeMainView" with its search bar,
// category column, chip ring and grid, the grid's row "Prefab/Youtube/YoutubeSearchedItemRoot",
// the play history's row "Prefab/Youtube/YoutubePlayHistoryItemRoot", and the button of the media
// centre's online-video tab.
class YoutubeTemplates {
public:
    // Registers the templates the running host does not know yet.
    static void Register();
    // The tab's button that opens the main view, centred in the tab's panel.
    static engine::Ref<YoutubeHandle> BuildTab(const engine::Ref<engine::Transform>& panel);
    // The play history's list of one video a row, "Prefab/Youtube/YoutubePlayHistoryItemRoot",
    // in a scrolled area of the size under parent.
    static engine::Ref<YoutubePlayHistoryScrollView> BuildHistoryList(const engine::Ref<engine::Transform>& parent,
                                                                      engine::Vector2 at, engine::Vector2 size);

    static constexpr float kGridWidth = 1300.0f;
    static constexpr float kGridHeight = 760.0f;
    static constexpr float kRowHeight = 330.0f;
    static constexpr const char* HistoryRowTemplate = "Prefab/Youtube/YoutubePlayHistoryItemRoot";
};

}  // namespace dirudu
