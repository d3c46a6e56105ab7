#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "sdk/capture/CameraParameters.h"
#include "sdk/capture/CapturePermissions.h"
#include "sdk/capture/FrameCaptureContext.h"

namespace dirudu {

// A recording resolution with its refresh rate.
struct CaptureResolution {
    int width = 0;
    int height = 0;
    int refreshRate = 30;
    bool operator==(const CaptureResolution&) const = default;
};

// The offered resolution of the most pixels (the first of equals); zero by zero when none is offered.
CaptureResolution LargestResolution(const std::vector<CaptureResolution>& offered);

// Records the glasses' view (virtual content, the camera picture when there is one) to an MP4 file
// or streams it to an "rtmp://" or "rtp://" address, with microphone and application sound.
// Create → StartVideoModeAsync → StartRecordingAsync … StopRecordingAsync → StopVideoModeAsync →
// Dispose. Main thread only.
class ZVVideoCapture : public std::enable_shared_from_this<ZVVideoCapture> {
public:
    using AudioState = dirudu::AudioState;
    using OnVideoCaptureResourceCreatedCallback = std::function<void(std::shared_ptr<ZVVideoCapture>)>;
    using OnVideoModeStartedCallback = std::function<void(VideoCaptureResult)>;
    using OnVideoModeStoppedCallback = std::function<void(VideoCaptureResult)>;
    using OnStartedRecordingVideoCallback = std::function<void(VideoCaptureResult)>;
    using OnStoppedRecordingVideoCallback = std::function<void(VideoCaptureResult)>;

    static constexpr const char* RecordAudioPermission = CapturePermissions::RecordAudioPermission;

    ~ZVVideoCapture();

    // showHolograms has no effect.
    static void CreateAsync(bool showHolograms, const OnVideoCaptureResourceCreatedCallback& callback);
    // The standard resolution (the RGB camera's, else 1280 x 720), its half and one and a half.
    static std::vector<CaptureResolution> SupportedResolutions();
    static std::vector<int> GetSupportedFrameRatesForResolution(const CaptureResolution& resolution);

    void StartVideoModeAsync(CameraParameters parameters, const OnVideoModeStartedCallback& callback,
                             bool autoAdaptBlendMode = true);
    void StartVideoModeAsync(CameraParameters parameters, AudioState audioState,
                             const OnVideoModeStartedCallback& callback, bool autoAdaptBlendMode = true);
    // The microphone at 5.0 on Kestrel glasses, else 1.0; the application at 1.0.
    void StartRecordingAsync(const std::string& filename, const OnStartedRecordingVideoCallback& callback);
    // Reports once the encoder has started on the render thread: UnknownError, with the capture
    // stopped, when it did not.
    void StartRecordingAsync(const std::string& filename, const OnStartedRecordingVideoCallback& callback,
                             float volumeFactorMic, float volumeFactorApp);
    void StopRecordingAsync(const OnStoppedRecordingVideoCallback& callback);
    void StopVideoModeAsync(const OnVideoModeStoppedCallback& callback);
    void Dispose();

    bool IsRecording() const { return m_IsRecording; }
    engine::Ref<engine::RenderTexture> PreviewTexture() const;
    FrameCaptureContext* GetContext() const { return m_CaptureContext.get(); }

private:
    ZVVideoCapture() = default;
    void StartVideoMode(CameraParameters parameters, const OnVideoModeStartedCallback& callback);

    bool m_IsRecording = false;
    std::shared_ptr<FrameCaptureContext> m_CaptureContext;
};

}  // namespace dirudu
