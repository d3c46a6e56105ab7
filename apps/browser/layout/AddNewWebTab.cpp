#include "apps/browser/layout/AddNewWebTab.h"

#include "apps/browser/WebViewMediator.h"
#include "apps/browser/WebViewModule.h"
#include "engine/core/Transform.h"
#include "framework/modules/FacadeRefer.h"
#include "framework/settings/Constant.h"
#include "mvc/Facade.h"
#include "ui/buttons/MXTweenButton.h"

namespace dirudu {

void AddNewWebTab::Start() {
    if (m_Bound) return;
    m_Bound = true;
    if (m_NewtabBtn) m_NewtabBtn->OnClick.Subscribe([this] { AddNewTab(false); });
    if (m_PrivateBtn) m_PrivateBtn->OnClick.Subscribe([this] { AddNewTab(true); });
}

void AddNewWebTab::AddNewTab(bool incognito) {
    if (!mvc::Facade::HasCore(WebViewModule::NAME)) return;
    // The marker stands on its slot object.
    engine::Ref<engine::Transform> slot = transform()->parent() ? transform()->parent() : transform();
    FacadeRefer::WebViewFacade()->SendNotification(
        Constant::Event_WebViewModule_AddNewTab,
        WebViewMediator::SlotTabBody{incognito ? WebViewBrowseMode::Incognito : WebViewBrowseMode::Normal, slot->position(),
                                     slot->rotation(), slot->localScale(), posIndex});
}

}  // namespace dirudu
