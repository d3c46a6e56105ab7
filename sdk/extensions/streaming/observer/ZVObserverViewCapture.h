#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "sdk/capture/CameraParameters.h"
#include "sdk/capture/ZVVideoCapture.h"

namespace dirudu {

class ObserverViewFrameCaptureContext;

enum class ObserverViewCaptureResultType { Success = 0, ServiceIsNotAvailable = 1, UnknownError = 2 };

struct ObserverViewCaptureResult {
    ObserverViewCaptureResultType resultType = ObserverViewCaptureResultType::Success;
    std::int64_t hResult = 0;
    bool success() const { return resultType == ObserverViewCaptureResultType::Success; }
};

// The observer view: renders the virtual content from the observer camera's pose and field of
// view on transparent black and streams it by RTP to the server. Create → mode → start … stop →
// mode stop → Dispose. Main thread only.
class ZVObserverViewCapture {
public:
    using Callback = std::function<void(ObserverViewCaptureResult)>;
    using OnObserverViewResourceCreatedCallback = std::function<void(std::shared_ptr<ZVObserverViewCapture>)>;

    ~ZVObserverViewCapture();

    // showHolograms has no effect.
    static void CreateAsync(bool showHolograms, const OnObserverViewResourceCreatedCallback& callback);
    // The RGB camera's resolution (1280 x 720 without one), its half and one and a half, at 30 Hz.
    static std::vector<CaptureResolution> SupportedResolutions();
    static std::vector<int> GetSupportedFrameRatesForResolution(const CaptureResolution& resolution);

    // The audio choice is not applied: the observer view has no sound.
    void StartObserverViewModeAsync(CameraParameters setupParams, AudioState audioState, const Callback& callback,
                                    bool autoAdaptBlendMode);
    // Success once streaming to the server at ip, ServiceIsNotAvailable when it is not there,
    // UnknownError while already recording.
    void StartObserverViewAsync(const std::string& ip, const Callback& callback);
    void StopObserverViewAsync(const Callback& callback);
    void StopObserverViewModeAsync(const Callback& callback);
    void Dispose();

    bool IsRecording() const { return m_IsRecording; }
    ObserverViewFrameCaptureContext* GetContext() const { return m_CaptureContext.get(); }
    engine::Ref<engine::RenderTexture> PreviewTexture() const;

private:
    ZVObserverViewCapture();

    bool m_IsRecording = false;
    std::unique_ptr<ObserverViewFrameCaptureContext> m_CaptureContext;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace dirudu
