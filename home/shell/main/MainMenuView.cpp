/*
 * Turns the menu button of either hand into a toggle event on the bus, as long as no home panel is
 * set. Start registers one stored action for both hands, and OnDestroy removes that same action.
 */
#include "home/shell/main/MainMenuView.h"

#include "framework/events/EventCenter.h"
#include "framework/settings/Constant.h"
#include "home/frame/FrameViewMenu.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {

bool MainMenuView::IsShowing() const { return m_HomePanel && m_HomePanel->IsShowing(); }

void MainMenuView::Start() {
    m_ClickAction = ControllerState::ButtonAction(this, &MainMenuView::OnMenuButtonClicked);
    // Removal reads the button field again, so it must not change between Start and OnDestroy.
    ZVInput::AddClickListener(ControllerHandEnum::Right, m_MenuActiveSwitchBtn, m_ClickAction);
    ZVInput::AddClickListener(ControllerHandEnum::Left, m_MenuActiveSwitchBtn, m_ClickAction);
    m_Listening = true;
}

void MainMenuView::OnDestroy() {
    // Without a completed Start there is no listener to remove.
    if (!m_Listening) return;
    ZVInput::RemoveClickListener(ControllerHandEnum::Right, m_MenuActiveSwitchBtn, m_ClickAction);
    ZVInput::RemoveClickListener(ControllerHandEnum::Left, m_MenuActiveSwitchBtn, m_ClickAction);
    m_Listening = false;
}

void MainMenuView::OnMenuButtonClicked() {
    // The home-frame menu takes HOME itself (it ends edit mode first); a second toggle would undo its own.
    if (m_HomePanel) return;
    if (engine::Ref<EventCenter> bus = EventCenter::Instance()) bus->DispatchEvent(Constant::Event_MainMenu_Toggle);
}

}  // namespace dirudu
