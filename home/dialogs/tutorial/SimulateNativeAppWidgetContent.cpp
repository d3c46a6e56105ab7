/*
 * Fills a window with a still picture and tells the tutorial when the window's item is deselected.
 * Init does the wiring: it subscribes to the item, hands the package name to the tutorial button
 * and places the picture. The picture is made from the template that RegisterTemplate supplies, so
 * that has to be registered before Init runs.
 */
#include "home/dialogs/tutorial/SimulateNativeAppWidgetContent.h"

#include <string>

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Templates.h"
#include "framework/applist/AppInfo.h"
#include "home/dialogs/tutorial/TutorialButton.h"
#include "home/dialogs/tutorial/TutorialTriggerManager.h"
#include "home/shell/window/MovableWidget.h"
#include "sdk/input/ARInteractiveItem.h"

namespace dirudu {

SimulateNativeAppWidgetContent::~SimulateNativeAppWidgetContent() {
    // A token of 0 means Init never subscribed. The handler does not refer to this object, so if
    // left in place it would go on sending the trigger after the content is gone.
    if (m_Interactive && m_DeselectedToken != 0) m_Interactive->OnDeselected.Unsubscribe(m_DeselectedToken);
}

void SimulateNativeAppWidgetContent::Init(const engine::Ref<MovableWidget>& widget) {
    WidgetContent::Init(widget);
    SetSize(CONTENT_SIZE);
    // Without a widget only the base set-up and the size are done; there is no item to listen to
    // and no parent for the picture.
    if (!widget) return;
    m_Interactive = widget->m_InteractiveItem;
    if (m_Interactive)
        m_DeselectedToken = m_Interactive->OnDeselected.Subscribe([] {
            engine::Debug::Log("[GroupPage_1_Mediator] AddTutorialButton: deselected");
            TutorialTriggerManager::Instance().Tirgger(TRIGGER_SET_DOWN);
        });
    const std::string packageName = RelatedAppInfo ? RelatedAppInfo->packageName : std::string();
    if (engine::Ref<TutorialButton> button = widget->GetComponentInChildren<TutorialButton>(true)) button->Regist(packageName);

    // The package name is also the texture's name: "demo.app" loads "Textures/demo.app".
    engine::Ref<engine::Texture2D> texture = engine::Resources::Load<engine::Texture2D>(PICTURE_FOLDER + packageName);
    m_Picture = engine::Templates::Instantiate(PICTURE_TEMPLATE, widget->transform());
    if (!m_Picture) return;
    // The template leaves its collider off, so each placed picture has to switch its own on.
    if (engine::Ref<engine::BoxCollider> collider = m_Picture->GetComponent<engine::BoxCollider>()) collider->SetEnabled(true);
    m_Picture->transform()->SetLocalPositionAndRotation(engine::Vector3::zero, engine::Quaternion::identity);
    // The width comes from Size, so SetSize has to come before this; height and depth are fixed at
    // 0.9 and 0.02.
    m_Picture->transform()->SetLocalScale(engine::Vector3(Size.x, PICTURE_HEIGHT, PICTURE_DEPTH));
    if (engine::Ref<engine::MeshRenderer> renderer = m_Picture->GetComponent<engine::MeshRenderer>())
        renderer->material()->SetMainTexture(texture);
}

void SimulateNativeAppWidgetContent::RegisterTemplate() {
    // Registers a function that builds the object, under the same name Init instantiates.
    engine::Templates::Register(PICTURE_TEMPLATE, [] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("WidgetContent");
        root->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
        engine::Ref<engine::MeshRenderer> renderer = root->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(engine::Primitives::DefaultMaterial());
        renderer->material()->SetShader(engine::Shader::Find("Unlit/Texture"));
        // Off until a window takes the picture.
        root->AddComponent<engine::BoxCollider>()->SetEnabled(false);
        return root;
    });
}

}  // namespace dirudu
