#include "apps/photos/MediaPlayerFactory.h"

#include "apps/photos/EngineVideoPlayer.h"
#include "engine/video/VideoPlayer.h"

namespace dirudu {

std::shared_ptr<VideoPlayerBase> MediaPlayerFactory::Create(const engine::Ref<engine::Behaviour>& component) {
    engine::Ref<engine::VideoPlayer> player = component.As<engine::VideoPlayer>();
    if (!player) return nullptr;
    return std::make_shared<EngineVideoPlayer>(player);
}

}  // namespace dirudu
