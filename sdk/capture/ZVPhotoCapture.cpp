/*
 * Drives photo mode through a capture context obtained from the factory: starting configures the
 * context, begins capture and leaves a routine on the SDK's updater to wait for the first camera
 * frame. Photos then go through the context's behaviour, which is looked up anew for each request.
 * Stopping ends the mode but keeps the context, so the mode can be started again; disposing gives
 * the context up, and a later start fails.
 */
#include "sdk/capture/ZVPhotoCapture.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "engine/routine/Routine.h"
#include "engine/time/Time.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVDeviceSubsystem.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/device/ZVSupportedFeature.h"

namespace dirudu {

namespace {

void Report(const std::function<void(PhotoCaptureResult)>& callback, CaptureResultType type) {
    if (callback) callback(PhotoCaptureResult{type, 0});
}

// Waits for the provider's first frame, then three ends of frame; gives up after the time-out.
engine::Routine AwaitFirstFrame(std::weak_ptr<ZVPhotoCapture> capture, AbstractFrameProvider* provider,
                                std::function<void(bool)> ready) {
    // Real time, so the time-out does not depend on the scene's time scale.
    const double began = engine::Time::realtimeSinceStartupAsDouble();
    for (;;) {
        {
            // The strong pointer lives only in this block and is dropped before the routine
            // suspends; held across the wait, it would keep the capture alive.
            auto alive = capture.lock();
            // The provider is a raw pointer, so it is compared with the context's current one
            // before it is used. If the capture was disposed or its provider replaced, the routine
            // ends without calling ready.
            if (!alive || !alive->GetContext() || alive->GetContext()->GetFrameProvider() != provider) co_return;
            if (provider->IsFrameReady()) break;
        }
        // The clock counts seconds and the limit milliseconds: 3.1 s gives 3100, which is over
        // 3000 and ends the wait.
        if ((engine::Time::realtimeSinceStartupAsDouble() - began) * 1000.0 > ZVPhotoCapture::CameraDataReadyTimeOut) {
            ZVDebugger::Error("[PhotoCapture] Get rgbcamera data timeout...");
            ready(false);
            co_return;
        }
        co_await engine::EndOfFrame{};
    }
    for (int i = 0; i < 3; ++i) co_await engine::EndOfFrame{};
    auto alive = capture.lock();
    // Three more suspensions have passed, so the capture and its provider are tested again before
    // success is reported.
    if (alive && alive->GetContext() && alive->GetContext()->GetFrameProvider() == provider) ready(true);
}

}  // namespace

// Dispose returns early when the context is already gone, so an explicit call beforehand does no
// harm.
ZVPhotoCapture::~ZVPhotoCapture() { Dispose(); }

void ZVPhotoCapture::CreateAsync(bool showHolograms, const OnCaptureResourceCreatedCallback& callback) {
    (void)showHolograms;
    std::shared_ptr<ZVPhotoCapture> capture(new ZVPhotoCapture());
    capture->m_CaptureContext = FrameCaptureContextFactory::Create();
    // The callback runs before CreateAsync returns and has to keep the pointer: the local one is
    // the only other owner, and the capture is disposed when it goes.
    if (callback) callback(capture);
}

std::vector<CaptureResolution> ZVPhotoCapture::SupportedResolutions() {
    // The list is built once per process. If no device subsystem exists at the first call, 1280 x
    // 720 stays the answer for the whole run.
    static const std::vector<CaptureResolution> s_Resolutions = [] {
        auto device = ZVDevice::Subsystem();
        if (device && device->IsFeatureSupported(ZVSupportedFeature::ZV_FEATURE_RGB_CAMERA)) {
            const NativeResolution rgb = ZVFrame::GetDeviceResolution(NativeDevice::RGB_CAMERA);
            return std::vector<CaptureResolution>{{rgb.width, rgb.height, 30}};
        }
        return std::vector<CaptureResolution>{{1280, 720, 30}};
    }();
    return s_Resolutions;
}

void ZVPhotoCapture::StartPhotoModeAsync(CameraParameters parameters, const OnPhotoModeStartedCallback& callback,
                                         bool autoAdaptBlendMode) {
    try {
        // Overrides whatever mode the caller put in the parameters.
        parameters.camMode = CamMode::PhotoMode;
        if (autoAdaptBlendMode) {
            // The adapted blend mode replaces the requested one before the context sees it; with
            // autoAdaptBlendMode false the request goes through unchanged.
            const BlendMode adapted = FrameCaptureContext::AutoAdaptBlendMode(parameters.blendMode);
            if (adapted != parameters.blendMode)
                ZVDebugger::Warning("[PhotoCapture] AutoAdaptBlendMode : {0} => {1}", ToString(parameters.blendMode),
                                    ToString(adapted));
            parameters.blendMode = adapted;
        }
        if (parameters.frameRate < 1) ZVDebugger::Warning("[PhotoCapture] frameRate need to be bigger than zero");
        // Thrown inside the try, so a start after Dispose is logged and reported as UnknownError
        // before the exception reaches the caller.
        if (!m_CaptureContext) throw std::logic_error("the photo capture was disposed");
        m_CaptureContext->StartCaptureMode(parameters);
        m_CaptureContext->StartCapture();
        engine::Ref<DIRoraveUpdater> updater = DIRoraveUpdater::Instance();
        if (!updater) throw std::runtime_error("the SDK's updater is missing");
        // The provider is fetched after the mode has started, and the routine compares against
        // this pointer. A weak pointer to the capture lets it be destroyed during the wait.
        updater->StartCoroutine(AwaitFirstFrame(weak_from_this(), m_CaptureContext->GetFrameProvider(),
                                                [callback](bool ready) {
                                                    Report(callback, ready ? CaptureResultType::Success
                                                                           : CaptureResultType::TimeOutError);
                                                }));
    } catch (const std::exception& error) {
        ZVDebugger::Error("[PhotoCapture] StartPhotoModeAsync: {0}", std::string(error.what()));
        Report(callback, CaptureResultType::UnknownError);
        // The caller gets both the UnknownError report and the exception, so code that handles
        // both must not count the failure twice.
        throw;
    }
}

ZVCaptureBehaviour* ZVPhotoCapture::Behaviour() const {
    // Null stands for a disposed context, one not yet initialised or a behaviour of another type;
    // both TakePhotoAsync overloads turn it into UnknownError.
    if (!m_CaptureContext || !m_CaptureContext->IsInitialized()) return nullptr;
    return dynamic_cast<ZVCaptureBehaviour*>(m_CaptureContext->GetBehaviour());
}

void ZVPhotoCapture::TakePhotoAsync(const OnCapturedToMemoryCallback& callback) {
    ZVCaptureBehaviour* behaviour = Behaviour();
    if (!behaviour) {
        ZVDebugger::Warning("[PhotoCapture] TakePhotoAsync: photo mode is not started.");
        if (callback) callback(PhotoCaptureResult{CaptureResultType::UnknownError, 0}, nullptr);
        return;
    }
    behaviour->DoAsyn(callback);
}

void ZVPhotoCapture::TakePhotoAsync(const std::string& filename, PhotoCaptureFileOutputFormat format,
                                    const OnCapturedToDiskCallback& callback) {
    ZVCaptureBehaviour* behaviour = Behaviour();
    // Encoding and writing happen within this call, so it blocks the main thread and the callback
    // runs before it returns.
    const bool written = behaviour && behaviour->Do(filename, format);
    if (!behaviour) ZVDebugger::Warning("[PhotoCapture] TakePhotoAsync: photo mode is not started.");
    Report(callback, written ? CaptureResultType::Success : CaptureResultType::UnknownError);
}

void ZVPhotoCapture::StopPhotoModeAsync(const OnPhotoModeStoppedCallback& callback) {
    try {
        // After Dispose there is nothing to stop, and the callback still hears Success.
        if (m_CaptureContext) m_CaptureContext->StopCaptureMode();
    } catch (const std::exception&) {
        Report(callback, CaptureResultType::UnknownError);
        throw;
    }
    Report(callback, CaptureResultType::Success);
}

void ZVPhotoCapture::Dispose() {
    if (!m_CaptureContext) return;
    m_CaptureContext->Release();
    // The factory is given the raw pointer, so this comes before the reset, while the capture
    // still owns the context.
    FrameCaptureContextFactory::Remove(m_CaptureContext.get());
    m_CaptureContext.reset();
}

engine::Ref<engine::RenderTexture> ZVPhotoCapture::PreviewTexture() const {
    // After Dispose the answer is an empty reference, which callers have to test for.
    return m_CaptureContext ? m_CaptureContext->PreviewTexture() : engine::Ref<engine::RenderTexture>();
}

void* ZVPhotoCapture::GetUnsafePointerToVideoDeviceController() const {
    ZVDebugger::Warning("[ZVPhotoCapture] Interface not supported...");
    return nullptr;
}

}  // namespace dirudu
