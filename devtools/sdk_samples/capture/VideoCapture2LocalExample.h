#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "devtools/sdk_samples/gallery/NativeGalleryDataProvider.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "sdk/capture/CaptureTypes.h"
#include "sdk/capture/ZVPreviewer.h"
#include "sdk/capture/ZVVideoCapture.h"

namespace dirudu {

// The recording sample: the record button starts and stops a recording to an MP4 file of the
// persistent data, shown live in the previewer, with microphone and application volume sliders, an
// optional green background and a culling mask. The finished file goes into the gallery's
// "Record" once the encoder has closed it. Main thread.
class VideoCapture2LocalExample : public engine::Behaviour {
public:
    enum class ResolutionLevel { High = 0, Middle = 1, Low = 2 };
    static constexpr const char* FOLDER = "Record";
    // The factors a recording takes without its slider.
    static constexpr float DefaultMicFactor = 5.0f;
    static constexpr float DefaultAppFactor = 1.0f;

    // The scene's controls; each may be absent.
    engine::Ref<engine::Image> m_PlayButton;
    engine::Ref<ZVPreviewer> m_Previewer;
    engine::Ref<engine::Slider> m_SliderMic;
    engine::Ref<engine::Text> m_TextMic;
    engine::Ref<engine::Slider> m_SliderApp;
    engine::Ref<engine::Text> m_TextApp;

    BlendMode blendMode = BlendMode::Blend;
    ResolutionLevel resolutionLevel = ResolutionLevel::High;
    int cullingMask = ~0;
    AudioState audioState = AudioState::ApplicationAudio;
    bool useGreenBackGround = false;

    // "<persistent>/Zelvo_Record_<wall-clock milliseconds>.mp4": each recording a file of its own.
    static std::string VideoSavePath();

    void OnClickPlayButton();
    void CreateVideoCapture(std::function<void()> callback);
    void StartVideoCapture();
    void StopVideoCapture();
    CaptureResolution GetResolutionByLevel(ResolutionLevel level) const;
    void RefreshUIState();
    void OnSlideMicValueChange(float value);
    void OnSlideAppValueChange(float value);
    void InsertVideoToGallery(const std::string& originFilePath, const std::string& displayName,
                              const std::string& folderName);

    void OnStartedVideoCaptureMode(VideoCaptureResult result);
    void OnStartedRecordingVideo(VideoCaptureResult result);
    void OnStoppedRecordingVideo(VideoCaptureResult result);
    void OnStoppedVideoCaptureMode(VideoCaptureResult result);

    const std::shared_ptr<ZVVideoCapture>& VideoCapture() const { return m_VideoCapture; }
    bool IsRecording() const { return m_VideoCapture && m_VideoCapture->IsRecording(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<samples::NativeGalleryDataProvider> galleryDataTool;
    std::shared_ptr<ZVVideoCapture> m_VideoCapture;
    // The file the running recording writes.
    std::string m_RecordingPath;
    std::shared_ptr<int> m_Alive = std::make_shared<int>(0);
};

const char* ToString(VideoCapture2LocalExample::ResolutionLevel level);

}  // namespace dirudu
