/*
 * Builds the badge from flat quads and a text mesh, and switches its parts on and off.
 * RegisterTemplate hands BuildTag to the template registry, and BuildTag stores the objects it
 * makes in the component's own fields. The two setters then work on those fields alone, and parts
 * that are not set are skipped. Everything starts hidden, so a new tag shows nothing until a
 * setter is called.
 */
#include "home/icons/AppIconNotificationTag.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/TextMesh.h"
#include "engine/templates/Templates.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

const engine::Color kBadge(0.9f, 0.22f, 0.2f, 1.0f);
const engine::Color kNewApp(0.25f, 0.6f, 1.0f, 1.0f);

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A flat coloured plate of the size, metres.
Ref<SceneObject> Plate(const char* name, const Ref<engine::Transform>& parent, float width, float height,
                       const engine::Color& colour) {
    Ref<SceneObject> object = SceneObject::Create(name, parent);
    object->transform()->SetLocalScale(Vector3(width, height, 1.0f));
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
    Ref<engine::MeshRenderer> renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Primitives::DefaultMaterial());
    renderer->material()->SetShader(engine::Shader::Find("Unlit/Transparent"));
    renderer->material()->SetColor(colour);
    // Hidden from the start; SetNotificationCount and SetNewAppTagEnabled switch the plates on by
    // way of Show.
    object->SetActive(false);
    return object;
}

Ref<SceneObject> BuildTag() {
    Ref<SceneObject> root = SceneObject::Create("AppIconNotificationTag");
    Ref<AppIconNotificationTag> tag = root->AddComponent<AppIconNotificationTag>();
    tag->notificationTipShotBg = Plate("ShortBg", root->transform(), 0.024f, 0.024f, kBadge);
    tag->notificationTipLongBg = Plate("LongBg", root->transform(), 0.036f, 0.024f, kBadge);
    Ref<SceneObject> label = SceneObject::Create("Count", root->transform());
    // Moved 1 mm along z off the plates, which lie at z 0, so that text and background do not
    // share a plane.
    label->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, -0.001f));
    tag->notificationCountTxtPro = label->AddComponent<engine::TextMesh>();
    tag->notificationCountTxtPro->SetAnchor(engine::TextAnchor::MiddleCenter);
    tag->notificationCountTxtPro->SetCharacterSize(0.004f);
    label->SetActive(false);
    tag->newAppTagGo = Plate("NewAppTag", root->transform(), 0.012f, 0.012f, kNewApp);
    return root;
}

}  // namespace

void AppIconNotificationTag::SetNotificationCount(int count) {
    // The two ranges never overlap, so at most one background shows: 99 takes the short one, 100
    // the long one, and 0 or a negative count hides both.
    Show(notificationTipLongBg, count > SHORT_COUNT_MAX);
    Show(notificationTipShotBg, count >= 1 && count <= SHORT_COUNT_MAX);
    // The backgrounds are already switched at this point, so a template without a text still shows
    // its plate.
    if (!notificationCountTxtPro) return;
    notificationCountTxtPro->sceneObject()->SetActive(count > 0);
    notificationCountTxtPro->SetText(std::to_string(count));
}

void AppIconNotificationTag::SetNewAppTagEnabled(bool isEnabled) { Show(newAppTagGo, isEnabled); }

void AppIconNotificationTag::RegisterTemplate() { engine::Templates::Register(TEMPLATE, BuildTag); }

}  // namespace dirudu
