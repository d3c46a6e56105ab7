#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/host/Host.h"

namespace engine::video_detail {

// The running host's video players, stepped once per frame before Update.
class VideoSystem : public HostService {
public:
    VideoSystem();
    ~VideoSystem() override;

    static VideoSystem* Current();

    void Register(VideoPlayer* player);
    void Unregister(VideoPlayer* player);
    void Update(double deltaSeconds);

private:
    std::vector<VideoPlayer*> m_Players;
};

}  // namespace engine::video_detail
