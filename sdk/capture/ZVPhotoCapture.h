#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderTexture.h"
#include "sdk/capture/CameraParameters.h"
#include "sdk/capture/FrameCaptureContext.h"
#include "sdk/capture/ZVCaptureBehaviour.h"
#include "sdk/capture/ZVVideoCapture.h"

namespace dirudu {

// Takes still pictures of the glasses' view (the virtual content seen from the colour camera,
// over the camera picture as the blend mode says) as PNG or JPEG, into memory or a file.
// CreateAsync → StartPhotoModeAsync (ready once the camera delivers) → TakePhotoAsync … →
// StopPhotoModeAsync → Dispose. Main thread only.
class ZVPhotoCapture : public std::enable_shared_from_this<ZVPhotoCapture> {
public:
    // Milliseconds photo mode waits for the first camera frame.
    static constexpr int CameraDataReadyTimeOut = 3000;
    using OnCaptureResourceCreatedCallback = std::function<void(std::shared_ptr<ZVPhotoCapture>)>;
    using OnPhotoModeStartedCallback = std::function<void(PhotoCaptureResult)>;
    using OnPhotoModeStoppedCallback = std::function<void(PhotoCaptureResult)>;
    using OnCapturedToDiskCallback = std::function<void(PhotoCaptureResult)>;
    using OnCapturedToMemoryCallback = ZVCaptureBehaviour::OnCapturedToMemoryCallback;

    ~ZVPhotoCapture();

    // showHolograms has no effect.
    static void CreateAsync(bool showHolograms, const OnCaptureResourceCreatedCallback& callback);
    // One resolution: the RGB camera's, else 1280 x 720; found on the first call and kept.
    static std::vector<CaptureResolution> SupportedResolutions();

    // Reports Success three ends of frame after the first camera frame, TimeOutError when none
    // came within CameraDataReadyTimeOut (the mode stays started), UnknownError when the mode
    // could not start.
    void StartPhotoModeAsync(CameraParameters parameters, const OnPhotoModeStartedCallback& callback,
                             bool autoAdaptBlendMode = true);
    // The photo at the mode's size, PNG when its pixel format is PNG, else JPEG: Success with it,
    // or UnknownError without one (no picture yet, a failed read-back, the mode stopped first).
    void TakePhotoAsync(const OnCapturedToMemoryCallback& callback);
    // Writes the photo at once; the callback hears whether the file was written.
    void TakePhotoAsync(const std::string& filename, PhotoCaptureFileOutputFormat format,
                        const OnCapturedToDiskCallback& callback);
    void StopPhotoModeAsync(const OnPhotoModeStoppedCallback& callback);
    void Dispose();

    engine::Ref<engine::RenderTexture> PreviewTexture() const;
    // The glasses give no device controller to an application: warns and answers null.
    void* GetUnsafePointerToVideoDeviceController() const;
    FrameCaptureContext* GetContext() const { return m_CaptureContext.get(); }

private:
    ZVPhotoCapture() = default;
    ZVCaptureBehaviour* Behaviour() const;

    std::shared_ptr<FrameCaptureContext> m_CaptureContext;
};

}  // namespace dirudu
