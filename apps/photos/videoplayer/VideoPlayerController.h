#pragma once

#include <memory>

#include "apps/photos/videoplayer/VideoInfo.h"
#include "engine/core/Ref.h"

namespace dirudu {

class ScreenController;
class VideoPlayerBase;

// Binds a player to a screen without a page: a loaded video plays once ready and shows on the
// screen from its first picture.
class VideoPlayerController {
public:
    // Binds both once; later calls keep the first pair.
    void Init(std::shared_ptr<VideoPlayerBase> videoplayer, engine::Ref<ScreenController> screencontroller);
    // The entry's screen type by name and its path as it stands.
    void LoadVideo(const videoplayer::VideoInfo& video);

private:
    std::shared_ptr<VideoPlayerBase> m_VideoPlayer;
    engine::Ref<ScreenController> m_ScreenController;
    bool m_IsInited = false;
};

}  // namespace dirudu
