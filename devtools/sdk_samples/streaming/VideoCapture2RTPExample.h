#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "sdk/capture/CaptureTypes.h"

namespace dirudu {

class ZVPreviewer;
class ZVVideoCapture;

// Streams the glasses' mixed view by RTP to the computer of the streaming sample settings instead
// of recording a file: R or the trigger starts (video mode, then the stream, at the largest
// resolution and its highest rate), T or HOME stops (the stream, then video mode). Nothing
// happens before the capture exists; a stop while not streaming still walks the stop chain.
class VideoCapture2RTPExample : public engine::Behaviour {
public:
    static constexpr const char* SCENE_NAME = "VideoCapture2RTPExample";

    engine::Ref<ZVPreviewer> Previewer;

    // "rtp://" + the server address + ":" + the streaming settings' RTP port (5555).
    std::string RTPPath() const;

    void CreateVideoCaptureTest();
    void StartVideoCapture();
    void StopVideoCapture();
    void OnStartedVideoCaptureMode(VideoCaptureResult result);
    void OnStartedRecordingVideo(VideoCaptureResult result);
    void OnStoppedRecordingVideo(VideoCaptureResult result);
    void OnStoppedVideoCaptureMode(VideoCaptureResult result);

    const std::shared_ptr<ZVVideoCapture>& capture() const { return m_VideoCapture; }

    void Start() override { CreateVideoCaptureTest(); }
    void Update() override;
    void OnDestroy() override;

private:
    std::shared_ptr<ZVVideoCapture> m_VideoCapture;
};

}  // namespace dirudu
