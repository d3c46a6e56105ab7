#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "sdk/capture/IEncoder.h"
#include "sdk/capture/NativeEncodeConfig.h"

namespace dirudu {

// The process-wide binding to the hardware encoder libmedia_codec: one native encoder, created on
// first use and destroyed when the last registered encoder lets it go. Failures of the native
// calls are logged through the SDK's error listener, never raised.
class NativeEncoder {
public:
    static constexpr const char* ZVNativeEncodeLibrary = "libmedia_codec";
    enum class RecorderIndex { REC_MIC = 0, REC_APP = 1 };
    // One block of recorded sound (signed 16-bit mono at 16 kHz), on the library's thread.
    using AudioDataCallBack = std::function<void(void* data, std::uint32_t size)>;

    // Any thread; the render thread starts the video encoder through it.
    static NativeEncoder& GetInstance();
    // Whether an instance exists now (tests and the last release).
    static bool HasInstance();

    bool Start();
    bool Stop();
    void SetConfigration(const NativeEncodeConfig& config, void* projection);
    void AdjustVolume(RecorderIndex index, float factor);
    void UpdateSurface(std::uintptr_t texturePtr, std::uint64_t timeStamp);
    void UpdateAudioData(const std::vector<std::uint8_t>& bytes, int sampleRate, int bytesPerSample, int channels);
    // The library's audio-only recorder starts with the first handler and stops with the last.
    // Handlers are told apart by the id given with them.
    bool StartAudioRecorder(int id, AudioDataCallBack callback);
    bool StopAudioRecorder(int id);
    void Register(IEncoderBase* encoder);
    void UnRegister(IEncoderBase* encoder);
    // Only when no encoder is registered: frees the native encoder and forgets the instance.
    void Destroy();

    std::uint64_t EncodeHandle() const { return m_EncodeHandle; }
    bool videoEncoderWorking() const;
    bool audioEncoderWorking() const;

private:
    NativeEncoder();
    static void OnAudioData(void* data, std::uint32_t size);

    std::uint64_t m_EncodeHandle = 0;
    mutable std::mutex m_Mutex;
    std::vector<std::pair<int, AudioDataCallBack>> m_OnAudioDataCallback;
    bool mVideoEncoderWorking = false;
    bool mAudioEncoderWorking = false;
    std::vector<IEncoderBase*> mActiveEncoders;
};

}  // namespace dirudu
