#pragma once

#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

class IAudioDispose;

// One slot of a manager's pool: an engine voice on the manager's object with a start delay,
// volume fades, pausing and a completion callback. The manager owns it and runs its per-frame
// step while it is not idle. Main thread only.
class AudioPlayer {
public:
    enum class State { Wait = 0, Delay = 1, Playing = 2, Pause = 3, Fading = 4 };
    using Callback = std::function<void()>;

    // The voice is set not to play by itself; the manager outlives the player.
    AudioPlayer(engine::Ref<engine::AudioSource> audioSource, IAudioDispose* audioDispose);

    // Cuts off what the player was playing (its callback dropped) and starts the clip, at once or
    // after the delay.
    void Play(const engine::Ref<engine::AudioClip>& clip, float baseVolume, float volumeRate, float delay, float pitch,
              bool isLoop, Callback callback);
    // Drops the completion callback and lets go of the clip; a pending fade callback never runs.
    void Stop();
    void Stop(const std::string& audioName);
    // Holds the sound where it is; a delay still to wait keeps what is left of it.
    void Pause();
    void Pause(const std::string& audioName);
    void UnPause();
    void UnPause(const std::string& audioName);
    // Fades the volume between from and to (factors of base volume × rate) over the duration;
    // ignored while idle or paused. A fade to 0 ends the sound; the callback runs when it ends.
    void Fade(float duration, float from, float to, Callback callback);
    void Fade(const std::string& audioName, float duration, float from, float to, Callback callback);
    void ChangeVolume(float baseVolume);
    void ChangeVolumeRate(float volumeRate);
    // Base volume × volume rate.
    float GetVolume() const;

    // One frame of the delay, the fade or the end of the clip.
    void Update(float deltaTime);

    State CurrentState() const { return _currentState; }
    // Seconds into the clip.
    float PlayedTime() const;
    // The part of the start delay already waited.
    float ElapsedDelay() const { return _initialDelay - _currentDelay; }
    // The clip's name; empty without a clip.
    std::string CurrentAudioName() const;
    const engine::Ref<engine::AudioSource>& audioSource() const { return _audioSource; }

private:
    void FadeStep(float deltaTime);
    void Finish();
    void ApplyVolume(float factor);

    engine::Ref<engine::AudioSource> _audioSource;
    Callback _callback;
    State _currentState = State::Wait;
    float _baseVolume = 1.0f;
    float _volumeRate = 1.0f;
    float _initialDelay = 0.0f;
    float _currentDelay = 0.0f;
    float _fadeProgress = 0.0f;
    float _fadeDuration = 0.0f;
    float _fadeFrom = 1.0f;
    float _fadeTo = 1.0f;
    Callback _fadeCallback;
    IAudioDispose* _audioDispose;
};

}  // namespace dirudu
