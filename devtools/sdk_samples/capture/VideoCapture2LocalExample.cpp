/*
 * Records to an MP4 file in the persistent data and hands it to the gallery, one asynchronous step
 * starting the next. A first press creates the capture, starts video mode and then the recording;
 * the next one stops the recording, inserts the file, stops video mode and disposes the capture.
 * m_VideoCapture stays set in between and decides what a press does. Capture callbacks check
 * m_Alive, and the slider and creation callbacks check a Ref, before they use the component.
 */
#include "devtools/sdk_samples/capture/VideoCapture2LocalExample.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <utility>

#include "engine/app/Application.h"
#include "engine/math/Color.h"
#include "foundation/text/StringUtility.h"
#include "sdk/capture/CaptureBehaviourBase.h"
#include "sdk/capture/VideoEncoder.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/tools/ZVTools.h"

namespace dirudu {

namespace {

std::string SliderText(float value) {
    char text[32];
    // One decimal, rounded: 1.26 becomes "1.3". snprintf cuts off whatever exceeds the buffer.
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

// A volume factor's slider, from 0.1 to 10 and at 1 to begin with.
void VolumeSlider(const engine::Ref<engine::Slider>& slider, std::function<void(float)> changed) {
    if (!slider) return;
    slider->SetMinValue(0.1f);
    slider->SetMaxValue(10.0f);
    // Set without notifying, so listeners already on the slider don't take the starting value for
    // a user's change.
    slider->SetValueWithoutNotify(1.0f);
    slider->onValueChanged().AddListener(std::move(changed));
}

// One recorder's volume in the running recording's encoder, if there is one.
void AdjustVolume(FrameCaptureContext* context, NativeEncoder::RecorderIndex recorder, float value) {
    // A missing context, a missing encoder or one of another type gives null, and the value is
    // dropped. The slider still holds it, and OnStartedVideoCaptureMode reads it for the next
    // recording.
    if (auto* encoder = context ? dynamic_cast<VideoEncoder*>(context->GetEncoder()) : nullptr)
        encoder->AdjustVolume(recorder, value);
}

}  // namespace

const char* ToString(VideoCapture2LocalExample::ResolutionLevel level) {
    switch (level) {
    case VideoCapture2LocalExample::ResolutionLevel::High: return "High";
    case VideoCapture2LocalExample::ResolutionLevel::Middle: return "Middle";
    case VideoCapture2LocalExample::ResolutionLevel::Low: return "Low";
    }
    // Reached only by a value outside the enumerators.
    return "High";
}

std::string VideoCapture2LocalExample::VideoSavePath() {
    // Milliseconds since the epoch give each recording its own name, unless two start within the
    // same millisecond.
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch());
    const std::string name = StringUtility::Format("Zelvo_Record_{0}.mp4", static_cast<long long>(now.count()));
    return (std::filesystem::path(engine::Application::persistentDataPath()) / name).string();
}

void VideoCapture2LocalExample::Awake() {
    // The listeners belong to the sliders and may be called after the component has gone, so they
    // test this reference first.
    engine::Ref<VideoCapture2LocalExample> self(this);
    VolumeSlider(m_SliderMic, [self](float value) {
        if (self) self->OnSlideMicValueChange(value);
    });
    VolumeSlider(m_SliderApp, [self](float value) {
        if (self) self->OnSlideAppValueChange(value);
    });
    // Comes after the slider set-up, because it copies the sliders' values into the texts.
    RefreshUIState();
}

void VideoCapture2LocalExample::OnDestroy() {
    if (m_VideoCapture) m_VideoCapture->Dispose();
    m_VideoCapture.reset();
}

void VideoCapture2LocalExample::RefreshUIState() {
    // Green while recording, red otherwise. Each control is optional and skipped when null.
    if (m_PlayButton)
        m_PlayButton->SetColor(IsRecording() ? engine::Color(0.0f, 1.0f, 0.0f, 1.0f) : engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    if (m_SliderMic && m_TextMic) m_TextMic->SetText(SliderText(m_SliderMic->value()));
    if (m_SliderApp && m_TextApp) m_TextApp->SetText(SliderText(m_SliderApp->value()));
}

// Without a capture, one is created and started from the callback. A recording one is stopped. One
// that exists but is idle, such as after a failed start, is started again without being recreated.
void VideoCapture2LocalExample::OnClickPlayButton() {
    if (!m_VideoCapture) {
        engine::Ref<VideoCapture2LocalExample> self(this);
        CreateVideoCapture([self] {
            if (self) self->StartVideoCapture();
        });
    } else if (m_VideoCapture->IsRecording()) {
        StopVideoCapture();
    } else {
        StartVideoCapture();
    }
}

void VideoCapture2LocalExample::CreateVideoCapture(std::function<void()> callback) {
    std::weak_ptr<int> alive = m_Alive;
    ZVVideoCapture::CreateAsync(false, [this, alive, callback](std::shared_ptr<ZVVideoCapture> capture) {
        if (!alive.lock()) {
            // The component went while the capture was being made, so the capture is disposed here
            // instead of being stored.
            if (capture) capture->Dispose();
            return;
        }
        ZVDebugger::Info("Created VideoCapture Instance!");
        if (!capture) {
            ZVDebugger::Error("Failed to create VideoCapture Instance!");
            return;
        }
        m_VideoCapture = std::move(capture);
        // Runs after the member is set, because StartVideoCapture refuses to work without
        // m_VideoCapture.
        if (callback) callback();
    });
}

CaptureResolution VideoCapture2LocalExample::GetResolutionByLevel(ResolutionLevel level) const {
    std::vector<CaptureResolution> resolutions = ZVVideoCapture::SupportedResolutions();
    // Largest pixel count first. The sort is stable, so entries of equal area, say with different
    // refresh rates, keep the order in which they were reported.
    std::stable_sort(resolutions.begin(), resolutions.end(), [](const CaptureResolution& a, const CaptureResolution& b) {
        return static_cast<long>(a.width) * a.height > static_cast<long>(b.width) * b.height;
    });
    // Must come before the index is worked out: size() - 1 on an empty list would wrap to a huge
    // number.
    if (resolutions.empty()) return {};
    // The level's numeric value is the position in the sorted list, limited to the last entry.
    // With two sizes, a value of 2 gives min(2, 1) = 1, the smaller one.
    const std::size_t index = std::min(static_cast<std::size_t>(level), resolutions.size() - 1);
    return resolutions[index];
}

void VideoCapture2LocalExample::StartVideoCapture() {
    // Covers calls that don't come through the button, which has checked both conditions already.
    if (!m_VideoCapture || m_VideoCapture->IsRecording()) {
        ZVDebugger::Warning("Can not start video capture!");
        return;
    }
    const CaptureResolution resolution = GetResolutionByLevel(resolutionLevel);
    const CameraParameters parameters =
        CameraParameters::WithAlpha(resolution.width, resolution.height, audioState, blendMode, resolution.refreshRate);
    std::weak_ptr<int> alive = m_Alive;
    m_VideoCapture->StartVideoModeAsync(
        parameters, audioState,
        [this, alive](VideoCaptureResult result) {
            if (alive.lock()) OnStartedVideoCaptureMode(result);
        },
        true);
}

void VideoCapture2LocalExample::OnStartedVideoCaptureMode(VideoCaptureResult result) {
    // The capture is kept after a failure, so the next press tries StartVideoCapture again.
    if (!result.success()) {
        ZVDebugger::Info("Started Video Capture Mode faild!");
        return;
    }
    ZVDebugger::Info("Started Video Capture Mode!");
    if (!m_VideoCapture) return;
    // The factors are read at this point, so slider moves made before the recording count. A
    // missing slider falls back to its default factor.
    const float mic = m_SliderMic ? m_SliderMic->value() : DefaultMicFactor;
    const float app = m_SliderApp ? m_SliderApp->value() : DefaultAppFactor;
    // Remembered because OnStoppedRecordingVideo needs it when the encoder names no path.
    m_RecordingPath = VideoSavePath();
    std::weak_ptr<int> alive = m_Alive;
    m_VideoCapture->StartRecordingAsync(
        m_RecordingPath,
        [this, alive](VideoCaptureResult recording) {
            if (alive.lock()) OnStartedRecordingVideo(recording);
        },
        mic, app);
    if (m_Previewer && m_VideoCapture) m_Previewer->SetData(m_VideoCapture->PreviewTexture(), true);
}

void VideoCapture2LocalExample::OnStartedRecordingVideo(VideoCaptureResult result) {
    if (!result.success()) {
        ZVDebugger::Info("Started Recording Video Faild!");
        return;
    }
    ZVDebugger::Info("Started Recording Video!");
    FrameCaptureContext* context = m_VideoCapture ? m_VideoCapture->GetContext() : nullptr;
    // Background and camera mask are set on the capture's own behaviour, and skipped when there is
    // no context or behaviour. Without useGreenBackGround the background stays unchanged.
    if (CaptureBehaviourBase* behaviour = context ? context->GetBehaviour() : nullptr) {
        if (useGreenBackGround) behaviour->SetBackGroundColor(engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
        behaviour->SetCameraMask(cullingMask);
    }
    // The button changes colour here and not at the press, since the recording starts only some
    // callbacks later.
    RefreshUIState();
}

void VideoCapture2LocalExample::OnSlideMicValueChange(float value) {
    // Relies on IsRecording being false without a capture, because m_VideoCapture is dereferenced
    // unchecked. Outside a recording only the text changes.
    AdjustVolume(IsRecording() ? m_VideoCapture->GetContext() : nullptr, NativeEncoder::RecorderIndex::REC_MIC, value);
    RefreshUIState();
}

void VideoCapture2LocalExample::OnSlideAppValueChange(float value) {
    AdjustVolume(IsRecording() ? m_VideoCapture->GetContext() : nullptr, NativeEncoder::RecorderIndex::REC_APP, value);
    RefreshUIState();
}

void VideoCapture2LocalExample::StopVideoCapture() {
    if (!m_VideoCapture || !m_VideoCapture->IsRecording()) {
        ZVDebugger::Warning("Can not stop video capture!");
        return;
    }
    ZVDebugger::Info("Stop Video Capture!");
    std::weak_ptr<int> alive = m_Alive;
    m_VideoCapture->StopRecordingAsync([this, alive](VideoCaptureResult result) {
        if (alive.lock()) OnStoppedRecordingVideo(result);
    });
    // Detaches the preview texture set in OnStartedVideoCaptureMode, without waiting for the
    // stop's callback.
    if (m_Previewer) m_Previewer->SetData(nullptr, false);
}

void VideoCapture2LocalExample::OnStoppedRecordingVideo(VideoCaptureResult result) {
    if (!result.success()) {
        ZVDebugger::Info("Stopped Recording Video Faild!");
        return;
    }
    ZVDebugger::Info("Stopped Recording Video!");
    // The encoder has closed the file by now: it is handed on whole.
    FrameCaptureContext* context = m_VideoCapture ? m_VideoCapture->GetContext() : nullptr;
    const auto* encoder = context ? dynamic_cast<const VideoEncoder*>(context->GetEncoder()) : nullptr;
    // The encoder's own output path takes precedence over the one remembered at the start. It is
    // read before video mode stops, because that callback disposes the capture the encoder was
    // reached through.
    const std::string path = encoder && !encoder->EncodeConfig.outPutPath.empty() ? encoder->EncodeConfig.outPutPath : m_RecordingPath;
    InsertVideoToGallery(path, StringUtility::Format("Zelvo_Shot_Video_{0}.mp4", ZVTools::GetTimeStamp()), FOLDER);
    std::weak_ptr<int> alive = m_Alive;
    if (m_VideoCapture)
        m_VideoCapture->StopVideoModeAsync([this, alive](VideoCaptureResult stopped) {
            if (alive.lock()) OnStoppedVideoCaptureMode(stopped);
        });
}

// The result is ignored: the capture is disposed either way, and the next press creates a new one.
void VideoCapture2LocalExample::OnStoppedVideoCaptureMode(VideoCaptureResult) {
    ZVDebugger::Info("Stopped Video Capture Mode!");
    if (m_VideoCapture) m_VideoCapture->Dispose();
    m_VideoCapture.reset();
    RefreshUIState();
}

void VideoCapture2LocalExample::InsertVideoToGallery(const std::string& originFilePath, const std::string& displayName,
                                                     const std::string& folderName) {
    ZVDebugger::Info("InsertVideoToGallery: {0}, {1} => {2}", displayName, originFilePath, folderName);
    // A std::exception from the gallery ends here, so OnStoppedRecordingVideo still goes on to
    // stop video mode and the capture gets disposed.
    try {
        if (!galleryDataTool) galleryDataTool = std::make_unique<samples::NativeGalleryDataProvider>();
        galleryDataTool->InsertVideo(originFilePath, displayName, folderName);
    } catch (const std::exception& error) {
        // The recording stays in the persistent data.
        ZVDebugger::Error(std::string("InsertVideoToGallery failed: ") + error.what());
    }
}

}  // namespace dirudu
