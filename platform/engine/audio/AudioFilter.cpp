/*
 * Connects a component to the mixed output through a tap that exists while the component is
 * enabled.
 */
#include "engine/audio/AudioFilter.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

int AudioSettings::outputSampleRate() { return audio_detail::AudioSystem::kOutputRate; }

AudioFilter::~AudioFilter() { Unhook(); }

void AudioFilter::OnEnable() {
    // Zero means no tap, so enabling twice does not add a second.
    if (m_Tap.load() != 0) return;
    // The device opens with the first listener; the tap hears it from then on.
    audio_detail::AudioSystem::Current();
    m_Tap.store(audio_detail::AudioSystem::AddMixTap(
        [this](const float* interleaved, int frames, int channels, int) {
            // The length counts floats, not frames: 512 stereo frames give 1024.
            OnAudioFilterRead(interleaved, frames * channels, channels);
        }));
}

void AudioFilter::OnDisable() { Unhook(); }

void AudioFilter::OnObjectDestroyed() {
    Unhook();
    Behaviour::OnObjectDestroyed();
}

void AudioFilter::Unhook() {
    // The exchange hands the token to one caller only, so disabling, destruction and the
    // destructor can each call this.
    const int token = m_Tap.exchange(0);
    if (token != 0) audio_detail::AudioSystem::RemoveMixTap(token);
}

}  // namespace engine
