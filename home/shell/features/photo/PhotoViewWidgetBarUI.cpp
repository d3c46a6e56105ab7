/*
 * Connects the photo window's bar to its MovableWidget: Init keeps the window, wires the shared
 * buttons and sets the title, and the handlers pass moves to the window and closing to
 * WidgetManager.
 */
#include "home/shell/features/photo/PhotoViewWidgetBarUI.h"

#include "home/shell/WidgetManager.h"
#include "home/shell/window/MovableWidget.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

void PhotoViewWidgetBarUI::Init(const engine::Ref<MovableWidget>& widget) {
    WidgetBarUI::Init(widget);
    // Set before the buttons are wired, because the handlers do nothing while it is empty.
    m_MovableWidget = widget;
    WireButtons(engine::Ref<engine::Object>(this));
    if (widget) SetWidgetTitle(widget->appInfo().label);
}

void PhotoViewWidgetBarUI::OnMoveBtnDown() {
    if (!m_MovableWidget) return;
    // The bar holds the button as an ARInteractiveItem, while the window takes an MXTweenButton.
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

}  // namespace dirudu
