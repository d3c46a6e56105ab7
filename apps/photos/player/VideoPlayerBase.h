#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "home/shell/startup/ShellVideoPlayer.h"

namespace dirudu {

// The application's player interface over whichever video component plays. Times are in
// milliseconds, volumes from 0 to 1. What a player does not answer gives -1, false or null.
class VideoPlayerBase : public ShellVideoPlayer {
public:
    void Load(const std::string& uri) override = 0;
    void Play() override = 0;
    void Pause() override = 0;
    void Stop() override = 0;
    engine::Ref<engine::Texture> GetVideoTexture() const override { return {}; }
    virtual void SeekTo(float positionMs) { (void)positionMs; }
    virtual void SetVolume(float volume) { (void)volume; }
    virtual float GetVolume() const { return -1.0f; }
    virtual float GetDuration() const { return -1.0f; }
    virtual float GetCurrentPosition() const { return -1.0f; }
    virtual float GetCurrentPercentage() const { return -1.0f; }
    virtual int GetVideoWidth() const { return -1; }
    virtual int GetVideoHeight() const { return -1; }
    virtual bool IsPlaying() const { return false; }
    virtual void Release() {}
};

}  // namespace dirudu
