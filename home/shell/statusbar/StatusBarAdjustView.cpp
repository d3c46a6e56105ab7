/*
 * Opens a slider while its icon or the slider itself is hovered, and keeps it open during a drag.
 * The callbacks hooked up in Start set the hover and touch flags, from which Out and OnTouchUp
 * decide when to close. Slider moves go out through OnValueChanged, and the end of a series of
 * moves through OnEndEdit. The views share one event: a view that opens sends it, and the others
 * close.
 */
#include "home/shell/statusbar/StatusBarAdjustView.h"

#include "engine/anim/Animator.h"
#include "framework/settings/Constant.h"
#include "framework/uikit/SoundEffect.h"
#include "sdk/input/ARInteractiveItem.h"
#include "ui/sliders/CustomSlider.h"
#include "ui/sliders/SliderDragTrigger.h"

namespace dirudu {

void StatusBarAdjustView::Start() {
    engine::Ref<StatusBarAdjustView> self(this);
    if (m_Slider)
        m_Slider->onValueChanged.AddListener([self](float value) {
            if (self) self->SliderValueChanged(value);
        });
    if (m_SliderDragTrigger) {
        // No drags are taken until Hover turns the trigger on; Close turns it off again.
        m_SliderDragTrigger->SetEnabled(false);
        m_SliderDragTrigger->OnTouchDown.Subscribe([self] {
            if (self) self->OnTouchDown();
        });
        m_SliderDragTrigger->OnTouchUp.Subscribe([self] {
            if (self) self->OnTouchUp();
        });
    }
    if (m_IconInteractive) {
        m_IconInteractive->OnHover.Subscribe([self] {
            if (!self) return;
            SoundEffect::Play(HOVER_SOUND, 1.0f, 0.0f, 1.0f, false, nullptr);
            self->Hover();
        });
        m_IconInteractive->OnOut.Subscribe([self] {
            if (self) self->Out();
        });
    }
    if (m_SliderInteractive) {
        m_SliderInteractive->OnHover.Subscribe([self] {
            if (self) self->Hover();
        });
        m_SliderInteractive->OnOut.Subscribe([self] {
            if (self) self->Out();
        });
    }
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        bus->AddEventListener(Constant::Event_HomeModule_StatusBar_AdjustBarExclusively,
                              EventCenter::Handler(this, &StatusBarAdjustView::OnAdjustBarExclusively));
        m_Listening = true;
    }
}

void StatusBarAdjustView::OnDestroy() {
    if (!m_Listening) return;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->RemoveEventListener(Constant::Event_HomeModule_StatusBar_AdjustBarExclusively,
                                 EventCenter::Handler(this, &StatusBarAdjustView::OnAdjustBarExclusively));
}

void StatusBarAdjustView::Hover() {
    m_IsInHoverState = true;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) {
        // The Ref must be of this base type: OnAdjustBarExclusively casts to exactly that, and
        // with a Ref to a derived class the view would not recognise itself.
        bus->DispatchEvent(Constant::Event_HomeModule_StatusBar_AdjustBarExclusively, engine::Ref<StatusBarAdjustView>(this));
        bus->DispatchEvent(Constant::Event_WheelModule_Disable);
    }
    if (m_SliderDragTrigger) m_SliderDragTrigger->SetEnabled(true);
    if (m_Animator) {
        m_Animator->ResetTrigger(OUT_TRIGGER);
        m_Animator->SetTrigger(HOVER_TRIGGER);
    }
    m_IsOpen = true;
}

void StatusBarAdjustView::Out() {
    m_IsInHoverState = false;
    // A drag may leave the slider's area: after hover, press and out the view stays open, and the
    // release in OnTouchUp closes it and ends the edit.
    if (m_IsTouched) return;
    Close();
    EndEditOnce();
}

void StatusBarAdjustView::Close() {
    if (m_Animator) {
        m_Animator->ResetTrigger(HOVER_TRIGGER);
        m_Animator->SetTrigger(OUT_TRIGGER);
    }
    if (m_SliderDragTrigger) m_SliderDragTrigger->SetEnabled(false);
    m_IsOpen = false;
}

void StatusBarAdjustView::OnTouchDown() { m_IsTouched = true; }

void StatusBarAdjustView::OnTouchUp() {
    PlayTouchUpSound();
    m_IsTouched = false;
    // Released while still hovered, the view stays open although the edit ends here.
    if (!m_IsInHoverState) Close();
    EndEditOnce();
}

void StatusBarAdjustView::SliderValueChanged(float value) {
    m_IsEditing = true;
    OnValueChanged.Invoke(value);
    OnSliderMoved(value);
}

void StatusBarAdjustView::EndEditOnce() {
    // Out and OnTouchUp both come here; the flag makes OnEndEdit fire once per series of changes,
    // and not at all after a hover without one.
    if (!m_IsEditing) return;
    m_IsEditing = false;
    OnEndEdit.Invoke();
}

void StatusBarAdjustView::SetSliderWithoutEvent(float value) {
    if (m_Slider) m_Slider->SetFillValue(value);
}

void StatusBarAdjustView::OnAdjustBarExclusively(const std::any& sender, const EventCenter::Args&) {
    const auto* opener = std::any_cast<engine::Ref<StatusBarAdjustView>>(&sender);
    // The opener receives its own event and must stay open; a sender of another type closes this
    // view as well.
    if (opener && opener->Get() == this) return;
    Close();
}

}  // namespace dirudu
