/*
 * Turns panel presses into starts and stops of one shared StreamingCapture, whose output is either
 * an RTP address or a new file. Init hooks up the panel; a stream press goes through PressStream,
 * which gets closures for stopping, link loss and the search result, while a record press goes
 * straight to CreateAndStart. Both paths end in a callback that updates the started flag and
 * answers the panel. Callbacks that may come late hold a weak pointer to m_Alive and check it
 * before touching members.
 */
#include "sdk/extensions/streaming/FirstPersonStreammingCast.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/math/Color.h"
#include "sdk/capture/CaptureBehaviourBase.h"
#include "sdk/capture/FrameCaptureContext.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/extensions/streaming/FPSConfigView.h"
#include "sdk/extensions/streaming/NetWorkBehaviour.h"
#include "sdk/extensions/streaming/StreamingCapture.h"
#include "sdk/extensions/streaming/StreamingServerFinder.h"
#include "sdk/extensions/streaming/StreamingSettings.h"

namespace dirudu {

namespace {

void Write(LogLevel level, const std::string& line) {
    if (level == LogLevel::Error)
        ZVDebugger::Error(line);
    else
        ZVDebugger::Info(line);
}

std::string Text(const CaptureResolution& resolution) {
    return "(" + std::to_string(resolution.width) + ", " + std::to_string(resolution.height) + ", " +
           std::to_string(resolution.refreshRate) + ")";
}

}  // namespace

FirstPersonStreammingCast::FirstPersonStreammingCast() : m_Capture(std::make_unique<StreamingCapture>(&Write)) {}

// Defined here because destroying the unique_ptr members needs the complete types, which the
// header only forward declares.
FirstPersonStreammingCast::~FirstPersonStreammingCast() = default;

void FirstPersonStreammingCast::Start() { Init(); }

void FirstPersonStreammingCast::Init() {
    // Without a panel the flag stays unset, so a later Init can still subscribe.
    if (m_IsInitialized || !m_FPSConfigView) return;
    m_IsInitialized = true;
    m_FPSConfigView->OnStreamBtnClicked = [this](OnResponse response) { OnStream(std::move(response)); };
    m_FPSConfigView->OnRecordBtnClicked = [this](OnResponse response) { OnRecord(std::move(response)); };
}

void FirstPersonStreammingCast::Update() {
    // The link's loss is handled here, outside the link's own event.
    if (!m_LinkLost) return;
    // Cleared before the started check, so a loss reported while no stream runs is dropped instead
    // of stopping a later one.
    m_LinkLost = false;
    if (!m_IsStreamStarted) return;
    ZVDebugger::Info("[FPStreammingCast] The server link is lost, stop video capture.");
    m_IsStreamStarted = false;
    StopVideoCapture();
}

std::shared_ptr<ZVVideoCapture> FirstPersonStreammingCast::VideoCapture() const { return m_Capture->VideoCapture(); }

std::string FirstPersonStreammingCast::RTPPath() const {
    return "rtp://" + m_ServerIP + ":" + std::to_string(StreamingSettings::RtpPort());
}

std::string FirstPersonStreammingCast::VideoSavePath() const {
    // The wall clock, not the engine's time since start, which repeats from run to run.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const std::filesystem::path folder = engine::Application::persistentDataPath();
    // Counts up from the current millisecond until a name is free: if 5000 exists, the file gets
    // 5001.
    for (long long n = ms;; ++n) {
        const std::filesystem::path file = folder / ("Zelvo_Record_" + std::to_string(n) + ".mp4");
        std::error_code error;
        if (!std::filesystem::exists(file, error)) return file.string();
    }
}

CaptureResolution FirstPersonStreammingCast::GetResolutionByLevel(ResolutionLevel level) {
    std::vector<CaptureResolution> offered = ZVVideoCapture::SupportedResolutions();
    // Sorted by pixel count, with equal sizes keeping their offered order. From 1280x720,
    // 1920x1080 and 960x540, Middle (index 1) yields 1280x720.
    std::stable_sort(offered.begin(), offered.end(), [](const CaptureResolution& a, const CaptureResolution& b) {
        return a.width * a.height > b.width * b.height;
    });
    const int index = static_cast<int>(level);
    // With only two resolutions offered, Low (index 2) falls outside the list and gets the
    // all-zero resolution.
    if (index < 0 || index >= static_cast<int>(offered.size()) || index > 2) return CaptureResolution{0, 0, 0};
    return offered[static_cast<std::size_t>(index)];
}

void FirstPersonStreammingCast::OnStream(OnResponse response) {
    std::weak_ptr<bool> alive = m_Alive;
    StreamPress press;
    press.stop = [this] {
        StopVideoCapture();
        m_IsStreamStarted = false;
    };
    // Only sets a flag, because stopping can destroy m_NetWorker, which must not happen inside its
    // own event. The next Update does the work.
    press.linkLost = [this] { m_LinkLost = true; };
    press.found = [this, alive, response](const std::string* address) {
        if (!address) {
            if (response) response(false);
            return;
        }
        // Must be stored before CreateAndStart, since RTPPath builds the output address from it.
        m_ServerIP = *address;
        CreateAndStart(RTPPath(), [this, alive, response](bool started) {
            // Checked first, as this may already be destroyed when the capture answers.
            if (alive.expired()) return;
            m_IsStreamStarted = started;
            // Released only once the capture has answered, whether it started or not.
            m_IsStreamLock = false;
            // A failed start has no use for the joined link, so it is closed here and the next
            // attempt begins without it.
            if (!started && m_NetWorker) {
                m_NetWorker->Close();
                m_NetWorker.reset();
            }
            if (response) response(started);
        });
    };
    PressStream(m_IsStreamLock, m_IsStreamStarted, m_NetWorker, &Write, alive, std::move(press), response);
}

void FirstPersonStreammingCast::OnRecord(OnResponse response) {
    if (m_IsRecordStarted) {
        StopVideoCapture();
        m_IsRecordStarted = false;
        // Stopping is answered at once, without waiting for the capture to finish; true makes the
        // panel switch its button back.
        if (response) response(true);
        return;
    }
    std::weak_ptr<bool> alive = m_Alive;
    CreateAndStart(VideoSavePath(), [this, alive, response](bool started) {
        if (alive.expired()) return;
        m_IsRecordStarted = started;
        if (response) response(started);
    });
}

void FirstPersonStreammingCast::CreateAndStart(const std::string& outputPath, std::function<void(bool)> done) {
    const CaptureResolution resolution = GetResolutionByLevel(m_ResolutionLevel);
    ZVDebugger::Info("[FPStreammingCast] cameraResolution:" + Text(resolution));
    StreamingCapture::Request request;
    request.parameters = StreamingCapture::VideoParameters(m_BlendMode, resolution, m_AudioState);
    request.outputPath = outputPath;
    request.autoAdaptBlendMode = true;
    // Only a joined server can confirm the sound; a link left from a failed attempt cannot.
    if (m_NetWorker && m_NetWorker->IsJoinSuccess() && !m_NetWorker->IsClosed()) {
        // The request only borrows the link; m_NetWorker remains its owner.
        request.server = m_NetWorker.get();
        request.serverRequest = {{"useAudio", m_AudioState != AudioState::None}};
    }
    // Copied so that the callback needs no this and uses the values from the moment of the press.
    const int cullingMask = m_CullingMask;
    const bool green = useGreenBackGround;
    request.onVideoMode = [cullingMask, green](ZVVideoCapture& capture) {
        FrameCaptureContext* context = capture.GetContext();
        CaptureBehaviourBase* behaviour = context ? context->GetBehaviour() : nullptr;
        if (!behaviour) return;
        behaviour->SetCameraMask(cullingMask);
        behaviour->SetBackGroundColor(green ? engine::Color(0.0f, 1.0f, 0.0f, 1.0f) : engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    };
    m_Capture->Start(std::move(request), std::move(done));
}

void FirstPersonStreammingCast::StopVideoCapture() {
    std::weak_ptr<bool> alive = m_Alive;
    // The link is closed from the stop's callback rather than right after the call. A recording
    // without a link finds m_NetWorker empty and has nothing to close.
    m_Capture->Stop([this, alive] {
        if (alive.expired() || !m_NetWorker) return;
        m_NetWorker->Close();
        m_NetWorker.reset();
    });
}

}  // namespace dirudu
