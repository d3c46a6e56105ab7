/*
 * Drives a sound recording through two chains of asynchronous calls. Starting enters audio mode,
 * and its callback begins the recording; stopping ends the recording, and its callback leaves
 * audio mode. Each step is requested from the callback of the one before, which keeps the order
 * without waiting in Update. The steps share m_AudioCapture, which may be released between two of
 * them, so those that use it check it again.
 */
#include "devtools/sdk_samples/streaming/AudioCaptureExample.h"

#include "engine/input/Input.h"
#include "sdk/capture/CameraParameters.h"
#include "sdk/capture/ZVAudioCapture.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

void AudioCaptureExample::CreateAudioCaptureTest() {
    // A second call keeps the existing recorder, so a recording in progress is not lost.
    if (!m_AudioCapture) m_AudioCapture = ZVAudioCapture::Create();
}

void AudioCaptureExample::Update() {
    if (!m_AudioCapture) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::R) || ZVInput::GetButtonDown(ControllerButton::TRIGGER)) StartAudioCapture();
    if (engine::Input::GetKeyDown(engine::KeyCode::T) || ZVInput::GetButtonDown(ControllerButton::HOME)) StopAudioCapture();
}

void AudioCaptureExample::StartAudioCapture() {
    ZVDebugger::Info("Created AudioCapture Instance!");
    if (!m_AudioCapture) return;
    // audioState is read at each start, so a change made during a recording takes effect with the
    // next one.
    const CameraParameters parameters = CameraParameters::WithAlpha(0, 0, audioState);
    // The callback can arrive after the scene has ended; it holds a reference and tests it instead
    // of using a bare this.
    const engine::Ref<AudioCaptureExample> self(this);
    m_AudioCapture->StartAudioModeAsync(parameters, [self](AudioCaptureResult result) {
        if (self) self->OnStartedAudioCaptureMode(result);
    });
}

void AudioCaptureExample::OnStartedAudioCaptureMode(AudioCaptureResult) {
    ZVDebugger::Info("Started Audio Capture Mode!");
    if (!m_AudioCapture) return;
    const engine::Ref<AudioCaptureExample> self(this);
    m_AudioCapture->StartRecordingAsync("", [self](AudioCaptureResult result) {
        if (self) self->OnStartedRecordingAudio(result);
    });
}

void AudioCaptureExample::OnStartedRecordingAudio(AudioCaptureResult) { ZVDebugger::Info("Started Recording Audio!"); }

void AudioCaptureExample::StopAudioCapture() {
    ZVDebugger::Info("Stop Audio Capture!");
    if (!m_AudioCapture) return;
    const engine::Ref<AudioCaptureExample> self(this);
    m_AudioCapture->StopRecordingAsync([self](AudioCaptureResult result) {
        if (self) self->OnStoppedRecordingAudio(result);
    });
}

void AudioCaptureExample::OnStoppedRecordingAudio(AudioCaptureResult) {
    ZVDebugger::Info("Stopped Recording Audio!");
    if (!m_AudioCapture) return;
    // Audio mode is left from here and not from StopAudioCapture, because the recording has to end
    // first.
    const engine::Ref<AudioCaptureExample> self(this);
    m_AudioCapture->StopAudioModeAsync([self](AudioCaptureResult result) {
        if (self) self->OnStoppedAudioCaptureMode(result);
    });
}

void AudioCaptureExample::OnStoppedAudioCaptureMode(AudioCaptureResult) { ZVDebugger::Info("Stopped Audio Capture Mode!"); }

// The recorder ends with the scene.
void AudioCaptureExample::OnDestroy() {
    // Dispose comes before reset because capture() hands out the shared pointer: dropping this
    // share alone would not end a recorder that someone else still holds.
    if (!m_AudioCapture) return;
    m_AudioCapture->Dispose();
    m_AudioCapture.reset();
}

}  // namespace dirudu
