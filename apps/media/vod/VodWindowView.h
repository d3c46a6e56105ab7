#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "apps/media/VodInfoItem.h"
#include "apps/media/windows/LiveMediaPlayer.h"
#include "apps/media/windows/LiveWindowViewBase.h"
#include "engine/Forward.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "framework/events/EventCenter.h"
#include "tween/Tween.h"
#include "ui/components/Subscriptions.h"

namespace dirudu {

class ARInteractiveItem;
class AdvertHandle;
class CustomSlider;
class DoubleSpeedHandle;
class FilmDetailInfoView;
class MXTweenButton;
class RelatedView;
class VodMoveWidgetBarUIView;

// A film's window: streams the film record's HLS address, plays, pauses, skips 15 s either way,
// shows its progress and times, offers replay at the end, theatre mode and a move button, resumes
// where the watch history left the film and writes the history when it closes. Adverts play over
// the hidden film at its cue points (AdvertHandle). Beside it stand the related films and the
// film's details; a trigger press into empty space hides or shows them.
// One at a time (VodViewManager). Its object comes from "Prefab/VodWindowRoot". Main thread.
class VodWindowView : public LiveWindowViewBase {
public:
    static constexpr const char* Template = "Prefab/VodWindowRoot";
    static constexpr const char* NameEvent = "vezaruvuzer_tv_movies_name";
    static constexpr float MainViewDistance = 1.2f;
    static constexpr float MainViewScale = 0.85f;
    static constexpr float HeadDistance = 5.0f;
    static constexpr double SkipMs = 15000.0;
    static constexpr double ResumeLeadMs = 3000.0;
    static constexpr float ResetRate = 5.5f;
    static constexpr float RestDistance = 7.0f;
    static constexpr float TipFadeTime = 2.0f;
    static constexpr float TipHideDelay = 5.0f;

    // 5 m before the head, facing away from it.
    static engine::Ref<VodWindowView> Create(const VodInfoItem& item);
    // From a main-view item 1.2 along its forward at 0.85; from a programme view at its pose and x scale.
    static engine::Ref<VodWindowView> Create(const engine::Ref<engine::Transform>& trans, const VodInfoItem& item,
                                             CreateLivingWindow creatLiving);

    void SetInfoItem(const VodInfoItem& item);
    // Switches the open window to another film, leaving its panels as they are; the caller writes
    // the history of the film it replaces.
    void RefreshInfoItem(const VodInfoItem& item);
    // The first hover over the related or details tip item shows the hint, once per installation.
    void RelateHover();
    void FilmTipHover();
    void SetRelateTipObjState(bool isShow);
    // The film's cue points, rebuilt at every opening, and the advert addresses handed to them in
    // turn once the exchange answers (an answer for a film since replaced is dropped).
    void InitAdvertInfo();
    void SetAdInfo(const std::string& filmId);
    // At a due cue point: the film pauses and hides while the advert layer plays.
    void OnStartAd();
    // From the advert layer when its advert ends: the film comes back.
    void OnSkip();
    // Ends a playing advert; nothing without one.
    void OnSkipAd();
    void OnAdMove();
    void SetSidePanelsState(bool isShow);
    // Writes the current film's watch history (nothing while the duration is unknown).
    void PlayInfoHandle();
    void OnPlay();
    void OnPause();
    void OnReplay();
    void OnBackOff();
    void OnBackForward();
    void OnValueChanged(float value);
    void OnTheatherMode();
    void OnExitTheatherBtn();
    void SetTheatherBtnState(bool isTheather);
    // The rest pose 7 m further along the main view's forward than the head, and the glide to it.
    void ResetPosAndRot();
    void OnHoverLiving();
    void OnOutLiving();
    void OnSelectedLiving();
    void OnDeselectedLiving();
    // Title "{channel}: {film}" on the bar, and the film-name analytics event.
    void SetName();
    void OnCloseUI();

    void CloseUI() override;
    void CollectHandle() override;

    const VodInfoItem& Item() const { return m_VodInfoItem; }
    const engine::Ref<LiveMediaPlayer>& Player() const { return m_MediaPlayer; }
    bool IsFinishPlaying() const { return m_IsFinishPlaying; }
    bool IsShowRelate() const { return m_IsShowRelate; }
    bool IsPlayingAd() const { return m_IsPlayingAd; }

    engine::Ref<MXTweenButton> m_CloseBtn, m_PauseBtn, m_PlayBtn, m_BackOffBtn, m_MoveBtn, m_BackForwardBtn, m_TheatherBtn,
        m_ExitTheatherBtn, m_ReplayBtn;
    engine::Ref<ARInteractiveItem> m_MoveInter, m_LayoutInter, m_LivingWindowInter;
    engine::Ref<engine::SceneObject> m_CollectRootObj;
    engine::Ref<LiveMediaPlayer> m_MediaPlayer;
    engine::Ref<engine::SceneObject> m_MoveGuideTipObj, m_OperationBoardObj, m_OperateTitleObj;
    engine::Ref<engine::Image> m_BgIcon;
    engine::Ref<engine::SceneObject> m_CloudLoadingObj, m_CloudCloseObj;
    engine::Ref<CustomSlider> m_Slider;
    engine::Ref<engine::Text> m_FilmCurrentTime, m_FilmDurationTime;
    engine::Ref<engine::SceneObject> m_ProtectCanvasObj, m_NoProtectCanvasObj;
    engine::Ref<engine::SceneObject> m_FilmRoot;
    engine::Ref<VodMoveWidgetBarUIView> m_MoveBarUIView;
    engine::Ref<AdvertHandle> m_AdvertHandle;
    engine::Ref<engine::Image> m_AdBgIcon;
    engine::Ref<engine::SceneObject> m_AdCloudLoadingObj, m_AdCloudCloseObj;
    engine::Ref<RelatedView> m_RelatedView;
    engine::Ref<FilmDetailInfoView> m_FilmDetailInfoView;
    // The speed button has no action of its own: its area pops the speed panel out on hover.
    engine::Ref<MXTweenButton> m_DoubleSpeedBtn;
    engine::Ref<DoubleSpeedHandle> m_DoubleSpeedHandle;
    engine::Ref<engine::CanvasGroup> m_RelateTipGroup;
    engine::Ref<engine::SceneObject> m_RelateTipObj, m_FilmTipObj;
    engine::Ref<ARInteractiveItem> m_RelateTipInter, m_FilmTipInter;

    float m_NameFreshTime = 300.0f;
    float m_NameFreshOffSetTime = 0.0f;
    float m_CloudTime = 30.0f;
    float m_CloudTimeOffset = 0.0f;
    float m_SliderCurrentTime = 0.0f;
    float m_SliderDurationTime = 0.0f;
    engine::Vector3 m_FilmRootScale = engine::Vector3::one;
    bool m_IsDragSlider = false;
    bool m_IsSliderChange = false;
    engine::Quaternion m_ResetQuaternion;
    engine::Vector3 m_ResetPos;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OpenFile(const std::string& url);
    void OnMediaPlayerEvent(LiveMediaEvent event);
    void UpdateSlider();
    void SetCloudIconState(bool isLoading);
    void Seek(double milliseconds);
    void OnReadyToQuit(const std::any& sender, const EventCenter::Args& args);
    void Bind(const engine::Ref<MXTweenButton>& button, void (VodWindowView::*handler)());
    void BindPlayer();
    void ShowInfo(const VodInfoItem& item);
    void RequestRelatedFilm();
    void OnRelatedView(const std::string& filmId);

    VodInfoItem m_VodInfoItem;
    bool m_HasItem = false;
    bool m_IsFinishPlaying = false;
    bool m_Wired = false;
    bool m_PlayerBound = false;
    bool m_Listening = false;
    bool m_Closed = false;
    bool m_IsShowRelate = true;
    bool m_IsPlayingAd = false;
    // Frames until the related films are asked for; below zero when nothing waits.
    int m_RelatedWaitFrames = -1;
    tween::Tween m_Tween;
    tween::Tween m_TipTween;
    tween::Tween m_TipHide;
    Subscriptions m_Subscriptions;
};

}  // namespace dirudu
