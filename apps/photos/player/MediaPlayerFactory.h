#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

class VideoPlayerBase;

// Wraps a video component into the application's player interface.
class MediaPlayerFactory {
public:
    // The engine's video component becomes a bound PluginMediaPlayer; any other component (or
    // none) gives null.
    static std::shared_ptr<VideoPlayerBase> Create(const engine::Ref<engine::Behaviour>& component);
};

}  // namespace dirudu
