/*
 * Fills the hub window with a plain cube and passes the window's opening and closing on to the hub
 * module. Init obtains the module, and the later calls skip it if there is none. The base class
 * goes first on opening and last on closing, so the module's calls are nested inside the base's.
 */
#include "home/shell/features/mrlab/AppHubWidgetContent.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Primitives.h"
#include "framework/modules/ModuleManager.h"
#include "home/shell/features/mrlab/AppHubModule.h"
#include "home/shell/window/MovableWidget.h"

namespace dirudu {

void AppHubWidgetContent::Init(const engine::Ref<MovableWidget>& widget) {
    WidgetContent::Init(widget);
    SetSize(engine::Vector3(1.5f, 1.0f, 0.3f));
    if (engine::Ref<ModuleManager> modules = ModuleManager::Instance()) {
        m_HubModule = modules->LoadModule<AppHubModule>();
        // The module is loaded once; a later hub window shares it.
        if (!m_HubModule) m_HubModule = std::dynamic_pointer_cast<AppHubModule>(modules->GetModule(AppHubModule::NAME));
    }
    engine::Ref<engine::SceneObject> cube = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube);
    // With its collider off, the cube is only something to look at and does not catch rays meant
    // for the window.
    if (engine::Ref<engine::Collider> collider = cube->GetComponent<engine::Collider>()) collider->SetEnabled(false);
    cube->transform()->SetParent(widget->transform(), false);
    cube->transform()->SetLocalPosition(engine::Vector3::zero);
    cube->transform()->SetLocalRotation(engine::Quaternion::identity);
    // Half the window's size on each axis: 1.5 × 1 × 0.3 gives a cube of 0.75 × 0.5 × 0.15. It
    // therefore has to follow the SetSize call above.
    cube->transform()->SetLocalScale(Size * 0.5f);
}

void AppHubWidgetContent::OnOpen() {
    WidgetContent::OnOpen();
    if (m_HubModule) m_HubModule->OnWidgetOpen();
}

void AppHubWidgetContent::OnClose() {
    if (m_HubModule) m_HubModule->OnWidgetClose();
    WidgetContent::OnClose();
}

}  // namespace dirudu
