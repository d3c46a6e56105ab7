#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "apps/photos/tools/CaptureToolBuilder.h"
#include "sdk/capture/CaptureTypes.h"
#include "sdk/capture/ZVVideoCapture.h"

namespace dirudu {

// One recording of the mixed view into an MP4 file: Open makes a video capture object,
// StartVideoCapture starts its video mode, OnStartedVideoCaptureMode starts writing the file with
// the watermark, Close hands the last frame on, stops the recording and the mode and disposes the
// object. A new capture object serves each recording. Main thread.
class VideoRecordTool {
public:
    // Called once for every Close: with the last blended frame and the recording's path once the
    // file is complete, with no frame and an empty path when nothing was recorded.
    using OnCapturedVideoDelegate = std::function<void(engine::Ref<engine::Texture2D> texture, const std::string& path)>;
    using OnError = std::function<void()>;
    // The layer the watermark is drawn on.
    static constexpr int LOGO_LAYER = 16;

    class Builder;

    ~VideoRecordTool();

    // Whether a capture object is held.
    bool IsOpen() const { return m_VideoCapture != nullptr; }
    // Whether the held object's video mode has answered, and whether it started.
    bool VideoModeAnswered() const { return m_VideoModeAnswered; }
    bool VideoModeStarted() const { return m_VideoModeStarted; }

    void Open();
    void StartVideoCapture();
    void OnStartedVideoCaptureMode();
    void Close();
    // A new file name in the app's persistent folder, from the engine's running time.
    static std::string SdcardSavePath();
    void SetLogo(engine::Camera& camera);
    static engine::Ref<engine::Texture2D> ConvertToTexture2D(const engine::Ref<engine::RenderTexture>& texture);

    // True once a recording has started, false once a finished recording has stopped; any number
    // of listeners (every browser window's share area follows it).
    engine::Event<bool> VideoRecordEvent;
    CaptureResolution cameraResolution;
    BlendMode mode = BlendMode::Blend;
    int LayerMask = -1;
    engine::Ref<engine::Sprite> spirte;
    engine::Vector3 scale = engine::Vector3::one;
    engine::Vector3 offset;
    std::string LastPath;
    std::vector<OnCapturedVideoDelegate> onCapturedVideoToMemoryDelegate;
    std::vector<OnError> onError;

    const std::shared_ptr<ZVVideoCapture>& Capture() const { return m_VideoCapture; }

private:
    void OnStopped(const std::shared_ptr<ZVVideoCapture>& capture, const engine::Ref<engine::Texture2D>& frame,
                   const std::string& path, bool recorded);

    std::shared_ptr<ZVVideoCapture> m_VideoCapture;
    bool m_VideoModeAnswered = false;
    bool m_VideoModeStarted = false;
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

class VideoRecordTool::Builder
    : public CaptureToolBuilder<VideoRecordTool, VideoRecordTool::OnCapturedVideoDelegate,
                                &VideoRecordTool::onCapturedVideoToMemoryDelegate> {};

}  // namespace dirudu
