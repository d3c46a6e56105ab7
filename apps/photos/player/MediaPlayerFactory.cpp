/*
 * Tries the cast to the engine's video player and, if it holds, returns a new adapter already
 * bound, so callers need no Init of their own.
 */
#include "apps/photos/player/MediaPlayerFactory.h"

#include "apps/photos/player/PluginMediaPlayer.h"
#include "engine/video/VideoPlayer.h"

namespace dirudu {

std::shared_ptr<VideoPlayerBase> MediaPlayerFactory::Create(const engine::Ref<engine::Behaviour>& component) {
    engine::Ref<engine::VideoPlayer> player = component.As<engine::VideoPlayer>();
    if (!player) return nullptr;
    auto adapter = std::make_shared<PluginMediaPlayer>();
    adapter->Init(player);
    return adapter;
}

}  // namespace dirudu
