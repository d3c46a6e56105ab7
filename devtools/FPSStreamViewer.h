#pragma once

#include <functional>
#include <memory>
#include <string>

#include "devtools/StreamingConfig.h"
#include "sdk/capture/ZVVideoCapture.h"

namespace dirudu {

class NetWorkBehaviour;
class StreamingCapture;

// The developer stream viewer behind the debug page's stream button: finds the streaming server,
// joins its room and streams the glasses' mixed view to it by RTP, with the settings of
// "streamingconfig.json" (the defaults when there is none, or when it is broken, which is logged).
// The server is asked to confirm only when sound is wanted. A lost server link stops the stream.
// The page makes one, calls Init once and Stream for each press. Main thread only.
class FPSStreamViewer {
public:
    using OnButtonResponse = std::function<void(bool result)>;
    static constexpr const char* ConfigFileName = "streamingconfig.json";

    FPSStreamViewer();
    ~FPSStreamViewer();
    FPSStreamViewer(const FPSStreamViewer&) = delete;
    FPSStreamViewer& operator=(const FPSStreamViewer&) = delete;

    // Reads the configuration, once.
    void Init();
    // Starts the stream when none runs (the callback gets true once it is streaming, nothing when
    // it could not start), or stops it (true at once). A press while a search or check runs is
    // ignored.
    void Stream(OnButtonResponse callback);
    bool IsStreamStarted() const { return m_IsStreamStarted; }

    std::shared_ptr<ZVVideoCapture> VideoCapture() const;
    // "rtp://<server>:<RTP port of the streaming settings>".
    std::string RTPPath() const;
    const StreamingConfig& Config() const { return m_StreamingConfig; }

    void LoadConfig();
    static StreamingConfig GetDefaultConfig();
    // The resolution when one offered has its size; otherwise the first offered (the camera's own).
    static CaptureResolution CheckResolution(const CaptureResolution& resolution);
    void StopVideoCapture();

private:
    void CreateAndStart(OnButtonResponse callback);

    std::unique_ptr<NetWorkBehaviour> m_NetWorker;
    std::unique_ptr<StreamingCapture> m_Capture;
    std::string serverIP;
    bool m_IsInitialized = false;
    bool m_IsStreamLock = false;
    bool m_IsStreamStarted = false;
    StreamingConfig m_StreamingConfig;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace dirudu
