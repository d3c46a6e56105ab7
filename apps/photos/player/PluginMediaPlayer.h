#pragma once

#include <string>

#include "apps/photos/player/VideoPlayerBase.h"
#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace dirudu {

// The application's player over the engine's video component: every operation forwards to it.
// A load prepares without playing, so ready comes before any picture and the first picture
// follows Play.
class PluginMediaPlayer : public VideoPlayerBase {
public:
    PluginMediaPlayer() = default;
    ~PluginMediaPlayer() override;
    PluginMediaPlayer(const PluginMediaPlayer&) = delete;
    PluginMediaPlayer& operator=(const PluginMediaPlayer&) = delete;

    // Binds the component once; a later call keeps the first one.
    void Init(const engine::Ref<engine::VideoPlayer>& player);

    void Load(const std::string& uri) override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    engine::Ref<engine::Texture> GetVideoTexture() const override;
    void SeekTo(float positionMs) override;
    void SetVolume(float volume) override;
    float GetVolume() const override;
    float GetDuration() const override;
    float GetCurrentPosition() const override;
    // Position over duration; 0 while the duration is unknown or not above 0.
    float GetCurrentPercentage() const override;
    int GetVideoWidth() const override;
    int GetVideoHeight() const override;
    bool IsPlaying() const override;
    void Release() override;

private:
    bool HasMediaInfo() const;

    engine::Ref<engine::VideoPlayer> m_Player;
    bool m_IsInited = false;
    engine::EventToken m_Prepared = 0;
    engine::EventToken m_Started = 0;
    engine::EventToken m_Finished = 0;
    engine::EventToken m_Failed = 0;
};

}  // namespace dirudu
