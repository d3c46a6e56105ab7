#pragma once

#include <string>

#include "ui/audio/AudioManager.h"

namespace dirudu {

// The music manager: music by path under "Sounds/BGM" on a pool of players (3 by default); new
// music stops the music playing unless duplicates are allowed.
class BGMManager : public AudioManager<BGMManager> {
public:
    static constexpr const char* AUDIO_DIRECTORY_PATH = "Sounds/BGM";

    // At start-up: creates the object "BGMManager" with the manager when the settings ask for it.
    static void Initialize();

    // Plays "BGM/" + audioPath without completion callback; unless allowsDuplicate every music
    // player stops first.
    void Play(const std::string& audioPath, float volumeRate = 1.0f, float delay = 0.0f, float pitch = 1.0f,
              bool isLoop = true, bool allowsDuplicate = false);
    void Play(const engine::Ref<engine::AudioClip>& clip, float volumeRate = 1.0f, float delay = 0.0f,
              float pitch = 1.0f, bool isLoop = true, bool allowsDuplicate = false);

    // The first player of the pool.
    AudioPlayer* _audioPlayer() const { return audioPlayers().empty() ? nullptr : audioPlayers().front().get(); }

protected:
    void Init() override;
    int _audioPlayerNum() const override;
};

}  // namespace dirudu
