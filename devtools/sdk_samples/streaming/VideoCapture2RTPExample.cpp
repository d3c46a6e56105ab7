/*
 * Streams captured video to an RTP address through two chains of asynchronous calls. The capture
 * object itself arrives by callback, and until then Update ignores the input. A start picks the
 * size and rate, enters video mode and begins the stream from the callback; a stop ends the stream
 * and then leaves video mode. The steps share m_VideoCapture, which OnDestroy releases, so a
 * callback that comes late finds either no component or no capture and goes no further.
 */
#include "devtools/sdk_samples/streaming/VideoCapture2RTPExample.h"

#include <algorithm>
#include <vector>

#include "devtools/sdk_samples/streaming/StreamingSampleSettings.h"
#include "engine/input/Input.h"
#include "sdk/capture/CameraParameters.h"
#include "sdk/capture/ZVPreviewer.h"
#include "sdk/capture/ZVVideoCapture.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/extensions/streaming/StreamingSettings.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

// Put together at each call, so a stream uses the address and port that are set when its recording
// step begins.
std::string VideoCapture2RTPExample::RTPPath() const {
    return "rtp://" + StreamingSampleSettings::ServerAddress() + ":" + std::to_string(StreamingSettings::RtpPort());
}

void VideoCapture2RTPExample::CreateVideoCaptureTest() {
    const engine::Ref<VideoCapture2RTPExample> self(this);
    ZVVideoCapture::CreateAsync(false, [self](std::shared_ptr<ZVVideoCapture> capture) {
        // A failed creation hands over a null pointer. The member then stays empty, so the keys
        // keep doing nothing.
        if (!capture) {
            ZVDebugger::Error("Failed to create VideoCapture Instance!");
            return;
        }
        // If the component is gone by now, the capture is not stored and this callback's share of
        // it is released.
        if (self) self->m_VideoCapture = std::move(capture);
    });
}

void VideoCapture2RTPExample::Update() {
    if (!m_VideoCapture) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::R) || ZVInput::GetButtonDown(ControllerButton::TRIGGER)) {
        StartVideoCapture();
        // The texture is fetched after the start request and handed over at each press. The flag
        // tells the previewer whether the capture is running: true here, false after a stop.
        if (Previewer && m_VideoCapture) Previewer->SetData(m_VideoCapture->PreviewTexture(), true);
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::T) || ZVInput::GetButtonDown(ControllerButton::HOME)) {
        StopVideoCapture();
        if (Previewer && m_VideoCapture) Previewer->SetData(m_VideoCapture->PreviewTexture(), false);
    }
}

void VideoCapture2RTPExample::StartVideoCapture() {
    std::vector<CaptureResolution> resolutions = ZVVideoCapture::SupportedResolutions();
    // front() below needs at least one entry.
    if (resolutions.empty()) {
        ZVDebugger::Error("No supported capture resolution!");
        return;
    }
    // Largest area first: 1280 x 720 (921600 pixels) goes before 960 x 540 (518400). The sort is
    // stable, so among equal areas the one the library listed first wins.
    std::stable_sort(resolutions.begin(), resolutions.end(), [](const CaptureResolution& a, const CaptureResolution& b) {
        return a.width * a.height > b.width * b.height;
    });
    const CaptureResolution resolution = resolutions.front();
    ZVDebugger::Info("cameraResolution:" + std::to_string(resolution.width) + "x" + std::to_string(resolution.height));
    const std::vector<int> rates = ZVVideoCapture::GetSupportedFrameRatesForResolution(resolution);
    // Takes the highest rate, so 15, 30 and 20 give 30. An empty list falls back on the
    // resolution's own refresh rate, since max_element would then return the end iterator, which
    // must not be read.
    const int frameRate = rates.empty() ? resolution.refreshRate : *std::max_element(rates.begin(), rates.end());
    ZVDebugger::Info("cameraFramerate:" + std::to_string(frameRate));
    // Checked after the choice of size and rate, so a call without a capture still logs both but
    // requests nothing.
    if (!m_VideoCapture) return;
    ZVDebugger::Info("Created VideoCapture Instance!");
    CameraParameters parameters;
    parameters.hologramOpacity = 1.0f;
    parameters.frameRate = frameRate;
    parameters.cameraResolutionWidth = resolution.width;
    parameters.cameraResolutionHeight = resolution.height;
    parameters.pixelFormat = CapturePixelFormat::BGRA32;
    parameters.camMode = CamMode::None;
    parameters.audioState = AudioState::MicAudio;
    parameters.blendMode = BlendMode::Blend;
    // The reference lets the callback test whether the component still exists before it goes on to
    // the recording step.
    const engine::Ref<VideoCapture2RTPExample> self(this);
    m_VideoCapture->StartVideoModeAsync(
        parameters, [self](VideoCaptureResult result) { if (self) self->OnStartedVideoCaptureMode(result); }, true);
}

void VideoCapture2RTPExample::OnStartedVideoCaptureMode(VideoCaptureResult) {
    ZVDebugger::Info("Started Video Capture Mode!");
    // The scene may have released the capture while video mode was starting.
    if (!m_VideoCapture) return;
    const engine::Ref<VideoCapture2RTPExample> self(this);
    // The "rtp://" address makes the encoder stream instead of writing a file.
    m_VideoCapture->StartRecordingAsync(RTPPath(), [self](VideoCaptureResult result) {
        if (self) self->OnStartedRecordingVideo(result);
    });
}

void VideoCapture2RTPExample::OnStartedRecordingVideo(VideoCaptureResult) { ZVDebugger::Info("Started Recording Video!"); }

// Mirrors the start: only the stream is stopped here, and the callback leaves video mode
// afterwards.
void VideoCapture2RTPExample::StopVideoCapture() {
    ZVDebugger::Info("Stop Video Capture!");
    if (!m_VideoCapture) return;
    const engine::Ref<VideoCapture2RTPExample> self(this);
    m_VideoCapture->StopRecordingAsync([self](VideoCaptureResult result) {
        if (self) self->OnStoppedRecordingVideo(result);
    });
}

void VideoCapture2RTPExample::OnStoppedRecordingVideo(VideoCaptureResult) {
    ZVDebugger::Info("Stopped Recording Video!");
    if (!m_VideoCapture) return;
    const engine::Ref<VideoCapture2RTPExample> self(this);
    m_VideoCapture->StopVideoModeAsync([self](VideoCaptureResult result) {
        if (self) self->OnStoppedVideoCaptureMode(result);
    });
}

// Last step of the stop chain; the capture object is kept, so a new start can follow.
void VideoCapture2RTPExample::OnStoppedVideoCaptureMode(VideoCaptureResult) { ZVDebugger::Info("Stopped Video Capture Mode!"); }

// The stream and the capture's resources end with the scene.
void VideoCapture2RTPExample::OnDestroy() {
    if (!m_VideoCapture) return;
    // Dispose ends the capture even if someone else still holds the pointer from capture(). The
    // reset then makes the null checks in the callbacks take effect.
    m_VideoCapture->Dispose();
    m_VideoCapture.reset();
}

}  // namespace dirudu
