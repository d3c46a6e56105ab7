#pragma once

#include <memory>

#include "apps/riding/TweenScaleWidget.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "tween/Tween.h"

namespace dirudu {

class ButtonInteractive;
class RidingMediator;

// A right-hand ride panel: ride time and calories, stop, pause or resume with its label, and a
// slogan that pops up for a while. Its stop ends the ride alone, without telling a share channel.
// Main thread.
class RidingRightWidget : public TweenScaleWidget {
public:
    static constexpr float kSloganPopSeconds = 1.0f;
    static constexpr float kSloganStaySeconds = 3.0f;

    engine::Ref<engine::Text> m_PlayTimeText, m_CaloriesText;
    engine::Ref<ButtonInteractive> m_StopBtn, m_PauseBtn;
    engine::Ref<engine::Sprite> m_PauseSprite, m_PlaySprite;
    engine::Ref<engine::Text> m_PauseText;
    engine::Ref<engine::Transform> m_SloganTransform;

    int ID() const override { return static_cast<int>(EActionType::RidingRightWidget); }
    void Open() override;
    void Dispose() override {}

    void PopSlogan();
    void ResetUI();
    void OnStopBtnClick();
    void OnPauseBtnClick();

protected:
    void Awake() override { OnAwake(*this); }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool FindMediator();
    // The pause button dimmed until the video plays.
    engine::Routine PauseStateRoutine();
    void SetPauseEnabled(bool enabled);

    engine::Ref<engine::Image> m_PlayImage;
    std::shared_ptr<RidingMediator> m_RidingMediator;
    int m_CurrentSecond = 0;
    int m_LastSecondTime = 0;
    int m_SloganTimer = -1;
    tween::Tween m_SloganTween;
};

}  // namespace dirudu
