/*
 * Controls one mixer voice per source. Play, Stop, Pause and the time functions work on the voice
 * under the system's lock, because mixing uses it too. Volume, mute, blend and distances live in
 * the source and reach the voice as left and right gains, computed in Play and refreshed by
 * UpdateVoice. Pitch and loop are also pushed at once by ApplySettings.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Debug.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace engine {

using audio_detail::AudioSystem;
using audio_detail::Voice;

AudioSource::AudioSource() : m_System(AudioSystem::Current()) {
    // The system and the voice are set together, so a check of m_System also covers m_Voice in the
    // methods below. Without a system the source stays silent.
    if (m_System) {
        m_System->Register(this);
        m_Voice = m_System->CreateVoice();
    }
}

AudioSource::~AudioSource() = default;

void AudioSource::OnObjectDestroyed() {
    if (!m_System) return;
    m_System->Unregister(this);
    m_System->ReleaseVoice(m_Voice);
    // Turns later calls into no-ops, since the voice has been given back.
    m_System = nullptr;
}

void AudioSource::OnEnable() {
    if (m_PlayOnAwake && m_Clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::SetClip(const Ref<AudioClip>& clip) {
    if (!m_System) return;
    auto lock = m_System->Lock();
    m_Clip = clip;
    m_Voice->playing = false;
    m_Voice->paused = false;
    // The position counts frames of the old clip and means nothing in the new one.
    m_Voice->position = 0.0;
    m_Voice->clip = clip ? clip->data() : nullptr;
}

void AudioSource::SetVolume(float value) {
    // The finite check is needed because clamp lets NaN through, which would then spread into the
    // gains.
    if (std::isfinite(value)) m_Volume = std::clamp(value, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float value) {
    if (!std::isfinite(value)) return;
    m_Pitch = std::clamp(value, -3.0f, 3.0f);
    ApplySettings();
}

void AudioSource::SetLoop(bool value) {
    m_Loop = value;
    ApplySettings();
}

void AudioSource::SetSpatialBlend(float value) {
    if (std::isfinite(value)) m_SpatialBlend = std::clamp(value, 0.0f, 1.0f);
}

void AudioSource::SetMinDistance(float value) {
    if (std::isfinite(value)) m_MinDistance = std::max(value, 0.0f);
}

void AudioSource::SetMaxDistance(float value) {
    if (std::isfinite(value)) m_MaxDistance = std::max(value, 0.0f);
}

void AudioSource::ApplySettings() {
    if (!m_System) return;
    auto lock = m_System->Lock();
    m_Voice->loop = m_Loop;
    m_Voice->step = m_Pitch;
}

void AudioSource::Play() {
    if (!m_System || !m_Clip) return;
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("AudioSource: cannot play on '" + name() + "' while it is disabled or inactive");
        return;
    }
    float left = 1.0f, right = 1.0f;
    // Computed before starting, so the voice begins at the right level instead of waiting for the
    // next UpdateVoice.
    ComputeGains(m_System->activeListener(), left, right);
    auto lock = m_System->Lock();
    Voice& v = *m_Voice;
    v.clip = m_Clip->data();
    // Only a sounding voice restarts. A paused or stopped one keeps its position, which is how a
    // SetTime before Play takes effect.
    if (v.playing && !v.paused) v.position = 0.0;
    // Backwards playback from the start would have nothing left to play, so it begins on the last
    // frame: 47999 for a clip of 48000 frames, or 0 for an empty one.
    if (m_Pitch < 0.0f && v.position <= 0.0 && v.clip) v.position = std::max(0, v.clip->frames() - 1);
    v.loop = m_Loop;
    v.step = m_Pitch;
    v.gainLeft = left;
    v.gainRight = right;
    v.playing = true;
    v.paused = false;
}

void AudioSource::Stop() {
    if (!m_System) return;
    auto lock = m_System->Lock();
    m_Voice->playing = false;
    m_Voice->paused = false;
    m_Voice->position = 0.0;
}

void AudioSource::Pause() {
    if (!m_System) return;
    auto lock = m_System->Lock();
    // playing stays true while paused; that is what lets UnPause resume a paused voice and leave a
    // stopped one alone.
    if (m_Voice->playing) m_Voice->paused = true;
}

void AudioSource::UnPause() {
    if (!m_System) return;
    auto lock = m_System->Lock();
    if (m_Voice->playing) m_Voice->paused = false;
}

bool AudioSource::isPlaying() const {
    if (!m_System) return false;
    auto lock = m_System->Lock();
    return m_Voice->playing && !m_Voice->paused;
}

float AudioSource::time() const {
    if (!m_System) return 0.0f;
    auto lock = m_System->Lock();
    const Voice& v = *m_Voice;
    if (!v.clip || v.clip->frequency <= 0) return 0.0f;
    return static_cast<float>(v.position / v.clip->frequency);
}

void AudioSource::SetTime(float seconds) {
    if (!m_System || !std::isfinite(seconds)) return;
    auto lock = m_System->Lock();
    Voice& v = *m_Voice;
    if (!v.clip) return;
    const double frames = static_cast<double>(v.clip->frames());
    // Limited to the existing frames: in a clip of 48000 frames at 48000 a second, 0.5 gives
    // 24000, 5 gives 47999 and -1 gives 0.
    v.position = std::clamp(static_cast<double>(seconds) * v.clip->frequency, 0.0, std::max(frames - 1.0, 0.0));
}

// Mixes the flat level with the spatial one by the blend. With volume 1, blend 0.5 and a source
// straight ahead attenuated to 0.25, each side gets 0.5 + 0.5 * 0.25 = 0.625. Without a listener
// both sides get the plain level.
void AudioSource::ComputeGains(const AudioListener* listener, float& left, float& right) const {
    const float level = m_Mute ? 0.0f : m_Volume;
    float attenuation = 1.0f, panLeft = 1.0f, panRight = 1.0f;
    if (m_SpatialBlend > 0.0f && listener) {
        const Transform* ears = listener->sceneObjectPtr()->transformPtr();
        const Vector3 offset = sceneObjectPtr()->transformPtr()->position() - ears->position();
        // Capping the distance stops the fall-off at the maximum: with distances 1 and 500, a
        // source 4 away gets 0.25 and one 2000 away gets 1/500. The inner max covers a minimum set
        // above the maximum.
        const float distance = std::min(offset.Magnitude(), std::max(m_MaxDistance, m_MinDistance));
        attenuation = distance > m_MinDistance && distance > 0.0f ? m_MinDistance / distance : 1.0f;
        const Vector3 local = ears->InverseTransformDirection(offset);
        // A source at the listener's own position has no direction, so it stays centred.
        const float pan = local.SqrMagnitude() > 1e-12f ? std::clamp(local.Normalized().x, -1.0f, 1.0f) : 0.0f;
        // Equal power: 1 on both sides straight ahead, all of it on one side at the side.
        const float angle = (pan + 1.0f) * Mathf::PI * 0.25f;
        // The factor sqrt(2) brings the centre to 1, as cos and sin of 45 degrees are about 0.707.
        // Fully right gives 0 on the left and about 1.414 on the right.
        panLeft = std::cos(angle) * std::sqrt(2.0f);
        panRight = std::sin(angle) * std::sqrt(2.0f);
    }
    const float blend = m_SpatialBlend;
    left = level * ((1.0f - blend) + blend * attenuation * panLeft);
    right = level * ((1.0f - blend) + blend * attenuation * panRight);
}

// Takes no lock itself, since the caller already holds it. Idle voices are skipped because Play
// sets the gains, step and loop anew.
void AudioSource::UpdateVoice(const AudioListener* listener) {
    if (!m_Voice->playing) return;
    if (!m_Clip) {
        // The clip was destroyed: its sound ends with it.
        m_Voice->playing = false;
        m_Voice->paused = false;
        m_Voice->position = 0.0;
        // Releases the voice's share of the decoded data, which would otherwise outlive the clip.
        m_Voice->clip = nullptr;
        return;
    }
    float left = 1.0f, right = 1.0f;
    ComputeGains(listener, left, right);
    m_Voice->gainLeft = left;
    m_Voice->gainRight = right;
    m_Voice->step = m_Pitch;
    m_Voice->loop = m_Loop;
}

}  // namespace engine
