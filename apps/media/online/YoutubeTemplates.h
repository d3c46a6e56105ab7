#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace dirudu {

class YoutubeHandle;
class YoutubeCommentScrollView;
class YoutubePlayHistoryScrollView;
class YoutubePlayRelateScrollView;
class YoutubePlaySearchScrollView;

// The online-video templates: the main view "Prefab/Youtube/YoutubeMainView" with its search bar,
// category column, chip ring and grid, the grid's row "Prefab/Youtube/YoutubeSearchedItemRoot",
// the rows of the play view's lists (history, related, search and comments), and the button of
// the media centre's online-video tab.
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
    // The play view's other lists alike: related videos, its own search results and the comments.
    static engine::Ref<YoutubePlayRelateScrollView> BuildRelateList(const engine::Ref<engine::Transform>& parent,
                                                                    engine::Vector2 at, engine::Vector2 size);
    static engine::Ref<YoutubePlaySearchScrollView> BuildSearchList(const engine::Ref<engine::Transform>& parent,
                                                                    engine::Vector2 at, engine::Vector2 size);
    static engine::Ref<YoutubeCommentScrollView> BuildCommentList(const engine::Ref<engine::Transform>& parent,
                                                                  engine::Vector2 at, engine::Vector2 size);

    static constexpr float kGridWidth = 1300.0f;
    static constexpr float kGridHeight = 760.0f;
    static constexpr float kRowHeight = 330.0f;
    static constexpr const char* HistoryRowTemplate = "Prefab/Youtube/YoutubePlayHistoryItemRoot";
    static constexpr const char* RelateRowTemplate = "Prefab/Youtube/YoutubePlayRelateItemRoot";
    static constexpr const char* SearchRowTemplate = "Prefab/Youtube/YoutubePlaySearchItemRoot";
    static constexpr const char* CommentRowTemplate = "Prefab/Youtube/YoutubeCommentItemRoot";
    static constexpr float kCommentRowHeight = 200.0f;
};

}  // namespace dirudu
