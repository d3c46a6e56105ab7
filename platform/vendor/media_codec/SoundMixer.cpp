/*
 * Mixes a looped microphone recording with a queue of application sound into one mono stream.
 * ReadWav and OpenMicrophone load the microphone whole, converted to the mixer's rate. Application
 * sound arrives through PushApplication, from the engine's tap or directly from a caller, is
 * averaged to mono, resampled if its rate differs and queued by Append. Pull takes samples from
 * both sources at the pace of its caller and never waits for more. m_Mutex guards the queue, the
 * volumes and the resampler, which the feeding and pulling threads share.
 */
#include "vendor/media_codec/SoundMixer.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <DiruduSourceDir.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/audio/AudioSystem.h"
#include "vendor/media_codec/MediaCodec.h"

namespace vendor::media_codec {

namespace {

// At most two seconds of application sound wait for the encoder; older sound is dropped.
constexpr std::size_t kApplicationSeconds = 2;

// Little-endian bytes 44 AC 00 00 give 44100. The top byte is widened to unsigned first, so that
// its shift cannot run into an int's sign bit.
std::uint32_t Le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// PCM 16-bit WAV to mono floats at its own rate; false for anything else.
bool ReadWav(const std::filesystem::path& file, std::vector<float>& mono, int& rate) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return false;
    int channels = 0, bits = 0;
    rate = 0;
    std::size_t at = 12;
    // Walks the RIFF chunks, each a four-byte name, a four-byte size and the body. The fmt chunk
    // has to come before data, as data is refused while channels is still 0.
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = Le32(bytes.data() + at + 4);
        const std::size_t body = at + 8;
        // Written as a subtraction so a huge size cannot overflow; the loop condition guarantees
        // that body is within the file.
        if (size > bytes.size() - body) return false;
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && size >= 16) {
            // Format tag 1 is plain PCM; other tags, such as float or extensible, are refused.
            if (Le16(bytes.data() + body) != 1) return false;
            channels = Le16(bytes.data() + body + 2);
            rate = static_cast<int>(Le32(bytes.data() + body + 4));
            bits = Le16(bytes.data() + body + 14);
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            if (channels < 1 || bits != 16 || rate < 1000 || rate > 192000) return false;
            // A trailing incomplete frame is dropped: 10 bytes of stereo give 2 frames.
            const std::size_t frames = size / (2u * static_cast<std::size_t>(channels));
            mono.resize(frames);
            for (std::size_t i = 0; i < frames; ++i) {
                float sum = 0.0f;
                for (int c = 0; c < channels; ++c) {
                    const auto* s = bytes.data() + body + (i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)) * 2;
                    sum += static_cast<std::int16_t>(Le16(s)) / 32768.0f;
                }
                mono[i] = sum / static_cast<float>(channels);
            }
            return !mono.empty();
        }
        // Chunks are padded to an even length: a 5-byte body starting at 20 puts the next chunk at
        // 26.
        at = body + size + (size & 1u);
    }
    return false;
}

}  // namespace

SoundMixer::SoundMixer(int sampleRate) : m_Rate(std::max(1, sampleRate)) {}

SoundMixer::~SoundMixer() {
    // The tap's callback captures this object, so it is removed before the resampler it uses is
    // freed.
    Close();
    swr_free(&m_Resampler);
}

std::filesystem::path SoundMixer::DefaultMicrophoneFile() {
    return std::filesystem::path(DIRUDU_SOURCE_DIR) / "data" / "media_codec" / "microphone.wav";
}

// Replaces the microphone samples without taking m_Mutex, so it belongs before any thread starts
// calling Pull. A file that cannot be read leaves the mixer as it was.
bool SoundMixer::OpenMicrophone(const std::filesystem::path& wav) {
    std::vector<float> samples;
    int rate = 0;
    if (!ReadWav(wav, samples, rate)) return false;
    if (rate == m_Rate) {
        m_Microphone = std::move(samples);
    } else {
        // Linear resampling is enough for a stand-in voice.
        const std::size_t count = samples.size() * static_cast<std::size_t>(m_Rate) / static_cast<std::size_t>(rate);
        m_Microphone.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            // Position in the source for output sample i. From 8000 to 16000 Hz, i = 3 gives 1.5,
            // halfway between samples 1 and 2; both indices are clamped so the end repeats the
            // last sample.
            const double at = static_cast<double>(i) * rate / m_Rate;
            const std::size_t i0 = std::min(samples.size() - 1, static_cast<std::size_t>(at));
            const std::size_t i1 = std::min(samples.size() - 1, i0 + 1);
            const float frac = static_cast<float>(at - static_cast<double>(i0));
            m_Microphone[i] = samples[i0] + (samples[i1] - samples[i0]) * frac;
        }
    }
    m_MicPosition = 0;
    return !m_Microphone.empty();
}

void SoundMixer::TapEngineMix() {
    // A token of 0 stands for no tap, so a second call does not register the callback twice.
    if (m_TapToken) return;
    m_TapToken = engine::audio_detail::AudioSystem::AddMixTap(
        [this](const float* samples, int frames, int channels, int rate) { PushApplication(samples, frames, channels, rate); });
}

// Stops the engine feed but keeps what is queued, which Pull can still deliver. Repeated calls are
// harmless, and TapEngineMix may be called again afterwards.
void SoundMixer::Close() {
    if (m_TapToken) engine::audio_detail::AudioSystem::RemoveMixTap(m_TapToken);
    m_TapToken = 0;
}

// Any recorder other than MEDIA_CODEC_REC_MIC sets the application volume. Volumes are applied in
// Pull, so a change also affects sound already queued.
void SoundMixer::SetVolume(int recorder, float factor) {
    std::lock_guard lock(m_Mutex);
    (recorder == MEDIA_CODEC_REC_MIC ? m_MicVolume : m_AppVolume) = factor;
}

// Scales to floats, -32768 becoming -1.0, and forwards to the float version. It takes no lock
// itself because that version locks m_Mutex, which is not recursive.
void SoundMixer::PushApplication(const std::int16_t* samples, int frames, int channels, int rate) {
    if (!samples || frames <= 0 || channels <= 0) return;
    std::vector<float> floats(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < floats.size(); ++i) floats[i] = samples[i] / 32768.0f;
    PushApplication(floats.data(), frames, channels, rate);
}

void SoundMixer::PushApplication(const float* samples, int frames, int channels, int rate) {
    if (!samples || frames <= 0 || channels <= 0 || channels > 8 || rate < 1000 || rate > 192000) return;
    std::lock_guard lock(m_Mutex);
    // The channels' average: the resampler's own down-mix would make a centred sound louder.
    m_Mono.resize(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        float sum = 0.0f;
        for (int c = 0; c < channels; ++c) sum += samples[i * channels + c];
        m_Mono[static_cast<std::size_t>(i)] = sum / static_cast<float>(channels);
    }
    if (rate == m_Rate) {
        Append(m_Mono.data(), frames);
        return;
    }
    // The resampler is kept between calls because it carries filter history from one block to the
    // next; it is rebuilt when the input rate changes.
    if (!m_Resampler || rate != m_ResamplerRate) {
        swr_free(&m_Resampler);
        AVChannelLayout mono{};
        av_channel_layout_default(&mono, 1);
        if (swr_alloc_set_opts2(&m_Resampler, &mono, AV_SAMPLE_FMT_FLT, m_Rate, &mono, AV_SAMPLE_FMT_FLT, rate, 0, nullptr) < 0 ||
            swr_init(m_Resampler) < 0) {
            // Leaves the pointer null, so this block is dropped and the next push tries again.
            swr_free(&m_Resampler);
            return;
        }
        m_ResamplerRate = rate;
    }
    // An upper bound that includes samples the resampler has buffered; the count really produced
    // is in made and may be smaller or zero.
    const int room = swr_get_out_samples(m_Resampler, frames);
    if (room <= 0) return;
    m_Scratch.resize(static_cast<std::size_t>(room));
    auto* out = reinterpret_cast<std::uint8_t*>(m_Scratch.data());
    const auto* in = reinterpret_cast<const std::uint8_t*>(m_Mono.data());
    const int made = swr_convert(m_Resampler, &out, room, &in, frames);
    if (made > 0) Append(m_Scratch.data(), made);
}

// The caller must hold m_Mutex. At 16000 Hz the limit is 32000 samples, so a queue grown to 32500
// loses its 500 oldest.
void SoundMixer::Append(const float* mono, int count) {
    m_Application.insert(m_Application.end(), mono, mono + count);
    const std::size_t limit = kApplicationSeconds * static_cast<std::size_t>(m_Rate);
    if (m_Application.size() > limit) m_Application.erase(m_Application.begin(), m_Application.end() - static_cast<std::ptrdiff_t>(limit));
}

// Fills exactly count samples. An empty queue or a missing microphone contributes silence, and the
// microphone wraps to its start after its last sample.
void SoundMixer::Pull(float* out, int count) {
    std::lock_guard lock(m_Mutex);
    for (int i = 0; i < count; ++i) {
        float value = 0.0f;
        if (!m_Microphone.empty()) {
            value += m_Microphone[m_MicPosition] * m_MicVolume;
            m_MicPosition = (m_MicPosition + 1) % m_Microphone.size();
        }
        if (!m_Application.empty()) {
            value += m_Application.front() * m_AppVolume;
            m_Application.pop_front();
        }
        // The sum can leave the valid range: 0.8 and 0.7 make 1.5, which is cut to 1.0.
        out[i] = std::clamp(value, -1.0f, 1.0f);
    }
}

}  // namespace vendor::media_codec
