/*
 * Wires the back button of a window's bottom bar and forwards its clicks to the callback set at
 * the time of the click. Init stores the window through the base, subscribes, shows the bar and
 * then passes the window to the layout selector.
 */
#include "home/shell/window/WidgetBottomUI.h"

#include "engine/core/SceneObject.h"
#include "home/shell/window/WidgetLayoutSelector.h"
#include "sdk/input/interaction/ControllerVibration.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

void WidgetBottomUI::Init(const engine::Ref<MovableWidget>& widget) {
    WidgetComponentAdapter::Init(widget);
    // The flag keeps a second Init from subscribing again, which would run the back callback twice
    // per click.
    if (m_BackBtn && !m_BackWired) {
        m_BackWired = true;
        engine::Ref<WidgetBottomUI> self(this);
        m_BackBtn->OnClick.Subscribe([self] {
            if (self) self->TriggerBackButtonClick();
        });
        m_BackBtn->OnHover.Subscribe(
            [] { ControllerVibration::TriggerOneShoot(ControllerVibration::VibrationIntensityEnum::Low); });
    }
    SetEnabled(true);
    if (m_LayoutSelectUI) m_LayoutSelectUI->Init(widget);
}

void WidgetBottomUI::SetEnabled(bool isEnabled) { sceneObject()->SetActive(isEnabled); }

void WidgetBottomUI::TriggerBackButtonClick() {
    if (OnExcuteBackEvent) OnExcuteBackEvent();
}

}  // namespace dirudu
