#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace dirudu {

// The capture and streaming samples' scenes, each started by name in place of the loading scene:
// the RTP stream of the mixed view with its preview panel, the audio recording and the streaming
// session's button panel.
class StreamingSampleScenes {
public:
    using Scene = std::pair<std::string, std::function<void()>>;

    // The scenes by name, with what builds their objects (the SDK's start-up objects excluded).
    static const std::vector<Scene>& Scenes();
};

}  // namespace dirudu
