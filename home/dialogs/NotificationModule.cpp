#include "home/dialogs/NotificationModule.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "home/dialogs/monitors/MonitorRunner.h"

namespace dirudu {

void NotificationModule::RegisterTemplates() {
    engine::Templates::Register(VIEW_TEMPLATE, [] {
        engine::Ref<engine::SceneObject> view = engine::SceneObject::Create(VIEW_NAME);
        view->AddComponent<MonitorRunner>();
        return view;
    });
}

void NotificationModule::OnLoad() {
    if (!engine::Templates::Exists(VIEW_TEMPLATE)) return;
    m_View = engine::Templates::Instantiate(VIEW_TEMPLATE);
    if (m_View) m_View->SetName(VIEW_NAME);
}

void NotificationModule::OnUnload() {
    if (m_View) engine::Object::Destroy(m_View);
    m_View = {};
}

}  // namespace dirudu
