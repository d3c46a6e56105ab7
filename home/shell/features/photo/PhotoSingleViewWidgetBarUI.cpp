#include "home/shell/features/photo/PhotoSingleViewWidgetBarUI.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/settings/AppSettings.h"
#include "framework/utilities/TextUtility.h"
#include "home/shell/features/photo/PhotoViews.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/interaction/ControllerVibration.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

void PhotoSingleViewWidgetBarUI::Start() {
    ShowViewBarUI(true);
    engine::Ref<PhotoSingleViewWidgetBarUI> self(this);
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
}

void PhotoSingleViewWidgetBarUI::OnMoveBtnDown() {
    if (m_InterItem) m_InterItem->TriggerAutoSelect();
}

void PhotoSingleViewWidgetBarUI::OnMoveBtnClick() {
    if (m_InterItem) m_InterItem->TriggerAutoSelect();
}

void PhotoSingleViewWidgetBarUI::OnCloseBtnHover() {
    ControllerVibration::TriggerOneShoot(ControllerVibration::VibrationIntensityEnum::Low);
}

void PhotoSingleViewWidgetBarUI::SetWidgetTitle(const std::string& title) {
    if (m_WidgetTitleText)
        TextUtility::AdjustDisplayText(m_WidgetTitleText, title, m_WidgetTitleText->rectTransform()->rect().width);
}

void PhotoSingleViewWidgetBarUI::ShowViewBarUI(bool isShow) {
    if (m_ViewBarUIRoot) m_ViewBarUIRoot->SetActive(isShow);
}

void PhotoSingleListViewWidgetBarUI::OnCloseBtnClick() {
    if (PhotoViews* views = PhotoViews::Current()) views->RemovePhotoSingleListView(m_SingleListView);
}

void PhotoThumbnailWidgetBarUI::OnCloseBtnClick() {
    if (PhotoViews* views = PhotoViews::Current()) views->RemovePhotoThumbnailListView(m_ThumbnailView);
}

}  // namespace dirudu
