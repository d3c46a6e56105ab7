#pragma once

#include <string>

namespace dirudu {

// The body of the web-view module's notification "Event_WebViewModule_SearchFromHome": the
// address to open in a new web window and how the window opens.
struct WebSearchFromHome {
    // The web window's opening animations; a scanned address opens with Normal, a search typed
    // on the home's search bar flies in.
    enum class OpenAnimation { Normal = 0, FlyIn = 1, PickUp = 2 };

    std::string address;
    OpenAnimation animation = OpenAnimation::Normal;
};

}  // namespace dirudu
