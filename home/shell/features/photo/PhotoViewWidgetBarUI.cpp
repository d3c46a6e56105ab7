#include "home/shell/features/photo/PhotoViewWidgetBarUI.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/settings/AppSettings.h"
#include "framework/utilities/TextUtility.h"
#include "home/shell/WidgetManager.h"
#include "home/shell/window/MovableWidget.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/interaction/ControllerVibration.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

void PhotoViewWidgetBarUI::Init(const engine::Ref<MovableWidget>& widget) {
    WidgetBarUI::Init(widget);
    m_MovableWidget = widget;
    ShowViewBarUI(true);
    engine::Ref<PhotoViewWidgetBarUI> self(this);
    if (m_CloseBtn)
        m_CloseBtn->OnClick.Subscribe([self] {
            if (!self) return;
            self->OnCloseBtnClick();
            self->OnCloseBtnHover();
        });
    if (m_MoveBtn) {
        if (AppSettings::UseCommonDesign())
            m_MoveBtn->OnDown.Subscribe([self] {
                if (self) self->OnMoveBtnDown();
            });
        else
            m_MoveBtn->OnClick.Subscribe([self] {
                if (self) self->OnMoveBtnClick();
            });
    }
    if (widget) SetWidgetTitle(widget->appInfo().label);
}

void PhotoViewWidgetBarUI::OnMoveBtnDown() {
    if (!m_MovableWidget) return;
    m_MovableWidget->TriggerMoveButtonDown(m_MoveBtn.As<MXTweenButton>());
    m_MovableWidget->SetMoveTipsHide();
}

void PhotoViewWidgetBarUI::OnMoveBtnClick() {
    if (!m_MovableWidget) return;
    m_MovableWidget->TriggerMoveButtonClick(m_MoveBtn.As<MXTweenButton>());
    m_MovableWidget->SetMoveTipsHide();
}

void PhotoViewWidgetBarUI::OnCloseBtnClick() {
    // A copy of the name: the destroy takes the window and its content away.
    if (m_MovableWidget) WidgetManager::Instance().DestroyWidget(m_MovableWidget, std::string(m_MovableWidget->appInfo().packageName));
}

void PhotoViewWidgetBarUI::OnCloseBtnHover() {
    ControllerVibration::TriggerOneShoot(ControllerVibration::VibrationIntensityEnum::Low);
}

void PhotoViewWidgetBarUI::SetWidgetTitle(const std::string& title) {
    if (m_WidgetTitleText)
        TextUtility::AdjustDisplayText(m_WidgetTitleText, title, m_WidgetTitleText->rectTransform()->rect().width);
}

void PhotoViewWidgetBarUI::ShowViewBarUI(bool isShow) {
    if (m_ViewBarUIRoot) m_ViewBarUIRoot->SetActive(isShow);
}

}  // namespace dirudu
