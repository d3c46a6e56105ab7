#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "tween/Sequence.h"

#include <functional>

namespace dirudu {

class ARInteractiveItem;

// A UI slider whose handle is a pointable item: the handle grows while hovered and shrinks while
// pressed, up to three texts show progress values, the slider follows m_SliderCurrentProgress /
// m_SliderDurationProgress while the duration is positive, and a registered callback hears every
// value change. GetIsDragSlider tells whether the user drags the slider right now. Main thread.
class SliderHandle : public engine::Behaviour {
public:
    static constexpr float HOVER_SCALE = 1.1f;
    static constexpr float CLICK_SCALE = 0.9f;
    static constexpr float TWEEN_DURATION = 0.2f;

    engine::Ref<engine::Slider> m_Slider;
    engine::Ref<ARInteractiveItem> m_HandleArInter;
    engine::Ref<engine::Text> m_SliderCurrentProgressText;
    engine::Ref<engine::Text> m_SliderDurationProgressText;
    engine::Ref<engine::Text> m_HandleCurrentProgressText;
    bool IsCurrentProgress = false;
    bool IsDurationProgress = false;
    bool IsHanleCurrentProgress = false;
    // Whether positioning the slider from the progress values raises its change event.
    bool IsHandleSlider = false;
    // Scene values that position the slider each frame; no call here writes them.
    float m_SliderCurrentProgress = 0.0f;
    float m_SliderDurationProgress = 0.0f;

    void RegistValueChangeAction(std::function<void(float)> valueAction) { m_ValueChangeAction = std::move(valueAction); }
    // True from the first value change after a trigger press until its release.
    bool GetIsDragSlider() const { return m_IsDragSlider && m_IsSliderChange; }

    void SetSliderCurrentProgress(float currentProgresse);
    void SetSliderDurationProgressText(float durationProgress);
    void SetHandleCurrentProgressText(float currentProgress);
    void SetCurrentProgressState(bool isShow);
    void SetDurationProgressState(bool isShow);
    void SetHandleCurrentProgressState(bool isShow);

    void OnHandleHover();
    void OnHandleOut();
    void ClickHandleDown();
    void ClickHandleUp();
    void OnValueChanged(float value);

    void Start() override;
    void Update() override;

private:
    tween::Sequence BuildScaleTween(float factor, bool linear) const;

    engine::Ref<engine::Transform> m_HanleTrans;
    bool m_IsDragSlider = false;
    bool m_IsSliderChange = false;
    std::function<void(float)> m_ValueChangeAction;
    tween::Sequence m_HoverInTween;
    tween::Sequence m_ClickTween;
};

}  // namespace dirudu
