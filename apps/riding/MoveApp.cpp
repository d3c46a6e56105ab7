/*
 * Sends the move notification when the interactive item on the same object is clicked, and drops
 * the subscription when the component is destroyed.
 */
#include "apps/riding/MoveApp.h"

#include "apps/riding/BicycleFacade.h"
#include "apps/riding/ConstantData.h"
#include "engine/core/Transform.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

void MoveApp::Awake() {
    m_Button = GetComponent<ARInteractiveItem>();
    if (!m_Button) return;
    // The handler captures this to read the position at the moment of the click, so it must be
    // unsubscribed before the component goes.
    m_Token = m_Button->OnClick.Subscribe([this] {
        if (std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance())
            facade->SendNotification(ConstantData::Command_MoveApp, transform()->position());
    });
}

void MoveApp::OnDestroy() {
    if (m_Button) m_Button->OnClick.Unsubscribe(m_Token);
}

}  // namespace dirudu
