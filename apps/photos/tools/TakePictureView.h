#pragma once

#include <any>
#include <memory>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/events/EventCenter.h"
#include "sdk/core/ZVEvent.h"
#include "sdk/core/device/ZVKeyEventInfo.h"

namespace dirudu {

class PhotoItem;
class TakePictureTool;

// Runs a snapshot: on "Event_TakePictureModule_SnapShot" or a double click of the glasses'
// multi-function key it counts down, takes a photo of the mixed view with the watermark, saves it
// as a PNG into the gallery folder "Screenshots", drops a preview with the picture-saved alert and
// answers every started shot with "Event_TakePictureModule_SnapShot_Finish" (true or false).
// One shot at a time. Main thread; the key events are moved onto it.
class TakePictureView : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "TakePictureView";
    static constexpr const char* ANALYTICS_CLICK = "vezaruvuzer_controller_snapshot_click";
    static constexpr const char* FIRST_DOUBLE_CLICK_KEY = "isFirstDoubleClick";
    static constexpr const char* SAVE_FOLDER = "Screenshots";
    static constexpr const char* SHUTTER_SOUND = "kaca";
    static constexpr float SHUTTER_VOLUME = 0.2f;
    static constexpr float DROP_DISTANCE = 1.5f;
    static constexpr float ALERT_SECONDS = 3.0f;
    static constexpr float FINISH_DELAY = 3.5f;
    static constexpr int RESOLUTION_WIDTH = 1920;
    static constexpr int RESOLUTION_HEIGHT = 1080;
    // The layer of the view's own objects, which the photo leaves out.
    static constexpr int VIEW_LAYER = 31;

    engine::Ref<engine::SceneObject> number;
    engine::Ref<PhotoItem> photoRenderer;
    engine::Ref<engine::AudioSource> m_KacaSfxSource;
    engine::Ref<engine::Sprite> m_WaterMarkLightLogo;
    engine::Ref<engine::Sprite> m_WaterMarkLightLogo_X;
    engine::Ref<engine::Sprite> m_WaterMarkAirLogo;
    int m_IgnoreLayer = 0;

    bool IsPlaying() const { return m_IsPlaying; }
    TakePictureTool* Tool() const { return m_TakePictureTool.get(); }
    const engine::Ref<engine::SceneObject>& Corners() const { return m_Corners; }
    const engine::Ref<engine::SceneObject>& DroppedPreview() const { return m_DroppedPreview; }

    void TakingPhoto(const std::any& sender, const EventCenter::Args& args);
    // Called on the device's thread.
    void DoubleClickTakingPhoto(ZVKeyEventInfo keyEvtInfo);

    // The template: countdown, corners, preview, sound source, watermarks.
    static void RegisterTemplate();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BuildTool();
    void OnDoubleClickOnMainThread(ZVKeyEventInfo keyEvtInfo);
    void OnCapturedPhotoToMemory(const engine::Ref<engine::Texture2D>& targetTexture);
    void OnCaptureError();
    bool SaveTextureAsPNG(const engine::Ref<engine::Texture2D>& texture);
    void PhotoDrop();
    void FinishCapturePhoto();
    void SuspendCapturePhoto();
    void PauseControllerVisual();
    void ResumeControllerVisual();
    void SendFinish(bool success);
    void PlayShutter();
    void OpenUnlessOpen();
    engine::Routine CoCapturePhoto(bool isClick);
    engine::Routine CoCountdown();
    engine::Routine CoShortWait();

    std::unique_ptr<TakePictureTool> m_TakePictureTool;
    engine::Vector3 m_CachedPhotoScale = engine::Vector3::one;
    bool m_IsPlaying = false;
    engine::Ref<engine::SceneObject> m_Corners;
    engine::Ref<engine::Text> m_TextGui;
    bool m_TempLaserVisibleState = true;
    bool m_TempReticleVisibleState = true;
    bool m_VisualPaused = false;
    engine::RoutineHandle m_Sequence;
    engine::Ref<engine::SceneObject> m_DroppedPreview;
    ZVEvent<ZVKeyEventInfo>::Handler m_KeyHandler;
};

}  // namespace dirudu
