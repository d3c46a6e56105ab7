#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/render/AsyncGPUReadback.h"
#include "vendor/media_codec/MediaCodec.h"
#include "vendor/media_codec/MediaCodecControl.h"
#include "vendor/media_codec/MediaOutput.h"
#include "vendor/media_codec/SoundMixer.h"

namespace vendor::media_codec {

// One encoder behind a handle. The main thread configures it, hands it textures (read back
// asynchronously) and stops it; Start may come from the render thread; the encoder thread
// converts, encodes and writes; the audio-only recorder thread calls its callback.
class HardwareEncoder : public std::enable_shared_from_this<HardwareEncoder> {
public:
    HardwareEncoder() = default;
    ~HardwareEncoder();

    int Configure(const char* json);
    int SetVolume(int recorder, float factor);
    int Start();
    int UpdateSurface(std::uintptr_t texture, std::uint64_t timeStamp);
    int NotifyAudio(const void* data, int sampleCount, int bytesPerSample, int channels, int rate, int format);
    int Stop();
    int StartAudioOnly(HWEncoderAudioCallback callback);
    int StopAudioOnly();
    EncoderCounts counts() const;

private:
    // A finished read-back: its pixels stay in the request, unchanged once done, so the encoder
    // thread reads them without a copy.
    struct Picture {
        engine::AsyncGPUReadbackRequest readback;
        std::uint64_t timeStamp = 0;
    };
    // Frames waiting for the encoder thread beyond this many bytes (and two frames) are dropped.
    static constexpr std::size_t kQueueBytes = std::size_t{64} << 20;

    void Submit(const engine::AsyncGPUReadbackRequest& readback, std::uint64_t timeStamp);
    void EncoderMain(MediaOutput& output);
    void AudioOnlyMain(HWEncoderAudioCallback callback);
    engine::Ref<engine::Texture> Resolve(std::uintptr_t texture);
    void StopSound();

    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    EncodeSettings m_Settings;
    bool m_Configured = false;
    float m_Volumes[2] = {1.0f, 1.0f};
    bool m_Running = false;
    bool m_Stopping = false;
    std::deque<Picture> m_Queue;
    std::size_t m_QueuedBytes = 0;
    EncoderCounts m_Counts;
    std::string m_Failure;
    std::thread m_Thread;
    std::unique_ptr<SoundMixer> m_Sound;

    // Main thread only.
    std::map<std::uintptr_t, engine::Ref<engine::Texture>> m_Textures;
    std::vector<engine::AsyncGPUReadbackRequest> m_Readbacks;

    std::thread m_AudioThread;
    std::atomic<bool> m_AudioRunning{false};
    std::unique_ptr<SoundMixer> m_AudioOnlySound;
};

}  // namespace vendor::media_codec
