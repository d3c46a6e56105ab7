#pragma once

#include <string>
#include <utility>

#include "apps/browser/WebBrowserState.h"
#include "engine/math/Vector3.h"

namespace dirudu {

// The names of the messages a web window's controls, its home page and the share side send to
// the window's content, and the bodies that are not plain values.
struct WebWindowMessages {
    static constexpr const char* EVENT_ON_BACK = "EVENT_ON_BACK";
    static constexpr const char* EVENT_ON_FORWARD = "EVENT_ON_FORWARD";
    static constexpr const char* EVENT_ON_REFRESH = "EVENT_ON_REFRESH";
    static constexpr const char* EVENT_ZOOM_CHANGED = "EVENT_ZOOM_CHANGED";
    static constexpr const char* EVENT_ON_SEARCH = "EVENT_ON_SEARCH";
    static constexpr const char* EVENT_ON_STAR = "EVENT_ON_STAR";
    static constexpr const char* EVENT_ON_UNSTAR = "EVENT_ON_UNSTAR";
    static constexpr const char* EVENT_ON_USE_MOBILE_AGENT_CHANGE = "EVENT_ON_USE_MOBILE_AGENT_CHANGE";
    static constexpr const char* EVENT_ON_NEWTAB = "EVENT_ON_NEWTAB";
    static constexpr const char* EVENT_ENTER_WATERFALL_STATE = "EVENT_ENTER_WATERFALL_STATE";
    static constexpr const char* EVENT_EXIT_WATERFALL_STATE = "EVENT_EXIT_WATERFALL_STATE";
    static constexpr const char* EVENT_ON_SCREEN_SHARE = "EVENT_ON_SCREEN_SHARE";
    static constexpr const char* EVENT_START_SHARE = "EVENT_START_SHARE";

    // "EVENT_ON_NEWTAB": the mode of the new window and the world position of the pressed button.
    using NewTabRequest = std::pair<WebViewBrowseMode, engine::Vector3>;
};

}  // namespace dirudu
