/*
 * Drives a frame capture context through video mode and recording and reports the outcomes through
 * callbacks. Starting video mode adapts the blend mode, asks for permissions and then starts the
 * context; starting a recording sets volumes and path, starts the capture and leaves a coroutine
 * to wait for the encoder. m_IsRecording is set before that answer comes. The waiting code holds
 * the capture weakly, so dropping the last owner ends the wait without an answer.
 */
#include "sdk/capture/ZVVideoCapture.h"

#include <exception>
#include <stdexcept>

#include "engine/routine/Routine.h"
#include "sdk/capture/CapturePermissions.h"
#include "sdk/capture/VideoEncoder.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/NativeConstants.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVDevice.h"
#include "sdk/core/ZVDeviceSubsystem.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/device/ZVSupportedFeature.h"

namespace dirudu {

namespace {

void Report(const std::function<void(VideoCaptureResult)>& callback, CaptureResultType type) {
    if (callback) callback(VideoCaptureResult{type, 0});
}

// Waits, frame by frame, for the render thread's answer to the encoder's start.
engine::Routine AwaitEncoderStart(std::weak_ptr<ZVVideoCapture> capture, VideoEncoder* encoder,
                                  std::function<void(bool)> done) {
    for (;;) {
        auto alive = capture.lock();
        // The encoder is compared before it is dereferenced: once the capture is gone, disposed of
        // or on another encoder, the pointer is no longer used and the wait ends without calling
        // done.
        if (!alive || !alive->GetContext() || alive->GetContext()->GetEncoder() != encoder) co_return;
        const VideoEncoder::StartState state = encoder->startState();
        // Idle counts as an answer too and reports false; in other states the loop tries again
        // next frame.
        if (state == VideoEncoder::StartState::Started || state == VideoEncoder::StartState::Failed ||
            state == VideoEncoder::StartState::Idle) {
            done(state == VideoEncoder::StartState::Started);
            co_return;
        }
        // Dropped before the suspension, since a reference kept in the coroutine would keep the
        // capture alive between frames.
        alive.reset();
        co_await engine::NextFrame{};
    }
}

}  // namespace

ZVVideoCapture::~ZVVideoCapture() { Dispose(); }

// Calls back before it returns. The callback must keep the pointer: if it is empty or keeps no
// copy, the capture is destroyed, and with that disposed of, on return.
void ZVVideoCapture::CreateAsync(bool showHolograms, const OnVideoCaptureResourceCreatedCallback& callback) {
    (void)showHolograms;
    // The constructor is private, which rules out std::make_shared.
    std::shared_ptr<ZVVideoCapture> capture(new ZVVideoCapture());
    capture->m_CaptureContext = FrameCaptureContextFactory::Create();
    if (callback) callback(capture);
}

CaptureResolution LargestResolution(const std::vector<CaptureResolution>& offered) {
    CaptureResolution largest;
    // The search starts from zero by zero, so of 1280 x 720, 640 x 360 and 1920 x 1080 the last
    // wins with 2,073,600 pixels.
    for (const CaptureResolution& resolution : offered)
        if (static_cast<long>(resolution.width) * resolution.height > static_cast<long>(largest.width) * largest.height)
            largest = resolution;
    return largest;
}

std::vector<CaptureResolution> ZVVideoCapture::SupportedResolutions() {
    int width = 1280, height = 720;
    auto device = ZVDevice::Subsystem();
    if (device && device->IsFeatureSupported(ZVSupportedFeature::ZV_FEATURE_RGB_CAMERA)) {
        const NativeResolution rgb = ZVFrame::GetDeviceResolution(NativeDevice::RGB_CAMERA);
        width = rgb.width;
        height = rgb.height;
    }
    // Integer arithmetic: 1280 x 720 gives 640 x 360 and 1920 x 1080, while an odd width of 1281
    // gives 640 and 1921. The multiplication must come first, as 3 / 2 alone would be 1.
    return {{width, height, 30}, {width / 2, height / 2, 30}, {width * 3 / 2, height * 3 / 2, 30}};
}

std::vector<int> ZVVideoCapture::GetSupportedFrameRatesForResolution(const CaptureResolution&) { return {30}; }

void ZVVideoCapture::StartVideoModeAsync(CameraParameters parameters, AudioState audioState,
                                         const OnVideoModeStartedCallback& callback, bool autoAdaptBlendMode) {
    // The separate argument wins over the audio state the parameters carried.
    parameters.audioState = audioState;
    StartVideoModeAsync(std::move(parameters), callback, autoAdaptBlendMode);
}

void ZVVideoCapture::StartVideoModeAsync(CameraParameters parameters, const OnVideoModeStartedCallback& callback,
                                         bool autoAdaptBlendMode) {
    if (autoAdaptBlendMode) {
        // Adapted before the request, so that permissions are asked for with the blend mode the
        // capture will start in.
        const BlendMode adapted = FrameCaptureContext::AutoAdaptBlendMode(parameters.blendMode);
        if (adapted != parameters.blendMode)
            ZVDebugger::Warning("[VideoCapture] AutoAdaptBlendMode : {0} => {1}", ToString(parameters.blendMode),
                                ToString(adapted));
        parameters.blendMode = adapted;
    }
    // Weak, so this handler does not keep the capture alive while the request is pending; if the
    // capture has gone by the time of the grant, nothing starts and the handler does not call
    // back.
    std::weak_ptr<ZVVideoCapture> self = weak_from_this();
    CapturePermissions::Request(
        "[VideoCapture]", parameters,
        [self, callback](const CameraParameters& granted) {
            if (auto capture = self.lock()) capture->StartVideoMode(granted, callback);
        },
        callback);
}

void ZVVideoCapture::StartVideoMode(CameraParameters parameters, const OnVideoModeStartedCallback& callback) {
    parameters.camMode = CamMode::VideoMode;
    parameters.hologramOpacity = 1.0f;
    if (parameters.frameRate < 1) ZVDebugger::Warning("[VideoCapture] The frame rate must be bigger than zero.");
    if (!m_CaptureContext) {
        Report(callback, CaptureResultType::UnknownError);
        return;
    }
    try {
        m_CaptureContext->StartCaptureMode(parameters);
    } catch (const std::exception& error) {
        ZVDebugger::Error("[VideoCapture] StartVideoMode: {0}", std::string(error.what()));
        Report(callback, CaptureResultType::UnknownError);
        return;
    }
    // Outside the try block, so an exception thrown by the callback is not answered a second time
    // as UnknownError.
    Report(callback, CaptureResultType::Success);
}

void ZVVideoCapture::StartRecordingAsync(const std::string& filename, const OnStartedRecordingVideoCallback& callback) {
    auto device = ZVDevice::Subsystem();
    const bool kestrel = device && device->GetDeviceType() == ZVDeviceType::ZelvoKestrel;
    StartRecordingAsync(filename, callback, kestrel ? NativeConstants::RECORD_VOLUME_MIC : 1.0f,
                        NativeConstants::RECORD_VOLUME_APP);
}

void ZVVideoCapture::StartRecordingAsync(const std::string& filename, const OnStartedRecordingVideoCallback& callback,
                                         float volumeFactorMic, float volumeFactorApp) {
    ZVDebugger::Info("[VideoCapture] StartRecordingAsync: IsRecording={0}, volFactorMic={1}, volFactorApp={2}",
                     m_IsRecording, volumeFactorMic, volumeFactorApp);
    // A start during a recording is refused and leaves the running one untouched.
    if (m_IsRecording || !m_CaptureContext || !m_CaptureContext->IsInitialized()) {
        Report(callback, CaptureResultType::UnknownError);
        return;
    }
    try {
        auto* encoder = dynamic_cast<VideoEncoder*>(m_CaptureContext->GetEncoder());
        if (encoder) {
            encoder->AdjustVolume(NativeEncoder::RecorderIndex::REC_MIC, volumeFactorMic);
            encoder->AdjustVolume(NativeEncoder::RecorderIndex::REC_APP, volumeFactorApp);
        }
        if (auto* behaviour = dynamic_cast<ZVRecordBehaviour*>(m_CaptureContext->GetBehaviour()))
            behaviour->SetOutPutPath(filename);
        m_CaptureContext->StartCapture();
        // Set before the encoder has answered, so that meanwhile a second start is refused and a
        // stop is accepted.
        m_IsRecording = true;
        if (!encoder) {
            Report(callback, CaptureResultType::Success);
            return;
        }
        std::weak_ptr<ZVVideoCapture> self = weak_from_this();
        auto done = [self, callback](bool started) {
            auto capture = self.lock();
            if (!capture) return;
            // The capture is stopped and the flag cleared before the report, so the callback
            // already sees IsRecording as false.
            if (!started) {
                ZVDebugger::Error("[VideoCapture] StartRecordingAsync: the encoder did not start.");
                capture->m_CaptureContext->StopCapture();
                capture->m_IsRecording = false;
            }
            Report(callback, started ? CaptureResultType::Success : CaptureResultType::UnknownError);
        };
        engine::Ref<DIRoraveUpdater> updater = DIRoraveUpdater::Instance();
        if (!updater) throw std::runtime_error("the SDK's updater is missing");
        updater->StartCoroutine(AwaitEncoderStart(self, encoder, done));
    } catch (const std::exception& error) {
        ZVDebugger::Warning("[VideoCapture] StartRecordingAsync: {0}\n{1}", std::string(error.what()), std::string());
        // The caller gets both the UnknownError answer and the exception.
        Report(callback, CaptureResultType::UnknownError);
        throw;
    }
}

void ZVVideoCapture::StopRecordingAsync(const OnStoppedRecordingVideoCallback& callback) {
    if (!m_IsRecording || !m_CaptureContext) {
        Report(callback, CaptureResultType::UnknownError);
        return;
    }
    try {
        m_CaptureContext->StopCapture();
        // Cleared only after StopCapture returns: if that throws, IsRecording stays true and a
        // later stop calls it again.
        m_IsRecording = false;
        Report(callback, CaptureResultType::Success);
    } catch (const std::exception&) {
        Report(callback, CaptureResultType::UnknownError);
        throw;
    }
}

void ZVVideoCapture::StopVideoModeAsync(const OnVideoModeStoppedCallback& callback) {
    if (m_CaptureContext) m_CaptureContext->StopCaptureMode();
    m_IsRecording = false;
    Report(callback, CaptureResultType::Success);
}

void ZVVideoCapture::Dispose() {
    // Lets Dispose run twice, as when the destructor follows an explicit call.
    if (!m_CaptureContext) return;
    m_CaptureContext->Release();
    // The factory is given the raw pointer, so this must come before the reset, which clears it
    // and may destroy the context.
    FrameCaptureContextFactory::Remove(m_CaptureContext.get());
    m_CaptureContext.reset();
    m_IsRecording = false;
}

engine::Ref<engine::RenderTexture> ZVVideoCapture::PreviewTexture() const {
    return m_CaptureContext ? m_CaptureContext->PreviewTexture() : engine::Ref<engine::RenderTexture>();
}

}  // namespace dirudu
