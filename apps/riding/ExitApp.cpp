/*
 * Turns a click on the interactive item of the same object into the exit notification; without
 * such an item the component does nothing.
 */
#include "apps/riding/ExitApp.h"

#include "apps/riding/BicycleFacade.h"
#include "apps/riding/ConstantData.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

void ExitApp::Awake() {
    m_Button = GetComponent<ARInteractiveItem>();
    if (!m_Button) return;
    m_Token = m_Button->OnClick.Subscribe([] {
        if (std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance()) facade->SendNotification(ConstantData::Command_ExitApp);
    });
}

void ExitApp::OnDestroy() {
    // m_Button is set only when Awake found an item and subscribed, so the token here belongs to a
    // real subscription.
    if (m_Button) m_Button->OnClick.Unsubscribe(m_Token);
}

}  // namespace dirudu
