#pragma once

#include <string>

#include "apps/riding/TweenScaleWidget.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "tween/Tween.h"

namespace dirudu {

class ButtonInteractive;

// The readiness panel: a warning, the start button and the back button. Start opens the route
// screen and counts down one second and then five, the bar shrinking from the start to the end
// colour; at zero the ride starts. Back returns to the home page while the ride is in Ready.
class ReadyRideWidget : public TweenScaleWidget {
public:
    static constexpr float kLeadSeconds = 1.0f;
    static constexpr int kCountdownSeconds = 5;
    static constexpr float kStartEffectSeconds = 1.5f;

    engine::Ref<engine::Transform> m_CountdownParent;
    engine::Ref<engine::Transform> m_WarningPanel;
    engine::Ref<engine::Transform> m_RightPanel;
    engine::Ref<engine::Image> m_ProgressSlider;
    engine::Color m_StartColor{0.3f, 0.85f, 0.4f, 1.0f};
    engine::Color m_EndColor{0.95f, 0.3f, 0.25f, 1.0f};
    engine::Ref<ButtonInteractive> m_BackBtn;
    engine::Ref<ButtonInteractive> m_EntryButton;
    // Shows the countdown's number.
    engine::Ref<engine::Text> m_NumberText;
    // Shown for kStartEffectSeconds when the ride starts; none for no effect.
    std::string m_StartEffectTemplate;
    float m_Duration = 0.7f;

    int ID() const override { return static_cast<int>(EActionType::ReadyRideWidget); }
    void Open() override;
    void StartCountDown();
    void StopCountDown();
    void OnEntryClickEvent();
    void OnBackBtnClick();
    bool IsCounting() const { return m_CountDown.IsRunning(); }
    int SpriteIndex() const { return m_spriteIndex; }
    // The start effect while it lives.
    engine::Ref<engine::SceneObject> StartEffect() const { return m_StartEffect; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnClose() override;

private:
    // The buttons' actions and the remembered placements, once the template has set the parts.
    void Prepare();
    engine::Routine AsyncCountDown();
    void ShowNumber();

    bool m_Prepared = false;
    int m_spriteIndex = 0;
    float m_OriginSliderScaleX = 1.0f;
    engine::Vector3 m_WaringOrigPosition;
    engine::RoutineHandle m_CountDown;
    tween::Tween m_WarningTween;
    engine::Ref<engine::SceneObject> m_StartEffect;
};

}  // namespace dirudu
