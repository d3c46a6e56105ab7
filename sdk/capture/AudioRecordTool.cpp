/*
 * Turns float audio blocks into 16-bit PCM bytes in a ring, from the audio callback or by direct
 * calls; the callback drops blocks while recording is off.
 */
#include "sdk/capture/AudioRecordTool.h"

#include <algorithm>
#include <cmath>

namespace dirudu {

// Unhooks while m_Buffer still exists; the base destructor runs only after the members are gone.
AudioRecordTool::~AudioRecordTool() { Unhook(); }

void AudioRecordTool::Awake() {
    m_Buffer.Reset();
    m_OutputSampleRate = engine::AudioSettings::outputSampleRate();
}

std::int16_t AudioRecordTool::ToPcm16(float sample) {
    const float scaled = std::trunc(sample * 32767.0f);
    // Values beyond 16 bits, which the cast leaves undefined, are held to the range; NaN is silence.
    if (std::isnan(scaled)) return 0;
    return static_cast<std::int16_t>(std::clamp(scaled, -32768.0f, 32767.0f));
}

void AudioRecordTool::ConvertToSinChaAndWrite(std::span<const float> samples, int channels) {
    if (channels < 1) return;
    // Samples left over from an incomplete last frame are dropped.
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    std::vector<std::uint8_t> converted(frames * 2);
    for (std::size_t i = 0; i < frames; ++i) {
        // Unsigned, so the shift yields plain bytes: -2 becomes 0xFFFE, stored as FE FF.
        const auto value = static_cast<std::uint16_t>(ToPcm16(samples[i * static_cast<std::size_t>(channels)]));
        converted[i * 2] = static_cast<std::uint8_t>(value & 0xFF);
        converted[i * 2 + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    m_Buffer.Write(converted);
}

void AudioRecordTool::ConvertAndWrite(std::span<const float> samples) { ConvertToSinChaAndWrite(samples, 1); }

void AudioRecordTool::OnAudioFilterRead(const float* data, int length, int channels) {
    if (!m_RecOutput.load() || !data || length < 1) return;
    // Length counts samples of all channels: 1024 stereo samples make a 10240-byte ring and write
    // 1024 bytes per block.
    if (!m_Buffer.HasBuffer()) m_Buffer.Init(std::min(10 * length, MaxBufferSize));
    ConvertToSinChaAndWrite(std::span(data, static_cast<std::size_t>(length)), channels);
}

}  // namespace dirudu
