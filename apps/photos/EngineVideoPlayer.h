#pragma once

#include <string>

#include "apps/photos/VideoPlayerBase.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class VideoPlayer;
}

namespace dirudu {

// The application's player over the engine's VideoPlayer: a load prepares without playing, so
// ready comes before any picture is shown and the first picture follows Play.
class EngineVideoPlayer : public VideoPlayerBase {
public:
    explicit EngineVideoPlayer(engine::Ref<engine::VideoPlayer> player);
    ~EngineVideoPlayer() override;
    EngineVideoPlayer(const EngineVideoPlayer&) = delete;
    EngineVideoPlayer& operator=(const EngineVideoPlayer&) = delete;

    void Load(const std::string& uri) override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    engine::Ref<engine::Texture> GetVideoTexture() const override;

private:
    engine::Ref<engine::VideoPlayer> m_Player;
    engine::EventToken m_Prepared = 0;
    engine::EventToken m_Started = 0;
    engine::EventToken m_Finished = 0;
    engine::EventToken m_Failed = 0;
};

}  // namespace dirudu
