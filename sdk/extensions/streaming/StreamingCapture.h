#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/logging/LogLevel.h"
#include "sdk/capture/CameraParameters.h"
#include "sdk/capture/ZVVideoCapture.h"

namespace dirudu {

class NetWorkBehaviour;

// The capture pipeline's start and stop as the streaming features run them: make the capture
// object, (ask the joined server to confirm the sound first), start video mode and then the
// recording to a file or an RTP address; and the reverse. It reports once the pipeline has started
// or failed, never before. The owner's log writes its lines. Main thread only.
class StreamingCapture {
public:
    using Log = std::function<void(LogLevel level, const std::string& line)>;

    struct Request {
        CameraParameters parameters;
        std::string outputPath;
        bool autoAdaptBlendMode = false;
        // When set, this body goes to the server first and only its answer {"success": true} lets
        // the capture start.
        NetWorkBehaviour* server = nullptr;
        nlohmann::json serverRequest;
        // Called with the capture once video mode has started, before the recording begins.
        std::function<void(ZVVideoCapture& capture)> onVideoMode;
    };

    // The parameters of a streamed or recorded video: full hologram opacity, BGRA32 frames at the
    // resolution and its rate.
    static CameraParameters VideoParameters(BlendMode blendMode, const CaptureResolution& resolution, AudioState audioState);

    explicit StreamingCapture(Log log);
    ~StreamingCapture();
    StreamingCapture(const StreamingCapture&) = delete;
    StreamingCapture& operator=(const StreamingCapture&) = delete;

    // Starts the pipeline; `done` gets whether it is recording.
    void Start(Request request, std::function<void(bool started)> done);
    // Stops the recording, then video mode, and drops the capture; `recordingStopped` runs when the
    // recording has stopped.
    void Stop(std::function<void()> recordingStopped);

    std::shared_ptr<ZVVideoCapture> VideoCapture() const { return m_VideoCapture; }

private:
    void StartVideoMode(const Request& request, const std::function<void(bool)>& done);
    // Drops a capture that did not get to record, so the next start begins afresh.
    void Abandon(bool inVideoMode);

    Log m_Log;
    std::shared_ptr<ZVVideoCapture> m_VideoCapture;
    // Gone with this object, so the pipeline's late reports find nothing to call.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace dirudu
