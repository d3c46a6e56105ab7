#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/events/EventCenter.h"

namespace dirudu {

class PhotoItem;
class RecordStatusBar;
class VideoRecordTool;

namespace photo {
class NativeGalleryDataProvider;
}

// Records the mixed view: on "Event_VideoRecordModule_StartRecordVideo" it counts down, records
// up to 30 seconds with the watermark and the status bar, and on a stop (the stop event, the
// app's quit or pause, the time limit) closes the file, inserts it into the gallery folder
// "Record", drops a picture of the last frame with the saved alert and answers
// "Event_VideoRecordModule_FinishRecordVideo". "…FinishRecordVideo_MR" stops without the alert.
// One recording at a time. Main thread.
class VideoRecordView : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "VideoRecordView";
    static constexpr const char* SAVE_FOLDER = "Record";
    static constexpr float DROP_DISTANCE = 1.5f;
    static constexpr float ALERT_SECONDS = 3.0f;
    static constexpr float FINISH_DELAY = 3.5f;
    // The layer of the view's own objects, which the recording leaves out.
    static constexpr int VIEW_LAYER = 31;

    engine::Ref<engine::SceneObject> number;
    engine::Ref<PhotoItem> photoRenderer;
    engine::Ref<RecordStatusBar> recordStatusBar;
    engine::Ref<engine::Sprite> m_WaterMarkLightLogo;
    engine::Ref<engine::Sprite> m_WaterMarkLightLogo_X;
    engine::Ref<engine::Sprite> m_WaterMarkAirLogo;
    int m_IgnoreLayer = 0;

    bool IsPlaying() const { return m_IsPlaying; }
    VideoRecordTool* Tool() const { return m_VideoRecordTool.get(); }
    const engine::Ref<engine::SceneObject>& Corners() const { return m_Corners; }
    const engine::Ref<engine::SceneObject>& DroppedPreview() const { return m_DroppedPreview; }

    void FinishVideo();
    void InsertVideo(const std::string& originFilePath, const std::string& displayName, const std::string& folderName);

    // The template: countdown, corners, picture, status bar, sound source, watermarks.
    static void RegisterTemplate();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BuildTool();
    void OnStartRecordVideo(const std::any& sender, const EventCenter::Args& args);
    void OnStopRecordVideo(const std::any& sender, const EventCenter::Args& args);
    void OnReadyToQuit(const std::any& sender, const EventCenter::Args& args);
    void OnApplicationPaused(const std::any& sender, const EventCenter::Args& args);
    void OnFinishRecordVideoMR(const std::any& sender, const EventCenter::Args& args);
    void OnCapturedPhotoToMemory(const engine::Ref<engine::Texture2D>& texture, const std::string& path);
    void OnVideoModeFailed();
    void Finish();
    void Reset();
    void PhotoDrop();
    void SendFinish();
    void Listen(bool on);
    engine::Routine CoRecordVideo();

    std::unique_ptr<VideoRecordTool> m_VideoRecordTool;
    std::unique_ptr<photo::NativeGalleryDataProvider> galleryDataTool;
    engine::Vector3 m_CachedPhotoScale = engine::Vector3::one;
    bool m_IsPlaying = false;
    bool m_IsEnterMR = false;
    engine::Ref<engine::AudioSource> m_KacaSfxSource;
    engine::Ref<engine::SceneObject> m_Corners;
    engine::Ref<engine::Text> m_TextGui;
    engine::RoutineHandle m_Sequence;
    engine::Ref<engine::SceneObject> m_DroppedPreview;
};

}  // namespace dirudu
