#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "sdk/capture/CaptureTypes.h"

namespace dirudu {

class ZVAudioCapture;

// Records sound (the microphone, the application's sound or both) through the SDK's audio
// capture: R or the trigger starts (audio mode, then the recording), T or HOME stops (the
// recording, then audio mode). Nothing happens before the capture exists.
class AudioCaptureExample : public engine::Behaviour {
public:
    static constexpr const char* SCENE_NAME = "AudioCaptureExample";

    AudioState audioState = AudioState::ApplicationAndMicAudio;

    void CreateAudioCaptureTest();
    void StartAudioCapture();
    void StopAudioCapture();
    void OnStartedAudioCaptureMode(AudioCaptureResult result);
    void OnStartedRecordingAudio(AudioCaptureResult result);
    void OnStoppedRecordingAudio(AudioCaptureResult result);
    void OnStoppedAudioCaptureMode(AudioCaptureResult result);

    const std::shared_ptr<ZVAudioCapture>& capture() const { return m_AudioCapture; }

    void Start() override { CreateAudioCaptureTest(); }
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ZVAudioCapture> m_AudioCapture;
};

}  // namespace dirudu
