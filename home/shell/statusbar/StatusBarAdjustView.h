#pragma once

#include <any>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/events/EventCenter.h"

namespace dirudu {

class ARInteractiveItem;
class CustomSlider;
class SliderDragTrigger;

// What the status bar's volume and brightness controls share: an icon and a slider that open the
// control on hover (at most one control is open at a time), a drag trigger that moves the slider
// from the touch pad while the control is open, and the end of an edit reported once, when the
// pointer leaves or, during a drag, at the touch up. Main thread.
class StatusBarAdjustView : public engine::Behaviour {
public:
    static constexpr const char* HOVER_TRIGGER = "hover";
    static constexpr const char* OUT_TRIGGER = "out";
    static constexpr const char* HOVER_SOUND = "Overall_hover.wav";

    // The user moved the slider; the user finished moving it.
    engine::Event<float> OnValueChanged;
    engine::Event<> OnEndEdit;

    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<ARInteractiveItem> m_SliderInteractive;
    engine::Ref<ARInteractiveItem> m_IconInteractive;
    engine::Ref<CustomSlider> m_Slider;
    engine::Ref<SliderDragTrigger> m_SliderDragTrigger;

    bool IsInHoverState() const { return m_IsInHoverState; }
    // Open: hovered, or closed only at the end of a drag still under way.
    bool IsOpen() const { return m_IsOpen; }

    void Start() override;
    void OnDestroy() override;

protected:
    // The touch up's sound, the slider's moves and a value shown without the slider's event.
    virtual void PlayTouchUpSound() {}
    virtual void OnSliderMoved(float /*value*/) {}
    void SetSliderWithoutEvent(float value);

private:
    void Hover();
    void Out();
    void Close();
    void OnTouchDown();
    void OnTouchUp();
    void SliderValueChanged(float value);
    void EndEditOnce();
    void OnAdjustBarExclusively(const std::any& sender, const EventCenter::Args& args);

    bool m_IsInHoverState = false;
    bool m_IsTouched = false;
    bool m_IsEditing = false;
    bool m_IsOpen = false;
    bool m_Listening = false;
};

}  // namespace dirudu
