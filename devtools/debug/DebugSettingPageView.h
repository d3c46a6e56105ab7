#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

class CameraSmoothFollow;
class FPSStreamViewer;
class TabButton;

// A content page of the debug settings page, shown while the tab of its index is chosen.
class DebugSettingPageBase : public engine::Behaviour {
public:
    int index = 0;
};

// The debug settings page ("DebugSettingPageView"): tabs over content pages and a close button,
// opened in developer mode by the status bar's battery icon or the phone controller's logo.
// Main thread.
class DebugSettingPageView : public engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "DebugSettingPageView";

    std::vector<engine::Ref<TabButton>> m_TabButtons;
    std::vector<engine::Ref<DebugSettingPageBase>> m_SettingPages;
    engine::Ref<engine::Button> m_CloseBtn;

    void SwitchToPage(int index);
    void OnTabButtonClick(int index);

    static void RegisterTemplate();

    void Start() override;
};

// The first page: the measured and target frame rates, the profiler and head-follow switches,
// clearing user data, the recording toggle, the glasses information view, streaming to a viewer on
// the network and the phone camera. Nothing set here is stored.
class DebugSettingPageOne : public DebugSettingPageBase {
public:
    static constexpr const char* RECORD_LABEL = "Record";
    static constexpr const char* STOP_RECORD_LABEL = "StopRecord";
    static constexpr const char* STREAM_LABEL = "Stream";
    static constexpr const char* STOP_STREAM_LABEL = "StopStream";
    static constexpr const char* USER_DATA_CLEARED = "User Data Cleared";
    static constexpr float USER_DATA_CLEARED_SECONDS = 3.0f;
    static constexpr const char* LASER_LOST_KEY = "shouldIgnoreLaserLost";

    engine::Ref<engine::Text> m_CurrentFPS;
    engine::Ref<engine::Text> m_TargetFPS;
    engine::Ref<engine::Slider> m_FPSSlider;
    engine::Ref<engine::Toggle> m_ProfilerToggle;
    engine::Ref<engine::Toggle> m_FollowHeadToggle;
    engine::Ref<CameraSmoothFollow> m_FollowHeadComp;
    engine::Ref<engine::Button> m_ClearUserDataBtn;
    engine::Ref<engine::Button> m_RecordBtn;
    engine::Ref<engine::Button> m_GlassesInfoBtn;
    engine::Ref<engine::Button> m_StreamingBtn;
    engine::Ref<engine::Button> m_CamStartBtn;
    engine::Ref<engine::Button> m_CamStopBtn;
    engine::Ref<engine::RawImage> previewImg;
    std::unique_ptr<engine::WebCamTexture> m_WebCamTex;
    int m_FrameCnt = 0;
    float m_FPSTime = 0.0f;
    // The stream state the label shows.
    bool m_ShownStreaming = false;

    // Whether this page last asked for a recording to start; a failed or finished recording
    // sets it back, so the label never shows "StopRecord" for a recording that is not running.
    static bool& isRecording();
    // Whether a window that forbids capture is open; the window manager's answer unless a test
    // sets its own.
    static std::function<bool()>& SecureWindowCheck();
    // The one stream viewer of the process, made by the first page that starts; it keeps streaming
    // when the page closes. None before that.
    static FPSStreamViewer* StreamViewer();
    // Ends the shared stream viewer, its stream with it, for a new run in the same process: the next
    // page makes one that reads the configuration anew. Called while the engine it captures from lives.
    static void ResetStreamViewer();

    DebugSettingPageOne();
    ~DebugSettingPageOne() override;

    void RefreshUIState();
    void RefreshStreamButtonState(bool isopen);
    void OnClickStream(bool result);
    void CreateGlassesInfoView();
    void ClearUserData();
    bool CheckRecordingValid();
    void OnClickRecord();
    void StartCamera();
    void StopCamera();

    void Start() override;
    void Update() override;

private:
    // Hears the recording's failure and end while any page lives.
    static void EnsureRecordListener();
};

}  // namespace dirudu
