/*
 * Runs one voice as a small state machine: Play enters Delay or Playing, Update moves the sound on
 * each frame, and Finish returns the player to Wait. The natural end, Stop and a fade to 0 all go
 * through Finish, which reports the clip to the manager and empties the voice. The volume set on
 * the voice is the product of base volume, rate and a fade factor. Callbacks run inside these
 * calls, after the state is settled, so a callback may start a new sound on the same player.
 */
#include "ui/audio/AudioPlayer.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/time/Time.h"
#include "ui/audio/IAudioDispose.h"

namespace dirudu {

AudioPlayer::AudioPlayer(engine::Ref<engine::AudioSource> audioSource, IAudioDispose* audioDispose)
    : _audioSource(std::move(audioSource)), _audioDispose(audioDispose) {
    if (_audioSource) _audioSource->SetPlayOnAwake(false);
}

void AudioPlayer::Play(const engine::Ref<engine::AudioClip>& clip, float baseVolume, float volumeRate, float delay,
                       float pitch, bool isLoop, Callback callback) {
    // Finish reports the old clip as released and clears the old delay and fade; a leftover fade
    // duration would send the new sound into Fading once its delay ends. The callback is dropped
    // first because Finish would run it.
    if (_currentState != State::Wait) {
        _callback = nullptr;
        Finish();
    }
    _volumeRate = volumeRate;
    _baseVolume = baseVolume;
    _initialDelay = delay;
    _currentDelay = delay;
    _fadeCallback = nullptr;
    _callback = std::move(callback);
    if (!_audioSource) return;
    _audioSource->Stop();
    _audioSource->SetVolume(baseVolume * volumeRate);
    _audioSource->SetPitch(pitch);
    _audioSource->SetLoop(isLoop);
    _audioSource->SetClip(clip);
    // With a delay the voice is fully set up but silent until Update has counted the delay down;
    // zero or a negative delay starts it at once.
    if (delay > 0.0f) {
        _currentState = State::Delay;
    } else {
        _currentState = State::Playing;
        _audioSource->Play();
    }
}

void AudioPlayer::Stop() {
    _callback = nullptr;
    Finish();
}

void AudioPlayer::Stop(const std::string& audioName) {
    if (CurrentAudioName() == audioName) Stop();
}

// During a delay the voice has not started, so only the state changes and _currentDelay keeps the
// remainder.
void AudioPlayer::Pause() {
    if ((_currentState == State::Playing || _currentState == State::Fading) && _audioSource) _audioSource->Pause();
    _currentState = State::Pause;
}

void AudioPlayer::Pause(const std::string& audioName) {
    if (CurrentAudioName() == audioName) Pause();
}

// The state before the pause is not stored but worked out from what is left. A delay of 1.0 paused
// after 0.4 still has 0.6 and returns to Delay; with the delay used up, a fade duration above 0
// means an unfinished fade, otherwise plain playing.
void AudioPlayer::UnPause() {
    if (_currentState != State::Pause) return;
    if (!_audioSource || !_audioSource->clip()) {
        _currentState = State::Wait;
    } else if (_currentDelay > 0.0f) {
        _currentState = State::Delay;
    } else {
        _audioSource->UnPause();
        _currentState = _fadeDuration > 0.0f ? State::Fading : State::Playing;
    }
}

void AudioPlayer::UnPause(const std::string& audioName) {
    if (CurrentAudioName() == audioName) UnPause();
}

// A new fade replaces a running one, whose callback then never runs. During a delay the values are
// only stored, and Update begins the fade when the voice starts. Otherwise the first step is taken
// here, so the starting volume does not wait for the next frame.
void AudioPlayer::Fade(float duration, float from, float to, Callback callback) {
    if (_currentState != State::Delay && _currentState != State::Playing && _currentState != State::Fading) return;
    _fadeProgress = 0.0f;
    _fadeDuration = duration;
    _fadeFrom = from;
    _fadeTo = to;
    _fadeCallback = std::move(callback);
    if (_currentState == State::Playing) _currentState = State::Fading;
    if (_currentState == State::Fading) FadeStep(engine::Time::deltaTime());
}

void AudioPlayer::Fade(const std::string& audioName, float duration, float from, float to, Callback callback) {
    if (CurrentAudioName() == audioName) Fade(duration, from, to, std::move(callback));
}

// During a fade, the next FadeStep applies its own factor to the new base volume.
void AudioPlayer::ChangeVolume(float baseVolume) {
    _baseVolume = baseVolume;
    ApplyVolume(1.0f);
}

void AudioPlayer::ChangeVolumeRate(float volumeRate) {
    _volumeRate = volumeRate;
    ApplyVolume(1.0f);
}

// The fade factor is left out, so a sound halfway through a fade still reports its full volume.
float AudioPlayer::GetVolume() const { return _baseVolume * _volumeRate; }

void AudioPlayer::Update(float deltaTime) {
    switch (_currentState) {
        case State::Playing:
            // A clip that ended stops its voice and rewinds it; a looping clip never ends.
            if (!_audioSource || (!_audioSource->isPlaying() && _audioSource->time() == 0.0f)) Finish();
            break;
        case State::Fading:
            FadeStep(deltaTime);
            break;
        case State::Delay:
            // A delay of 0.05 with frames of 0.02 leaves 0.03, 0.01, then -0.01, so the voice
            // starts in the third frame. The value stays at or below 0 afterwards, which tells
            // UnPause that the delay is over.
            _currentDelay -= deltaTime;
            if (_currentDelay > 0.0f) break;
            if (_audioSource) _audioSource->Play();
            if (_fadeDuration > 0.0f) {
                _currentState = State::Fading;
                FadeStep(deltaTime);
            } else {
                _currentState = State::Playing;
            }
            break;
        case State::Wait:
        case State::Pause:
            break;
    }
}

float AudioPlayer::PlayedTime() const { return _audioSource ? _audioSource->time() : 0.0f; }

std::string AudioPlayer::CurrentAudioName() const {
    if (!_audioSource) return {};
    const engine::Ref<engine::AudioClip> clip = _audioSource->clip();
    return clip ? clip->name() : std::string();
}

void AudioPlayer::FadeStep(float deltaTime) {
    _fadeProgress += deltaTime;
    // Linear blend: a fade from 1 to 0 over 2 seconds has t = 0.25 after 0.5 seconds, giving a
    // factor of 0.75. A duration of 0 or less counts as complete, which also avoids dividing by
    // zero.
    const float t = _fadeDuration > 0.0f ? std::min(_fadeProgress / _fadeDuration, 1.0f) : 1.0f;
    ApplyVolume((1.0f - t) * _fadeFrom + t * _fadeTo);
    if (t < 1.0f) return;
    // The fade is over: a pause and resume afterwards must not run it, or its callback, again.
    _fadeDuration = 0.0f;
    // Moved out before Finish, whose completion callback may play and fade on this player again
    // and so overwrite the member. When a fade ends in silence, the completion callback runs
    // before the fade callback.
    Callback fadeCallback = std::move(_fadeCallback);
    _fadeCallback = nullptr;
    if (_fadeTo > 0.0f)
        _currentState = State::Playing;
    else
        Finish();
    if (fadeCallback) fadeCallback();
}

void AudioPlayer::Finish() {
    _currentState = State::Wait;
    if (_audioSource) _audioSource->Stop();
    // The name comes from the voice's clip, so it must be read before the clip is cleared below.
    const std::string audioName = CurrentAudioName();
    if (_audioDispose) _audioDispose->ReleaseAudio(audioName);
    if (_audioSource) _audioSource->SetClip(nullptr);
    _initialDelay = 0.0f;
    _currentDelay = 0.0f;
    _fadeDuration = 0.0f;
    // The callback stays set until the next play or stop; a copy survives a callback that plays
    // on this player again.
    const Callback callback = _callback;
    if (callback) callback();
}

void AudioPlayer::ApplyVolume(float factor) {
    if (_audioSource) _audioSource->SetVolume(factor * _baseVolume * _volumeRate);
}

}  // namespace dirudu
