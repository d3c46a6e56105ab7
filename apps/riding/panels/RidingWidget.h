#pragma once

#include <memory>
#include <string>
#include <vector>

#include "apps/riding/IWidgetUI.h"
#include "engine/Forward.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "tween/Tween.h"

namespace dirudu {

class ARInteractiveItem;
class BicycleItemData;
class ButtonInteractive;
class MediaPlayerItem;
class RidingMediator;
class RidingSlider;
class TerrainItem;

// The ride screen over the route video: ride time, calories and progress above; stop, play and
// pause in the centre; place, terrain, resolution, brightness, volume, share and move below. The
// centre and the bottom fade in while the laser rests on the video, which then dims. The time
// and calories texts change only when the whole second does. An invitee's screen has no play
// controls and counts from the second it joined. In a share channel the owner's play, pause and
// stop go to the other users as media states. Main thread.
class RidingWidget : public IWidgetUI {
public:
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kHoverDistance = 100.0f;
    static constexpr float kOpenFadeDelay = 1.0f;

    engine::Ref<engine::Text> m_PlayTimeText, m_CaloriesText;
    engine::Ref<ButtonInteractive> m_StopBtn, m_PlayBtn, m_PauseBtn;
    engine::Ref<engine::Image> m_ProgressImg;
    engine::Ref<engine::Text> m_ResolutionText;
    engine::Ref<ButtonInteractive> m_ResolutionDown, m_ResolutionUp;
    std::vector<engine::Ref<TerrainItem>> m_TerrainItemArray;
    engine::Ref<TerrainItem> m_OnlyOneTerrainItem;
    engine::Ref<engine::Text> m_CityText, m_CountryText;
    engine::Ref<RidingSlider> m_BrightnessSlider, m_VolumeSlider;
    engine::Ref<ARInteractiveItem> m_ShareBtn;
    engine::Ref<engine::SceneObject> m_MoveBtn;
    engine::Ref<engine::BoxCollider> m_HoverBoxCollider;
    engine::Ref<engine::CanvasGroup> m_CenterView, m_TopView, m_BottomView;
    // The panel's own group, faded in when it opens.
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    engine::Ref<engine::Material> m_CurveScreen;

    int ID() const override { return static_cast<int>(EActionType::RidingWidget); }
    bool IsOpen() const override;
    engine::Ref<engine::Transform> SelfTransform() override;
    void Open() override;
    void Close() override;
    void Dispose() override {}

    void OnStopBtnClick();
    void OnPlayBtnClick();
    void OnPasueBtnClick();
    void OnShareBtnClick();
    void RaiseResolution();
    void DropResolution();
    // A shared ride's media state from its owner: 0 pause, 1 play, 2 stop; others are ignored.
    void MediaPlayerState(int state);
    void SwitchHoverState(bool state, bool hasFront);
    void SetInviteeViewState();
    void SwitchCenterView(bool state, float alpha, bool needTween);
    void SwitchTopView(bool state, float alpha);
    void SwitchBottomView(bool state, float alpha);
    void SwitchMoveBtnState(bool state);
    void SetCurveScreen(const engine::Ref<engine::Material>& material) { m_CurveScreen = material; }

    const engine::Ref<MediaPlayerItem>& MediaPlayer() const { return m_MediaPlayer; }
    bool IsPointAtVideo() const { return m_IsPointAtVideo; }
    float BeginSecond() const { return m_BeginSecond; }

    // "00:00", "01:15", "1:02:05".
    static std::string TimeText(int seconds);
    // Kilocalories of `seconds` of riding, one decimal.
    static std::string CaloriesText(float seconds);
    // The message of a media state, as the share sends it.
    static std::string MediaStateMessage(int state);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Initialized();
    void ResetRidingUI();
    void UpdateRegion();
    void RemoveListeners();
    void ShowChild(const char* name, bool shown);
    void FadeInPanel();
    void OnRayCastHover(bool state, bool hasColor);
    void PointerTest();
    bool FindMediator();
    // To every user of the channel, the owner too unless `skipOwner`.
    void SendMediaState(int state, bool skipOwner);

    engine::Ref<MediaPlayerItem> m_MediaPlayer;
    std::shared_ptr<BicycleItemData> m_BicycleItemData;
    std::shared_ptr<RidingMediator> m_RidingMediator;
    int m_CurrentSecond = 0;
    int m_LastSecondTime = -1;
    bool m_IsPointAtVideo = false;
    float m_BeginSecond = 0.0f;
    engine::EventToken m_ShareToken = 0;
    tween::Tween m_CenterTween, m_BottomTween, m_ColorTween, m_PanelTween;
};

}  // namespace dirudu
