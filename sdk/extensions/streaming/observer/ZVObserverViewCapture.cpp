/*
 * Starts, stops and disposes of the observer view by handing requests to a capture context the
 * object owns, and reports outcomes through callbacks that may be empty. Starting or stopping the
 * mode and stopping the stream answer before the call returns, while a stream start answers when
 * the context reports back. m_IsRecording links the two stream calls: a start is refused while it
 * is true and a stop while it is false. Dispose drops the context, after which a new mode start is
 * needed before streaming can begin again.
 */
#include "sdk/extensions/streaming/observer/ZVObserverViewCapture.h"

#include <exception>

#include "sdk/capture/CaptureTypes.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/extensions/streaming/observer/ObserverViewFrameCaptureContext.h"

namespace dirudu {

namespace {
// hResult is 0 for failures too, so callers must go by resultType.
ObserverViewCaptureResult Result(ObserverViewCaptureResultType type) { return ObserverViewCaptureResult{type, 0}; }
}  // namespace

ZVObserverViewCapture::ZVObserverViewCapture() : m_CaptureContext(std::make_unique<ObserverViewFrameCaptureContext>()) {}

ZVObserverViewCapture::~ZVObserverViewCapture() = default;

void ZVObserverViewCapture::CreateAsync(bool, const OnObserverViewResourceCreatedCallback& callback) {
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<ZVObserverViewCapture> capture(new ZVObserverViewCapture());
    if (callback) callback(std::move(capture));
}

std::vector<CaptureResolution> ZVObserverViewCapture::SupportedResolutions() { return ZVVideoCapture::SupportedResolutions(); }

std::vector<int> ZVObserverViewCapture::GetSupportedFrameRatesForResolution(const CaptureResolution&) { return {30}; }

void ZVObserverViewCapture::StartObserverViewModeAsync(CameraParameters setupParams, AudioState, const Callback& callback,
                                                       bool autoAdaptBlendMode) {
    setupParams.camMode = CamMode::VideoMode;
    if (autoAdaptBlendMode) {
        const BlendMode adapted = ObserverViewFrameCaptureContext::AutoAdaptBlendMode(setupParams.blendMode);
        if (adapted != setupParams.blendMode)
            ZVDebugger::Warning("[VideoCapture] AutoAdaptBlendMode : {0} => {1}", dirudu::ToString(setupParams.blendMode), dirudu::ToString(adapted));
        setupParams.blendMode = adapted;
    }
    if (!m_CaptureContext) m_CaptureContext = std::make_unique<ObserverViewFrameCaptureContext>();
    m_CaptureContext->StartCaptureMode(setupParams);
    if (callback) callback(Result(ObserverViewCaptureResultType::Success));
}

void ZVObserverViewCapture::StartObserverViewAsync(const std::string& ip, const Callback& callback) {
    if (m_IsRecording || !m_CaptureContext) {
        if (callback) callback(Result(ObserverViewCaptureResultType::UnknownError));
        return;
    }
    // The callback holds a raw this. m_Alive is freed with the object, so an expired pointer means
    // the members must not be touched, and the caller then hears nothing.
    std::weak_ptr<bool> alive = m_Alive;
    m_CaptureContext->StartCapture(ip, [this, alive, callback](bool started) {
        if (alive.expired()) return;
        m_IsRecording = started;
        if (callback)
            callback(Result(started ? ObserverViewCaptureResultType::Success : ObserverViewCaptureResultType::ServiceIsNotAvailable));
    });
}

void ZVObserverViewCapture::StopObserverViewAsync(const Callback& callback) {
    if (!m_IsRecording || !m_CaptureContext) {
        if (callback) callback(Result(ObserverViewCaptureResultType::UnknownError));
        return;
    }
    // A failed stop is logged and thrown on to the caller: m_IsRecording stays true and the
    // callback is not called.
    try {
        m_CaptureContext->StopCapture();
    } catch (const std::exception& e) {
        ZVDebugger::Error(std::string("Stop recording error :") + e.what());
        throw;
    }
    m_IsRecording = false;
    if (callback) callback(Result(ObserverViewCaptureResultType::Success));
}

void ZVObserverViewCapture::StopObserverViewModeAsync(const Callback& callback) {
    // Success is reported even when Dispose has already dropped the context.
    if (m_CaptureContext) m_CaptureContext->StopCaptureMode();
    if (callback) callback(Result(ObserverViewCaptureResultType::Success));
}

void ZVObserverViewCapture::Dispose() {
    if (!m_CaptureContext) return;
    m_CaptureContext->Release();
    m_CaptureContext.reset();
}

engine::Ref<engine::RenderTexture> ZVObserverViewCapture::PreviewTexture() const {
    return m_CaptureContext ? m_CaptureContext->PreviewTexture() : engine::Ref<engine::RenderTexture>{};
}

}  // namespace dirudu
