#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

class YoutubeMainView;
class YoutubePlayView;

// The online-video hub shared by the media views: the open main view, the current queries and
// the region, and the operations the views share. Main thread.
class YoutubeManager {
public:
    // The online-video region; the main view opens its watch-now tab only in "US".
    static inline std::string Region = "US";
    // The current main query is a category id (true) or free text (false).
    static inline bool IsSearchInputId = false;
    static inline std::string SearchInputStr;
    // Whether the play view's search query is a category id; every operation here sets it false.
    static inline bool IsPlaySearchInputId = false;
    // The last free-text query, which the play view offers as its own search list.
    static inline std::string PlaySearchInputStr;
    // The video whose comments are on show.
    static inline std::string CommentInputStr;
    // The grid shows a category button's results (true) or a text search's (false).
    static inline bool IsMainView = false;

    // The open main view, none once it closed.
    static engine::Ref<dirudu::YoutubeMainView>& YoutubeMainView();

    // The play view, none before the first video; hidden, not gone, once closed.
    static engine::Ref<dirudu::YoutubePlayView>& YoutubePlayView();
    // Makes the play view the first time, afterwards shows it again at the anchor and starts its
    // placement.
    static void CreateYoutubePlayView(const engine::Ref<engine::Transform>& anchor);

    // Closes an open main view, then opens one 3 m along the anchor's forward, turned like it.
    static void CreateYoutubeMainView(const engine::Ref<engine::Transform>& anchor);
    // The first page of a query by category id or by text, replacing the service's list; the open
    // main view's grid is rebuilt when it arrives.
    static void SearchYoutubeItems(bool isId, const std::string& str);
    static void RefreshYoutubeMainViewQueryItems();
    // Whether the list holds n > 0 items and n < mul × (index + 2): the row after next of a list
    // with mul items a row is beyond what is loaded, so the next page is due.
    static bool PreLoadSearchedItems(int index, int mul);
    static bool PreLoadPlaySearchedItems(int index, int mul);
    static bool PreLoadCommentItems(int index, int mul);
    static bool PreLoad(int count, int index, int mul);

    // A text wider than infoWidth is cut to fit and ends with "...".
    static void TextHandle(const engine::Ref<engine::Text>& text, float infoWidth);
    // Drops the text's last character until it is at most width wide (or empty); the text shows
    // each step, and the result is returned.
    static std::string HandleTextLength(const engine::Ref<engine::Text>& text, float width);
};

}  // namespace dirudu
