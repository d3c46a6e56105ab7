#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/capture/AudioEncoder.h"
#include "sdk/capture/AudioFilterStream.h"
#include "sdk/capture/CameraParameters.h"
#include "sdk/core/NativeConstants.h"
#include "sdk/core/ZVEvent.h"

namespace dirudu {

// Records sound without video (the microphone, the application's sound, or both, mixed by the
// native encoder) and hands it to the caller as it comes: signed 16-bit mono PCM at 16 kHz,
// through OnAudioData on the recorder's thread and through FlushAudioData on the caller's.
// Create → StartAudioModeAsync → StartRecordingAsync … StopRecordingAsync → StopAudioModeAsync →
// Dispose. Main thread, but for OnAudioData and FlushAudioData.
class ZVAudioCapture : public std::enable_shared_from_this<ZVAudioCapture> {
public:
    static constexpr int BytesPerSample = 2;
    static constexpr int Channels = 1;
    static constexpr int SamplesPerSec = NativeConstants::RECORD_AUDIO_SAMPLERATE_DEFAULT;
    using OnAudioModeStartedCallback = std::function<void(AudioCaptureResult)>;
    using OnAudioModeStoppedCallback = std::function<void(AudioCaptureResult)>;
    using OnStartedRecordingAudioCallback = std::function<void(AudioCaptureResult)>;
    using OnStoppedRecordingAudioCallback = std::function<void(AudioCaptureResult)>;

    ~ZVAudioCapture();

    // Not recording, without encoder.
    static std::shared_ptr<ZVAudioCapture> Create();

    // After the permissions the sound asks for (Android): the encoder, configured.
    void StartAudioModeAsync(CameraParameters parameters, const OnAudioModeStartedCallback& callback);
    // The microphone at 5.0 on Kestrel glasses, else 1.0; the application at 1.0.
    void StartRecordingAsync(const std::string& filename, const OnStartedRecordingAudioCallback& callback);
    // Reports once the native recorder has started on the render thread: UnknownError, with the
    // recording stopped, when it did not.
    void StartRecordingAsync(const std::string& filename, const OnStartedRecordingAudioCallback& callback,
                             float volumeFactorMic, float volumeFactorApp);
    void StopRecordingAsync(const OnStoppedRecordingAudioCallback& callback);
    void StopAudioModeAsync(const OnAudioModeStoppedCallback& callback);
    void Dispose();

    // The bytes recorded since the last call, oldest first, and their sample count; false when
    // there are none or nothing was ever recorded.
    bool FlushAudioData(std::vector<std::uint8_t>& data, int& samples);

    bool IsRecording() const { return m_IsRecording; }
    AudioEncoder* Encoder() const { return m_AudioEncoder.get(); }

private:
    // What the recorder's thread reaches: it may deliver a block after the capture has gone, so the
    // capture and its callback share this, never the capture itself.
    struct Sink {
        std::mutex lock;  // guards the stream's pointer
        std::shared_ptr<AudioFilterStream> stream;
        ZVEvent<void*, std::uint32_t> onAudioData;
    };
    const std::shared_ptr<Sink> m_Sink = std::make_shared<Sink>();

public:
    // Every native block (pointer and byte count), on the recorder's thread.
    ZVEvent<void*, std::uint32_t>& OnAudioData = m_Sink->onAudioData;

private:
    ZVAudioCapture() = default;
    void StartAudioMode(CameraParameters parameters, const OnAudioModeStartedCallback& callback);
    void RecorderStarted(AudioEncoder::StartToken token, const OnStartedRecordingAudioCallback& callback);

    bool m_IsRecording = false;
    std::unique_ptr<AudioEncoder> m_AudioEncoder;
};

}  // namespace dirudu
