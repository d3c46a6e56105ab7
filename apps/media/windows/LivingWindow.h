#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <functional>
#include <string>
#include <vector>

#include "apps/media/data/LiveRecords.h"
#include "apps/media/windows/LiveMediaPlayer.h"
#include "apps/media/windows/LiveWindowViewBase.h"
#include "engine/Forward.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "framework/events/EventCenter.h"
#include "tween/Tween.h"
#include "ui/components/Subscriptions.h"

namespace dirudu {

class ARInteractiveItem;
class CustomSlider;
class MXTweenButton;
class VodMoveWidgetBarUIView;
class ViewHover;
class VolumeView;

// The analytics events of the live windows.
struct LivingWindowEvents {
    static constexpr const char* OpenChannel = "vezaruvuzer_tv_program_open_channel";
    static constexpr const char* CloseChannel = "vezaruvuzer_tv_program_close_channel";
    static constexpr const char* VolumeClick = "vezaruvuzer_tv_program_volume_click";
    static constexpr const char* TheaterLayout = "vezaruvuzer_tv_program_theaterlayout";
    static constexpr const char* SmartLayout = "vezaruvuzer_tv_program_smartlayout";
    static constexpr const char* AddChannel = "vezaruvuzer_tv_program_add_channel";
};

// What the live windows share: the board that grows on hover, the smart-layout button's usable
// look, the add button's picker or its limit message, and the glide back to a slot.
class LivingWindowShared {
public:
    static constexpr const char* QuantityLimitKey = "mediaplayer_singlewindow_quantitylimit";
    static constexpr float QuantityLimitAliveTime = 3.0f;
    static constexpr float BoardDuration = 0.3f;

    // Opens a picker at the hanging point unless the limit is reached; then the limit message,
    // once while it shows. True when a picker was opened.
    static bool OnAdd(LiveWindowViewBase& window, const engine::Ref<engine::SceneObject>& hangingPoint, int& dialogId);
    // One step of the glide to the reset pose, snapped at the end.
    static void Glide(LiveWindowViewBase& window, float deltaTime);
    // Turns the window to look along the line from the head to it.
    static void FaceHead(LiveWindowViewBase& window);
};

// A live channel's window: plays the channel's stream, shows the channel and the programme on
// now in its title, and offers play, pause, refresh, sound, move, add, the layouts, back and close.
// Its object comes from "Prefab/LivingWindowRoot". Main thread.
class LivingWindow : public LiveWindowViewBase {
public:
    static constexpr const char* Template = "Prefab/LivingWindowRoot";
    static constexpr float MainViewDistance = 1.2f;
    static constexpr float MainViewScale = 0.85f;
    static constexpr float UnmuteVolume = 0.7f;
    static constexpr float TouchMoveDistance = 0.01f;
    static constexpr const char* MuteText = "Mute";
    static constexpr const char* UnmuteText = "Unmute";

    // Opens a channel window next to trans: from a card 1.2 along its forward at 0.85, from a
    // picker at its exact pose and x scale.
    static engine::Ref<LivingWindow> Create(const engine::Ref<engine::Transform>& trans, const ChannelInfo* channelInfo,
                                            CreateLivingWindow creatLiving);

    void SetChannelInfo(const ChannelInfo* info, CreateLivingWindow createLiving);
    void SetVolume(bool isVolume);
    bool GetIsMute() const;
    bool IsLiving(const std::string& name) const;

    void CollectHandle() override;
    void SetBtnState(bool isBlack, bool isClose) override;
    void SetTheatherBtnState(bool isTheather) override;
    void CloseUI() override;

    void OnPlay();
    void OnPause();
    void OnRefresh();
    void OnAdd();
    void OnVolume();
    void OnVolumeChange(float value);
    void OnTheatherMode();
    void OnExitTheatherMode();
    void OnSmartLayout();
    void SetCloudIconState(bool isLoading);
    // The title: "{channel}: {programme on now}".
    void SetName();

    const std::optional<ChannelInfo>& Channel() const { return m_ChannelInfo; }

    engine::Ref<MXTweenButton> m_CloseBtn, m_PauseBtn, m_PlayBtn, m_RefreshBtn, m_MoveBtn, m_AddBtn, m_TheatherBtn,
        m_ExitTheatherBtn, m_SmartLayOutBtn, m_VolumeBtn, m_BgBtn;
    engine::Ref<ARInteractiveItem> m_MoveInter, m_LayoutInter;
    engine::Ref<ARInteractiveItem> m_LivingWindowInter;
    engine::Ref<engine::SceneObject> m_CollectRootObj;
    engine::Ref<LiveMediaPlayer> m_MediaPlayer;
    engine::Ref<engine::SceneObject> m_MoveGuideTipObj;
    engine::Ref<engine::SceneObject> m_OperationBoardObj;
    engine::Ref<engine::SceneObject> m_OperateTitleObj;
    engine::Ref<engine::SceneObject> m_VolumeIconObj, m_MuteIconObj;
    engine::Ref<engine::Text> m_TxtMuteTip;
    engine::Ref<engine::Image> m_BgIcon;
    engine::Ref<engine::SceneObject> m_CloudLoadingObj, m_CloudCloseObj;
    engine::Ref<engine::SceneObject> m_HangingPointObj;
    engine::Ref<engine::SceneObject> m_ProtectCanvasObj, m_NoProtectCanvasObj;
    engine::Ref<VodMoveWidgetBarUIView> m_MoveBarUIView;
    engine::Ref<engine::Image> m_SmartLayoutImage;
    engine::Ref<ViewHover> m_SmartLayoutVHover;
    engine::Ref<CustomSlider> m_VolumSlider;
    engine::Ref<VolumeView> m_VolumeView;

    std::string m_LivingProgramName;
    int m_SingleListViewMaxCountDialogID = 0;
    float m_NameFreshTime = 300.0f;
    float m_NameFreshOffSetTime = 0.0f;
    float m_CloudTime = 30.0f;
    float m_CloudTimeOffset = 0.0f;
    std::int64_t m_LogTime = 0;
    engine::Color m_AshSettingCol{0.2784314f, 0.2784314f, 0.2784314f, 1.0f};
    engine::Vector2 m_TouchDownPos;
    bool m_TouchMoved = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnMediaEvent(LiveMediaEvent event);
    void ShowVolumeState(bool isVolume);
    void OnLivingHover();
    void OnOutLiving();
    void ShowLayoutButtons();
    void OnVolumeKey(const std::any& sender, const EventCenter::Args& args);
    void Bind(const engine::Ref<MXTweenButton>& button, void (LivingWindow::*handler)());
    void OpenStream();

    std::optional<ChannelInfo> m_ChannelInfo;
    tween::Tween m_Tween;
    bool m_Wired = false;
    bool m_Listening = false;
    bool m_PlayerBound = false;
    Subscriptions m_Subscriptions;
};

}  // namespace dirudu
