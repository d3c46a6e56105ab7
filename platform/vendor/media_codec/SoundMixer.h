#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <vector>

struct SwrContext;

namespace vendor::media_codec {

// The sound of a recording, mono floats at the recording's rate: the microphone (a WAV file that
// stands in for it, looped), the engine's mix (through its tap) and sound handed in by the caller,
// each scaled by its recorder's volume. Pull and the feeds may run on different threads.
class SoundMixer {
public:
    explicit SoundMixer(int sampleRate);
    ~SoundMixer();
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    // The microphone from a WAV file (any rate and channel count); false with the file unreadable,
    // then the microphone is silent.
    bool OpenMicrophone(const std::filesystem::path& wav);
    // Listens to the engine's mix until Close.
    void TapEngineMix();
    void Close();

    void SetVolume(int recorder, float factor);
    // Interleaved signed 16-bit samples of any rate and channel count (the application's sound).
    void PushApplication(const std::int16_t* samples, int frames, int channels, int rate);
    // Interleaved floats, as the engine's mix hands them.
    void PushApplication(const float* samples, int frames, int channels, int rate);
    // The next samples: microphone and application sound, mixed and clipped.
    void Pull(float* out, int count);

    // The WAV the simulated microphone plays.
    static std::filesystem::path DefaultMicrophoneFile();

private:
    void Append(const float* mono, int count);

    const int m_Rate;
    std::vector<float> m_Microphone;
    std::size_t m_MicPosition = 0;
    int m_TapToken = 0;

    std::mutex m_Mutex;
    float m_MicVolume = 1.0f;
    float m_AppVolume = 1.0f;
    std::deque<float> m_Application;
    SwrContext* m_Resampler = nullptr;
    int m_ResamplerRate = 0;
    std::vector<float> m_Mono;
    std::vector<float> m_Scratch;
};

}  // namespace vendor::media_codec
