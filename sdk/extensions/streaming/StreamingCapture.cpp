/*
 * Runs a capture as a chain of callbacks: create the capture, get the server's confirmation if one
 * is wanted, enter video mode, record. m_VideoCapture holds the capture from its creation until
 * Stop or Abandon moves it out, and while it is empty the next Start creates a new one. The
 * callbacks after creation carry a weak pointer to m_Alive and leave this object alone once that
 * has expired.
 */
#include "sdk/extensions/streaming/StreamingCapture.h"

#include <utility>

#include "sdk/extensions/streaming/NetWorkBehaviour.h"

namespace dirudu {

namespace {
// Seconds the server has to confirm the sound.
constexpr float kServerAnswerTime = 3.0f;
}  // namespace

StreamingCapture::StreamingCapture(Log log) : m_Log(std::move(log)) {}

StreamingCapture::~StreamingCapture() {
    if (m_VideoCapture) m_VideoCapture->Dispose();
}

CameraParameters StreamingCapture::VideoParameters(BlendMode blendMode, const CaptureResolution& resolution,
                                                   AudioState audioState) {
    CameraParameters parameters(CamMode::VideoMode, blendMode);
    parameters.hologramOpacity = 1.0f;
    parameters.frameRate = resolution.refreshRate;
    parameters.cameraResolutionWidth = resolution.width;
    parameters.cameraResolutionHeight = resolution.height;
    parameters.pixelFormat = CapturePixelFormat::BGRA32;
    parameters.audioState = audioState;
    return parameters;
}

void StreamingCapture::Start(Request request, std::function<void(bool)> done) {
    m_Log(LogLevel::Info, "[FPStreammingCast] Created VideoCapture Instance!");
    // The test below follows straight after this call, so a capture delivered only after
    // CreateAsync has returned counts as a failed start.
    if (!m_VideoCapture)
        ZVVideoCapture::CreateAsync(false, [this](std::shared_ptr<ZVVideoCapture> capture) { m_VideoCapture = std::move(capture); });
    if (!m_VideoCapture) {
        m_Log(LogLevel::Error, "[FPStreammingCast] Failed to create VideoCapture Instance!");
        if (done) done(false);
        return;
    }
    m_Log(LogLevel::Info, "[FPStreammingCast] Start video capture.");
    if (!request.server) {
        StartVideoMode(request, done);
        return;
    }
    std::weak_ptr<bool> alive = m_Alive;
    // The server pointer and the body are taken out first, because request is moved into the
    // callback within the same call and C++ fixes no order for evaluating the arguments.
    NetWorkBehaviour* server = request.server;
    const nlohmann::json body = request.serverRequest;
    server->SendMsg(
        body,
        [this, alive, request = std::move(request), done](nlohmann::json answer) {
            if (alive.expired()) return;
            // A missing or non-boolean "success" is no confirmation.
            const auto success = answer.is_object() ? answer.find("success") : answer.end();
            // The value must be the boolean true: {"success": 1} ends in done(false) just as no
            // answer object does.
            if (answer.is_object() && success != answer.end() && success->is_boolean() && success->get<bool>()) {
                StartVideoMode(request, done);
                return;
            }
            m_Log(LogLevel::Error, "[FPStreammingCast] Can not received response from server.");
            Abandon(false);
            if (done) done(false);
        },
        kServerAnswerTime);
}

void StreamingCapture::StartVideoMode(const Request& request, const std::function<void(bool)>& done) {
    std::weak_ptr<bool> alive = m_Alive;
    // The callback keeps its own share of the capture, so onVideoMode and StartRecordingAsync have
    // a live object even if Stop has emptied m_VideoCapture in the meantime.
    std::shared_ptr<ZVVideoCapture> capture = m_VideoCapture;
    capture->StartVideoModeAsync(
        request.parameters,
        [this, alive, capture, request, done](VideoCaptureResult result) {
            if (alive.expired()) return;
            if (!result.success()) {
                m_Log(LogLevel::Error, "[FPStreammingCast] Started Video Capture Mode Faild!");
                Abandon(false);
                if (done) done(false);
                return;
            }
            m_Log(LogLevel::Info, "[FPStreammingCast] Started Video Capture Mode!");
            if (request.onVideoMode) request.onVideoMode(*capture);
            // Entering video mode alone is not reported as a start; done waits for the recording's
            // own result.
            capture->StartRecordingAsync(request.outputPath, [this, alive, done](VideoCaptureResult recording) {
                if (alive.expired()) return;
                if (recording.success()) {
                    m_Log(LogLevel::Info, "[FPStreammingCast] Started Recording Video!");
                } else {
                    m_Log(LogLevel::Error, "[FPStreammingCast] Can not start recording video.");
                    Abandon(true);
                }
                if (done) done(recording.success());
            });
        },
        request.autoAdaptBlendMode);
}

// inVideoMode is true only when the recording failed after video mode had started; the earlier
// failures have no mode to leave. Moving the pointer out first makes a second call do nothing.
void StreamingCapture::Abandon(bool inVideoMode) {
    std::shared_ptr<ZVVideoCapture> capture = std::move(m_VideoCapture);
    if (!capture) return;
    if (inVideoMode) capture->StopVideoModeAsync({});
    capture->Dispose();
}

void StreamingCapture::Stop(std::function<void()> recordingStopped) {
    m_Log(LogLevel::Info, "[FPStreammingCast] Stop Video Capture!");
    // Emptying the member at once sends a second Stop into the branch without a capture, and lets
    // a Start during the shutdown create a new one.
    std::shared_ptr<ZVVideoCapture> capture = std::move(m_VideoCapture);
    if (!capture) {
        if (recordingStopped) recordingStopped();
        return;
    }
    std::weak_ptr<bool> alive = m_Alive;
    // The result is not looked at: video mode is left even when stopping the recording failed.
    capture->StopRecordingAsync([this, alive, capture, recordingStopped](VideoCaptureResult) {
        if (alive.expired()) return;
        m_Log(LogLevel::Info, "[FPStreammingCast] Stopped Recording Video!");
        capture->StopVideoModeAsync([this, alive, capture](VideoCaptureResult) {
            // Disposed before alive is tested, since this callback holds the capture itself and
            // releases it even when the owner is gone.
            capture->Dispose();
            if (!alive.expired()) m_Log(LogLevel::Info, "[FPStreammingCast] Stopped Video Capture Mode!");
        });
        // Runs once leaving video mode has been requested, without waiting for that to finish.
        if (recordingStopped) recordingStopped();
    });
}

}  // namespace dirudu
