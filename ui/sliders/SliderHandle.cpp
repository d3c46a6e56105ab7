/*
 * Connects a slider and its handle to progress values, texts, a callback and scale animations.
 * Start subscribes to the slider and the handle item and applies the text visibility flags. Update
 * then positions the slider from the progress fields and tracks the trigger, while the hover and
 * click methods play two cached tweens forwards or backwards.
 */
#include "ui/sliders/SliderHandle.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "foundation/text/StringUtility.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/ZVInput.h"
#include "tween/TransformTweens.h"

namespace dirudu {

namespace {

// With the flag off the value is dropped, not kept for later: a text enabled afterwards shows its
// old content until the next write.
void WriteValue(const engine::Ref<engine::Text>& text, bool enabled, float value) {
    if (enabled && text) text->SetText(StringUtility::Format("{0}", value));
}

void ShowText(const engine::Ref<engine::Text>& text, bool isShow) {
    if (text) text->sceneObject()->SetActive(isShow);
}

}  // namespace

void SliderHandle::Start() {
    engine::Ref<SliderHandle> self(this);
    if (m_Slider) {
        // Listeners of the template stay; those added at run time go.
        m_Slider->onValueChanged().RemoveAllListeners();
        m_Slider->onValueChanged().AddListener([self](float value) {
            if (self) self->OnValueChanged(value);
        });
    }
    if (m_HandleArInter) {
        m_HandleArInter->OnHover.Subscribe([self] {
            if (self) self->OnHandleHover();
        });
        m_HandleArInter->OnOut.Subscribe([self] {
            if (self) self->OnHandleOut();
        });
        // Stays null without a handle item, and the hover and click methods then build no tween.
        m_HanleTrans = m_HandleArInter->transform();
    }
    SetCurrentProgressState(IsCurrentProgress);
    SetDurationProgressState(IsDurationProgress);
    SetHandleCurrentProgressState(IsHanleCurrentProgress);
}

void SliderHandle::Update() {
    // The test for a positive duration also keeps the division from running on zero. A current
    // progress of 30 over a duration of 120 puts the slider at 0.25, and 150 over 120 is held at
    // 1.
    if (m_Slider && m_SliderDurationProgress > 0.0f) {
        const float value = std::clamp(m_SliderCurrentProgress / m_SliderDurationProgress, 0.0f, 1.0f);
        if (IsHandleSlider)
            m_Slider->SetValue(value);
        else
            m_Slider->SetValueWithoutNotify(value);
    }
    // Any trigger press sets this half of the drag state, wherever it points; OnValueChanged sets
    // the other half, and the release clears both.
    if (ZVInput::GetButtonDown(ControllerButton::TRIGGER)) m_IsDragSlider = true;
    if (ZVInput::GetButtonUp(ControllerButton::TRIGGER)) {
        m_IsDragSlider = false;
        m_IsSliderChange = false;
    }
}

void SliderHandle::OnValueChanged(float value) {
    // The callback runs before the flag is set, so during the first change after a release
    // GetIsDragSlider still reads false.
    if (m_ValueChangeAction) m_ValueChangeAction(value);
    m_IsSliderChange = true;
}

// Writes the text alone; the slider's position comes from m_SliderCurrentProgress in Update.
void SliderHandle::SetSliderCurrentProgress(float currentProgresse) {
    WriteValue(m_SliderCurrentProgressText, IsCurrentProgress, currentProgresse);
}

void SliderHandle::SetSliderDurationProgressText(float durationProgress) {
    WriteValue(m_SliderDurationProgressText, IsDurationProgress, durationProgress);
}

void SliderHandle::SetHandleCurrentProgressText(float currentProgress) {
    WriteValue(m_HandleCurrentProgressText, IsHanleCurrentProgress, currentProgress);
}

void SliderHandle::SetCurrentProgressState(bool isShow) { ShowText(m_SliderCurrentProgressText, isShow); }

void SliderHandle::SetDurationProgressState(bool isShow) { ShowText(m_SliderDurationProgressText, isShow); }

void SliderHandle::SetHandleCurrentProgressState(bool isShow) { ShowText(m_HandleCurrentProgressText, isShow); }

// Returns a paused sequence, so the caller chooses the direction. The target is fixed when it is
// built: at an own scale of 1, HOVER_SCALE leads to 1.1 and CLICK_SCALE to 0.9.
tween::Sequence SliderHandle::BuildScaleTween(float factor, bool linear) const {
    // The target is this component's own scale, not the handle's.
    const engine::Vector3 to = transform()->localScale() * factor;
    tween::Tween scale = tween::Scale(m_HanleTrans, to, TWEEN_DURATION);
    scale.SetEase(linear ? tween::Ease::Linear : tween::Ease::OutCubic);
    tween::Sequence sequence = tween::Sequence::Create();
    // Without SetAutoKill(false) the sequence would be gone once finished, and PlayBackwards would
    // have nothing to reverse.
    sequence.Append(scale).SetAutoKill(false).Pause();
    return sequence;
}

void SliderHandle::OnHandleHover() {
    if (!m_HanleTrans) return;
    // Built at the first hover and reused while alive, so that leaving reverses the same tween.
    if (!m_HoverInTween.IsActive()) m_HoverInTween = BuildScaleTween(HOVER_SCALE, false);
    m_HoverInTween.PlayForward();
}

// Leaving also reverses the click tween, so a handle left while pressed does not stay shrunk.
void SliderHandle::OnHandleOut() {
    if (m_HoverInTween.IsActive()) m_HoverInTween.PlayBackwards();
    if (m_ClickTween.IsActive()) m_ClickTween.PlayBackwards();
}

void SliderHandle::ClickHandleDown() {
    if (!m_HanleTrans) return;
    if (!m_ClickTween.IsActive()) m_ClickTween = BuildScaleTween(CLICK_SCALE, true);
    m_ClickTween.PlayForward();
}

void SliderHandle::ClickHandleUp() {
    if (m_ClickTween.IsActive()) m_ClickTween.PlayBackwards();
}

}  // namespace dirudu
