#include "apps/riding/BicycleUIManager.h"

#include "apps/riding/BicycleCommon.h"
#include "apps/riding/RemindForwardWidget.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"

namespace dirudu {

BicycleUIManager& BicycleUIManager::Instance() {
    static BicycleUIManager s_Instance;
    return s_Instance;
}

engine::Ref<RidingWidgetPanel> BicycleUIManager::GetWidgetPanel(EActionType type) {
    engine::Ref<RidingWidgetPanel>& panel = m_Panels[type];
    if (panel) return panel;
    if (type != EActionType::RemindForwardWidget || !engine::Templates::Exists(RemindForwardWidget::TEMPLATE)) return {};
    engine::Ref<engine::SceneObject> parent = BicycleCommon::Parent();
    engine::Ref<engine::SceneObject> object =
        engine::Templates::Instantiate(RemindForwardWidget::TEMPLATE, parent ? parent->transform() : engine::Ref<engine::Transform>());
    object->SetActive(false);
    panel = object->GetComponent<RemindForwardWidget>();
    return panel;
}

}  // namespace dirudu
