#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioClip;
class AudioListener;

namespace audio_detail {
class AudioSystem;
struct Voice;
}  // namespace audio_detail

// Plays a clip on the audio output. States: stopped (time 0 unless set), playing, paused
// (isPlaying false, time kept). A clip that reaches its end without loop stops by itself and its
// time returns to 0. Play() starts from `time` when stopped or paused and restarts from 0 when
// already playing. Playback runs on the device's real-time clock, not on scaled game time.
//
// spatialBlend 0 plays the sound as it is; 1 attenuates it with distance from the listener
// (full volume within minDistance, falling as minDistance / distance, no further beyond
// maxDistance) and pans it by the listener's left-right direction to it.
class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    Ref<AudioClip> clip() const { return m_Clip; }
    // A new clip stops the current sound.
    void SetClip(const Ref<AudioClip>& clip);
    float volume() const { return m_Volume; }
    void SetVolume(float value);
    // -3 to 3; a negative pitch plays backwards (from the end when started at 0).
    float pitch() const { return m_Pitch; }
    void SetPitch(float value);
    bool loop() const { return m_Loop; }
    void SetLoop(bool value);
    bool mute() const { return m_Mute; }
    void SetMute(bool value) { m_Mute = value; }
    // Plays the clip when the source is enabled (default true).
    bool playOnAwake() const { return m_PlayOnAwake; }
    void SetPlayOnAwake(bool value) { m_PlayOnAwake = value; }
    float spatialBlend() const { return m_SpatialBlend; }
    void SetSpatialBlend(float value);
    float minDistance() const { return m_MinDistance; }
    void SetMinDistance(float value);
    float maxDistance() const { return m_MaxDistance; }
    void SetMaxDistance(float value);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;
    void SetTime(float seconds);

    // Gains for the mixer: left and right, from volume, mute and the 3D position.
    void ComputeGains(const AudioListener* listener, float& left, float& right) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnObjectDestroyed() override;

private:
    friend class audio_detail::AudioSystem;
    // Called with the system's lock held.
    void UpdateVoice(const AudioListener* listener);
    void ApplySettings();

    Ref<AudioClip> m_Clip;
    std::shared_ptr<audio_detail::Voice> m_Voice;
    audio_detail::AudioSystem* m_System = nullptr;
    float m_Volume = 1.0f;
    float m_Pitch = 1.0f;
    float m_SpatialBlend = 0.0f;
    float m_MinDistance = 1.0f;
    float m_MaxDistance = 500.0f;
    bool m_Loop = false;
    bool m_Mute = false;
    bool m_PlayOnAwake = true;
};

}  // namespace engine
