#include "apps/riding/MoveApp.h"

#include "apps/riding/BicycleFacade.h"
#include "apps/riding/ConstantData.h"
#include "engine/core/Transform.h"
#include "apps/riding/behaviours/ButtonInteractive.h"

namespace dirudu {

void MoveApp::Start() {
    m_Button = GetComponent<ButtonInteractive>();
    if (!m_Button) return;
    m_Button->ClickEvent = [this] {
        if (std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance())
            facade->SendNotification(ConstantData::Command_MoveApp, transform()->position());
    };
}

}  // namespace dirudu
