#pragma once

#include <string>

namespace dirudu {

// The online-video hub shared by the media views.
class YoutubeManager {
public:
    // The online-video region; the main view opens its watch-now tab only in "US".
    static inline std::string Region = "US";
};

}  // namespace dirudu
