#pragma once

#include <functional>
#include <string>

#include "ui/audio/AudioManager.h"

namespace dirudu {

// The sound-effect manager: effects by path under "Sounds/SE" on a pool of players (10 by
// default). An effect started again while the same clip has only just started is damped, or
// dropped within 25 ms, so that a burst of one effect does not pile up.
class SEManager : public AudioManager<SEManager> {
public:
    static constexpr const char* AUDIO_DIRECTORY_PATH = "Sounds/SE";

    // At start-up: creates the object "SEManager" with the manager when the settings ask for it.
    static void Initialize();

    // Plays "SE/" + audioPath, damped; the callback runs when the effect ends (never for an
    // effect that was dropped or could not be loaded).
    void Play(const std::string& audioPath, float volumeRate = 1.0f, float delay = 0.0f, float pitch = 1.0f,
              bool isLoop = false, Callback callback = {});
    void Play(const engine::Ref<engine::AudioClip>& clip, float volumeRate = 1.0f, float delay = 0.0f,
              float pitch = 1.0f, bool isLoop = false, Callback callback = {});
    // A one-shot 3D effect at the position, damped like the others.
    void PlayAtPoint(const std::string& audioPath, const engine::Vector3& position, float volumeRate = 1.0f);
    // The rate damped by the players of the same clip: 0 when one started within 25 ms, × 0.8
    // within 50 ms and × 0.9 within 100 ms of each, compounding. Unchanged with damping off.
    float AdjustVolumeRate(float volumeRate, const std::string& audioPathOrName) const;

protected:
    void Init() override;
    int _audioPlayerNum() const override;

private:
    bool _shouldAdjustVolumeRate = true;
};

}  // namespace dirudu
