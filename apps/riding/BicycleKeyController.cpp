/*
 * Turns the controller's home button into the ride's exit question while the behaviour is enabled.
 * The press claims the button from the home menu, a recentre event may follow, and the release
 * decides between asking, withdrawing the question and doing nothing. Confirming only sends the
 * exit notification; the command registered on the facade does the leaving.
 */
#include "apps/riding/BicycleKeyController.h"

#include <memory>

#include "apps/riding/BicycleFacade.h"
#include "apps/riding/ConstantData.h"
#include "engine/core/Transform.h"
#include "foundation/text/StringUtility.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/QuestionDialog_Common.h"
#include "home/dialogs/HomeShellCalls.h"
#include "sdk/input/ZVInput.h"
#include "ui/localization/Localization.h"

namespace dirudu {

void BicycleKeyController::OnEnable() {
    ZVInput::OnControllerRecentered += ZVEvent<>::Handler(this, &BicycleKeyController::OnControllerRecentered);
}

void BicycleKeyController::OnDisable() {
    ZVInput::OnControllerRecentered -= ZVEvent<>::Handler(this, &BicycleKeyController::OnControllerRecentered);
    // The riding scene went (its window closed by any means): the home button is the home's again.
    if (m_IgnoringMenu) HomeShellCalls::Get().SetIgnoreMenuCommand(false);
    m_IgnoringMenu = false;
}

void BicycleKeyController::Update() {
    if (ZVInput::GetButtonDown(ControllerButton::HOME)) {
        HomeShellCalls::Get().SetIgnoreMenuCommand(true);
        m_IgnoringMenu = true;
        // Each press starts as a short one; without this reset a single recentre would silence the
        // releases after it.
        m_IsLongClick = false;
    }
    if (!ZVInput::GetButtonUp(ControllerButton::HOME) || m_IsLongClick) return;
    if (m_ExitPanel) {
        // Through its container, so the container's queue does not keep a destroyed dialog.
        if (engine::Ref<DialogContainer> container = DialogContainer::Default()) container->CloseDialog(m_ExitPanel->id);
        // Cleared at once, so the next short press asks again instead of closing this dialog a
        // second time.
        m_ExitPanel = {};
        return;
    }
    m_ExitPanel = QuestionDialog_Common::Builder()
                      .SetTextContent(StringUtility::Format(Localization::GetText("bicycle_exit_warning"), std::string()),
                                      Localization::GetText("common_exit"), Localization::GetText("common_cancel"), false)
                      .SetOnConfirm([] {
                          // The facade is fetched on confirmation and the lambda captures nothing,
                          // so the question does not depend on this controller still existing.
                          if (std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance())
                              facade->SendNotification(ConstantData::Command_ExitApp);
                      })
                      .Create();
    if (m_ExitPanel) m_ExitPanel->transform()->SetLocalPosition(engine::Vector3(0, 0, -200));
}

}  // namespace dirudu
