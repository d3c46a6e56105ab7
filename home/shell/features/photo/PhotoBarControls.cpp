/*
 * Supplies the button wiring, title and show switch that the photo bars share, leaving move and
 * close to each bar's overrides.
 */
#include "home/shell/features/photo/PhotoBarControls.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/settings/AppSettings.h"
#include "framework/utilities/TextUtility.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/interaction/ControllerVibration.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

void PhotoBarControls::OnCloseBtnHover() {
    ControllerVibration::TriggerOneShoot(ControllerVibration::VibrationIntensityEnum::Low);
}

// The width is measured at the call and the full title is not kept, so a text box resized later
// needs the title set again.
void PhotoBarControls::SetWidgetTitle(const std::string& title) {
    if (m_WidgetTitleText)
        TextUtility::AdjustDisplayText(m_WidgetTitleText, title, m_WidgetTitleText->rectTransform()->rect().width);
}

void PhotoBarControls::ShowViewBarUI(bool isShow) {
    if (m_ViewBarUIRoot) m_ViewBarUIRoot->SetActive(isShow);
}

// Call it once per bar: a second call would subscribe again and run each operation twice.
void PhotoBarControls::WireButtons(const engine::Ref<engine::Object>& owner) {
    ShowViewBarUI(true);
    // The owner carries these controls: while it lives, so do they.
    const auto call = [owner, this](void (PhotoBarControls::*operation)()) {
        // The member pointer still dispatches virtually, so the subclass's override runs.
        return [owner, this, operation] {
            if (owner) (this->*operation)();
        };
    };
    if (m_CloseBtn) {
        const auto close = call(&PhotoBarControls::OnCloseBtnClick);
        const auto buzz = call(&PhotoBarControls::OnCloseBtnHover);
        // Each step tests the owner itself, so the buzz is dropped if closing has already
        // destroyed the bar.
        m_CloseBtn->OnClick.Subscribe([close, buzz] {
            close();
            buzz();
        });
    }
    if (m_MoveBtn) {
        if (AppSettings::UseCommonDesign())
            m_MoveBtn->OnDown.Subscribe(call(&PhotoBarControls::OnMoveBtnDown));
        else
            m_MoveBtn->OnClick.Subscribe(call(&PhotoBarControls::OnMoveBtnClick));
    }
}

}  // namespace dirudu
