#include "home/icons/AppIconFactory.h"

#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/TextMesh.h"
#include "engine/templates/Templates.h"
#include "framework/applist/AppInfo.h"
#include "home/icons/AppIcon.h"

namespace dirudu {
namespace {

// Sizes in metres: a square picture of 0.1 m with its label just below.
constexpr float kIconSize = 0.1f;
constexpr float kLabelOffset = -0.065f;

std::string IconTemplatePath(const AppInfo& info) {
    const int type = info.type;
    if (type >= static_cast<int>(APPType::Native) && type <= static_cast<int>(APPType::WebView))
        return AppIcon::Configs::DEFAULT_MR_SQUARE_ICON_PATH;
    return {};
}

engine::Ref<engine::SceneObject> BuildSquareIcon() {
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("icon_mr_square");
    engine::Ref<engine::BoxCollider> collider = root->AddComponent<engine::BoxCollider>();
    collider->SetSize(engine::Vector3(kIconSize, kIconSize, 0.01f));
    engine::Ref<AppIcon> icon = root->AddComponent<AppIcon>();

    engine::Ref<engine::SceneObject> commonRoot = engine::SceneObject::Create("CommonIconRoot", root->transform());
    engine::Ref<engine::SceneObject> picture = engine::SceneObject::Create("CommonIcon", commonRoot->transform());
    picture->transform()->SetLocalScale(engine::Vector3(kIconSize, kIconSize, 1.0f));
    picture->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
    engine::Ref<engine::MeshRenderer> renderer = picture->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Primitives::DefaultMaterial());
    // The renderer's own copy (destroyed with it), drawn unlit and see-through like an icon.
    renderer->material()->SetShader(engine::Shader::Find("Unlit/Transparent"));

    engine::Ref<engine::SceneObject> label = engine::SceneObject::Create("Label", root->transform());
    label->transform()->SetLocalPosition(engine::Vector3(0.0f, kLabelOffset, 0.0f));
    engine::Ref<engine::TextMesh> text = label->AddComponent<engine::TextMesh>();
    text->SetAnchor(engine::TextAnchor::UpperCenter);
    text->SetAlignment(engine::TextAlignment::Center);
    text->SetCharacterSize(0.01f);

    icon->m_CommonIconRoot = commonRoot->transform();
    icon->m_CommonIconRenderer = renderer;
    icon->m_AppLabel = text;
    return root;
}

}  // namespace

engine::Ref<AppIcon> AppIconFactory::CreateAppIcon(const AppInfo& info) {
    const std::string path = IconTemplatePath(info);
    if (path.empty() || !engine::Templates::Exists(path)) return {};
    engine::Ref<engine::SceneObject> instance = engine::Templates::Instantiate(path);
    if (!instance) return {};
    engine::Ref<AppIcon> icon = instance->GetComponent<AppIcon>();
    if (!icon) engine::Object::Destroy(instance);
    return icon;
}

void AppIconFactory::RegisterTemplates() {
    engine::Templates::Register(AppIcon::Configs::DEFAULT_MR_SQUARE_ICON_PATH, &BuildSquareIcon);
}

}  // namespace dirudu
