/*
 * Streams captured video to a server over RTP. Init loads the configuration once; Stream hands
 * each press to PressStream together with the lock, the started flag, the connection and callbacks
 * for stopping, a lost link and a found address. A found address leads to CreateAndStart, whose
 * completion releases the lock and either marks the stream as started or drops the connection.
 * StopVideoCapture undoes this once the capture has stopped. The capture's completions and the
 * queued lost-link step first test a weak reference to m_Alive, because they may run after the
 * viewer is gone.
 */
#include "devtools/FPSStreamViewer.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "foundation/logging/ZVLogger.h"
#include "framework/paths/PathUtility.h"
#include "sdk/core/threading/MainThreadDispather.h"
#include "sdk/extensions/streaming/NetWorkBehaviour.h"
#include "sdk/extensions/streaming/StreamingCapture.h"
#include "sdk/extensions/streaming/StreamingServerFinder.h"
#include "sdk/extensions/streaming/StreamingSettings.h"

namespace dirudu {

namespace {

void Write(LogLevel level, const std::string& line) {
    if (level == LogLevel::Error)
        ZVLogger::Error(line);
    else
        ZVLogger::Info(line);
}

std::string Text(const CaptureResolution& resolution) {
    return std::to_string(resolution.width) + " x " + std::to_string(resolution.height) + " @ " +
           std::to_string(resolution.refreshRate) + "Hz";
}

}  // namespace

FPSStreamViewer::FPSStreamViewer() : m_Capture(std::make_unique<StreamingCapture>(&Write)) {}

// Defined here because the unique_ptr members need complete types to delete, and the header only
// forward-declares them.
FPSStreamViewer::~FPSStreamViewer() = default;

void FPSStreamViewer::Init() {
    if (m_IsInitialized) return;
    m_IsInitialized = true;
    LoadConfig();
}

std::shared_ptr<ZVVideoCapture> FPSStreamViewer::VideoCapture() const { return m_Capture->VideoCapture(); }

std::string FPSStreamViewer::RTPPath() const { return "rtp://" + serverIP + ":" + std::to_string(StreamingSettings::RtpPort()); }

void FPSStreamViewer::LoadConfig() {
    const std::filesystem::path file = PathUtility::Combine(PathUtility::ZVResourcePath(), ConfigFileName);
    std::error_code error;
    // The error_code overload does not throw: a check that fails returns false, so the defaults
    // are used.
    if (!std::filesystem::exists(file, error)) {
        m_StreamingConfig = GetDefaultConfig();
    } else {
        try {
            std::ifstream in(file, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            m_StreamingConfig = StreamingConfig::Parse(text);
            m_StreamingConfig.resolution = CheckResolution(m_StreamingConfig.resolution);
        } catch (const std::exception& e) {
            // A broken file must not stop the debug page that made this viewer.
            ZVLogger::Error("[FPStreammingCast] The configuration {0} can not be read, the defaults are used: {1}",
                            file.string(), e.what());
            m_StreamingConfig = GetDefaultConfig();
        }
    }
    ZVLogger::Info("[FPStreammingCast] config:" + m_StreamingConfig.ToString());
}

StreamingConfig FPSStreamViewer::GetDefaultConfig() {
    StreamingConfig config;
    config.blendMode = BlendMode::Blend;
    std::vector<CaptureResolution> offered = ZVVideoCapture::SupportedResolutions();
    // Compares pixel counts: 1920 x 1080 (2,073,600) beats 1280 x 720 (921,600), and of equal
    // counts the first stays. An empty list yields end(), and the config keeps its own resolution.
    const auto largest = std::max_element(offered.begin(), offered.end(), [](const CaptureResolution& a, const CaptureResolution& b) {
        return a.width * a.height < b.width * b.height;
    });
    if (largest != offered.end()) config.resolution = *largest;
    const std::vector<int> rates = ZVVideoCapture::GetSupportedFrameRatesForResolution(config.resolution);
    // The highest rate offered for the chosen size replaces the one that came with the resolution;
    // with no rates listed, that one stays.
    if (!rates.empty()) config.resolution.refreshRate = *std::max_element(rates.begin(), rates.end());
    config.useAudio = false;
    return config;
}

CaptureResolution FPSStreamViewer::CheckResolution(const CaptureResolution& resolution) {
    const std::vector<CaptureResolution> offered = ZVVideoCapture::SupportedResolutions();
    // Only width and height are compared, so a match keeps the requested refresh rate, while the
    // fallback brings the first offered entry's rate with it.
    for (const CaptureResolution& r : offered)
        if (r.width == resolution.width && r.height == resolution.height) return resolution;
    return offered.empty() ? resolution : offered.front();
}

void FPSStreamViewer::Stream(OnButtonResponse callback) {
    std::weak_ptr<bool> alive = m_Alive;
    StreamPress press;
    press.stop = [this] { StopVideoCapture(); };
    press.linkLost = [this, alive] {
        // Handled after the link's own event is done with it.
        MainThreadDispather::QueueOnMainThread([this, alive] {
            // The queue delays this step, so the viewer may be destroyed or the stream stopped by
            // now. The weak reference must be tested first, since m_IsStreamStarted is itself a
            // member.
            if (alive.expired() || !m_IsStreamStarted) return;
            ZVLogger::Info("[FPStreammingCast] The server link is lost, stop video capture.");
            StopVideoCapture();
        });
    };
    press.found = [this, callback](const std::string* address) {
        if (!address) return;
        // Must be set before CreateAndStart, which builds the RTP path from it.
        serverIP = *address;
        CreateAndStart(callback);
    };
    PressStream(m_IsStreamLock, m_IsStreamStarted, m_NetWorker, &Write, alive, std::move(press), callback);
}

void FPSStreamViewer::CreateAndStart(OnButtonResponse callback) {
    const StreamingConfig& config = m_StreamingConfig;
    ZVLogger::Info("[FPStreammingCast]  cameraResolution:" + Text(config.resolution));
    ZVLogger::Info("[FPStreammingCast]  cameraFramerate:{0}", config.resolution.refreshRate);
    StreamingCapture::Request request;
    request.parameters = StreamingCapture::VideoParameters(config.blendMode, config.resolution,
                                                           config.useAudio ? AudioState::MicAudio : AudioState::None);
    request.outputPath = RTPPath();
    request.autoAdaptBlendMode = false;
    if (m_NetWorker && config.useAudio) {
        // The request borrows a raw pointer; m_NetWorker keeps ownership, and the connection is
        // reset only in the completions of start and stop.
        request.server = m_NetWorker.get();
        request.serverRequest = {{"useAudio", true}};
    }
    std::weak_ptr<bool> alive = m_Alive;
    m_Capture->Start(std::move(request), [this, alive, callback](bool started) {
        if (alive.expired()) return;
        // Released before the outcome is looked at, so a failed start does not leave the lock set
        // and a later press can try again.
        m_IsStreamLock = false;
        if (!started) {
            if (m_NetWorker) m_NetWorker->Close();
            m_NetWorker.reset();
            return;
        }
        m_IsStreamStarted = true;
        if (callback) callback(true);
    });
}

void FPSStreamViewer::StopVideoCapture() {
    std::weak_ptr<bool> alive = m_Alive;
    m_Capture->Stop([this, alive] {
        if (alive.expired()) return;
        if (m_NetWorker) m_NetWorker->Close();
        m_NetWorker.reset();
        // Cleared only when the capture reports that it has stopped, so IsStreamStarted stays true
        // while the stop is still running.
        m_IsStreamStarted = false;
    });
}

}  // namespace dirudu
