#include "apps/riding/ExitApp.h"

#include "apps/riding/BicycleFacade.h"
#include "apps/riding/ConstantData.h"
#include "apps/riding/behaviours/ButtonInteractive.h"

namespace dirudu {

void ExitApp::Start() {
    m_Button = GetComponent<ButtonInteractive>();
    if (!m_Button) return;
    m_Button->ClickEvent = [] {
        if (std::shared_ptr<BicycleFacade> facade = BicycleFacade::GetInstance()) facade->SendNotification(ConstantData::Command_ExitApp);
    };
}

}  // namespace dirudu
