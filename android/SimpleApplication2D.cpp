#include "android/SimpleApplication2D.h"

#include "android/LaunchManager.h"
#include "android/ScreenTouch2.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/templates/Templates.h"

namespace dirudu {

void SimpleApplication2D::RegisterTemplates() {
    engine::Templates::Register(SCREEN_TEMPLATE, [] {
        engine::Ref<engine::SceneObject> box = engine::SceneObject::Create(SCREEN_TEMPLATE);
        box->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
        engine::Ref<engine::Material> material = engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Texture"));
        // The model's negative y scale turns the quad's back to the viewer.
        material->SetFloat("_Cull", static_cast<float>(engine::CullMode::Off));
        box->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        box->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(1.0f, 1.0f, 0.001f));
        return box;
    });
}

SimpleApplication2D::SimpleApplication2D(std::shared_ptr<IDisplayProxy> proxy) : BaseApplication2D(std::move(proxy)) {}

void SimpleApplication2D::initModel() {
    model = engine::Templates::Instantiate(SCREEN_TEMPLATE);
    if (!model) return;
    const int height = Height();
    const float aspect = height > 0 ? static_cast<float>(Width()) / static_cast<float>(height) : 1.0f;
    model->transform()->SetLocalScale(engine::Vector3(aspect, -1.0f, 1.0f));
    engine::Ref<ScreenTouch2> screenTouch = model->AddComponent<ScreenTouch2>();
    screenTouch->setDisplay(displayProxy);
    screenTouch->setTouchHandlerProxy(LaunchManager::SharedInstance());
}

engine::Ref<engine::Material> SimpleApplication2D::getMaterial() {
    if (!model) return nullptr;
    engine::Ref<engine::MeshRenderer> renderer = model->GetComponent<engine::MeshRenderer>();
    return renderer ? renderer->material() : nullptr;
}

void SimpleApplication2D::Resize(const engine::Vector3& localScale) {
    if (model) model->transform()->SetLocalScale(localScale);
}

}  // namespace dirudu
