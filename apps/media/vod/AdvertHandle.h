/*
 * Declares the advert layer as a behaviour whose parts are public references, set from outside,
 * while the playback state stays private. OpenFile and StartAd are separate steps, so that the
 * media can load before the layer is shown. Readiness, the wish to play and the running countdown
 * are held in separate flags, and Update needs all three before it counts.
 */
#pragma once

#include <memory>
#include <string>

#include "apps/media/VodInfoItem.h"
#include "apps/media/windows/LiveMediaPlayer.h"
#include "apps/media/vod/FilmPicture.h"
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "tween/Tween.h"
#include "ui/components/Subscriptions.h"

namespace dirudu {

class ARInteractiveItem;
class CustomSlider;
class MXTweenButton;
class VodWindowView;

// The film window's advert layer: its own player, loaded ahead of a cue point and played over the
// hidden film, with a five-second countdown of advert playback before its skip button. Hidden
// (scale zero) between adverts. Main thread.
class AdvertHandle : public engine::Behaviour {
public:
    static constexpr float CountDownSeconds = 5.0f;
    static constexpr float BoardDuration = 0.3f;
    // Share of the duration from which the advert counts as finished when there is no network.
    static constexpr float NearEnd = 0.99f;

    AdvertHandle();
    ~AdvertHandle() override;

    void OpenFile(const std::string& url);
    void StartAd(const VodInfoItem& infoItem);
    // Ends the advert and hands back to the film.
    void OnSkip();
    bool GetIsPlaying() const;
    bool GetIsPause() const;
    void OnHoverLiving();
    void OnOutLiving();
    // True offers the button that enters theatre mode, false the one that leaves it.
    void SetTheatherBtnState(bool isTheather);
    void SetPlayBtnState(bool isPlaying);
    // True shows the skip button and hides the film root; false does the reverse.
    void SetObjState(bool isSkip);
    void SetCopyrightProtection();
    void OnPlay();
    void OnPause();

    float CountDown() const { return m_CountDown; }
    bool IsReady() const { return IsReadyPlay; }
    const std::string& Url() const { return m_Url; }

    engine::Ref<VodWindowView> m_VodWindowView;
    engine::Ref<LiveMediaPlayer> m_MediaPlayer;
    engine::Ref<MXTweenButton> m_PauseBtn, m_PlayBtn, m_MoveBtn;
    engine::Ref<ARInteractiveItem> m_LayoutInter;
    engine::Ref<MXTweenButton> m_TheatherBtn, m_ExitTheatherBtn;
    engine::Ref<engine::SceneObject> m_OperationBoardObj;
    engine::Ref<CustomSlider> m_Slider;
    engine::Ref<engine::Text> m_FilmCurrentTime, m_FilmDurationTime;
    engine::Ref<engine::SceneObject> m_ProtectCanvasObj, m_NoProtectCanvasObj;
    engine::Ref<engine::SceneObject> m_FilmRootObj;
    engine::Ref<engine::Text> m_TimeText;
    engine::Ref<engine::Image> m_FilmIcon;
    engine::Ref<MXTweenButton> m_SkipBtn;
    engine::Ref<engine::SceneObject> m_CollectRootObj;
    engine::Ref<ARInteractiveItem> m_MoveInter;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Wire();
    void OnMediaPlayerEvent(LiveMediaEvent event);
    void RequestFilmIcon();
    void ScaleLayer(const engine::Vector3& scale);

    VodInfoItem m_VodInfoItem;
    // True from StartAd until the countdown reaches zero or the advert is skipped; it doesn't tell
    // whether the advert is still playing.
    bool m_IsStart = false;
    float m_CountDown = CountDownSeconds;
    // Seconds of playback left until m_CountDown next drops by one.
    float m_CountDownOffset = 1.0f;
    float m_SliderCurrentTime = 0.0f;
    float m_SliderDurationTime = 0.0f;
    // Cleared by OpenFile and set by the player's ready or first-frame event.
    bool IsReadyPlay = false;
    std::string m_Url;
    // The layer's visible scale, taken in Start before hiding; one until then.
    engine::Vector3 m_Scale = engine::Vector3::one;
    // What was last asked of the player, whereas GetIsPlaying asks the player itself.
    bool m_IsPlaying = false;
    bool m_Wired = false;
    tween::Tween m_Tween;
    FilmPicture m_Picture;
    Subscriptions m_Subscriptions;
};

}  // namespace dirudu
