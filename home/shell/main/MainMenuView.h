#pragma once
#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "sdk/core/controller/ControllerButton.h"
#include "sdk/input/state/ControllerState.h"

namespace dirudu {

class FrameViewMenu;

// The main menu's view in the home centre: it turns the menu button of either hand into the
// main-menu toggle of the event bus while it has no home panel, which takes the button itself.
// It shows what the home panel shows. Main thread.
class MainMenuView : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> menuPanel;
    ControllerButton m_MenuActiveSwitchBtn = ControllerButton::HOME;
    float m_MenuPanelScaleRatio = 0.95f;
    bool IgnoreMenuCommand = false;

    // The home panel whose shown state the view reports.
    void SetHomePanel(const engine::Ref<FrameViewMenu>& panel) { m_HomePanel = panel; }
    // Whether the home panel is shown; false without one.
    bool IsShowing() const;

    // The panel animates itself; the view has nothing to do.
    void Show() {}
    void Hide() {}

    void Start() override;
    void OnDestroy() override;

private:
    void OnMenuButtonClicked();

    engine::Ref<FrameViewMenu> m_HomePanel;
    ControllerState::ButtonAction m_ClickAction;
    bool m_Listening = false;
};

}  // namespace dirudu
