/*
 * Builds the poster and the whole watch-now tab in code, object by object. BuildItem is handed to
 * the template registry under ItemTemplate, and the scroll view made by BuildTab refers to it by
 * that name. BuildTab then links the parts: the handle gets the scroll view, the focus trigger,
 * the shake button and the tip, which it drives from then on. Quad and Title make the flat
 * pictures and the texts for both.
 */
#include "apps/media/vod/WatchNowTemplates.h"

#include <string>

#include "apps/media/vod/WatchNowItem.h"
#include "apps/media/vod/WatchNowScrollView.h"
#include "apps/media/vod/WatchNowViewHandle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/NewRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/input/interaction/FocusTrigger.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/localization/TextLocalizationTarget.h"

namespace dirudu {

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

// A poster fills most of its 0.12 × 0.2 wall cell.
constexpr float kPosterWidth = 0.1f;
constexpr float kPosterHeight = 0.15f;

// The size becomes the object's local scale, so anything parented to the quad would be stretched
// with it. Each call makes a new material, and the colour set here touches no other quad.
Ref<engine::MeshRenderer> Quad(const std::string& name, const Ref<Transform>& parent, Vector3 size, const engine::Color& colour) {
    Ref<SceneObject> quad = SceneObject::Create(name, parent);
    quad->transform()->SetLocalScale(size);
    quad->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
    Ref<engine::MeshRenderer> renderer = quad->AddComponent<engine::MeshRenderer>();
    Ref<engine::Material> material = engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Transparent"));
    material->SetColor(colour);
    renderer->SetSharedMaterial(material);
    return renderer;
}

// A text on a world canvas of its own, so that its scale is the title's size (0.001 a unit shown).
Ref<engine::Text> Title(const Ref<Transform>& parent, Vector3 position) {
    Ref<engine::RectTransform> rect = engine::NewRect("FilmName", parent, {0, 0}, {400, 60});
    rect->SetLocalPosition(position);
    // The text starts at zero scale and stays unseen until someone scales it: the poster on hover,
    // BuildTab for its label and tip.
    rect->SetLocalScale(Vector3::zero);
    rect->sceneObject()->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    Ref<engine::Text> text = rect->sceneObject()->AddComponent<engine::Text>();
    text->SetFontSize(28);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The text takes no pointer rays, which leaves them to the button's collider.
    text->SetRaycastTarget(false);
    return text;
}

// The anchors are nested so that each motion has its own transform: Content flies to the helix,
// Hover takes the button's hover tween, Picture leans toward the pointer. Collapsing two of them
// would make their tweens fight.
Ref<SceneObject> BuildItem() {
    Ref<SceneObject> root = SceneObject::Create("WatchNowItem");
    Ref<WatchNowItem> item = root->AddComponent<WatchNowItem>();
    item->m_OffsetAnchor = SceneObject::Create("Offset", root->transform())->transform();
    Ref<SceneObject> content = SceneObject::Create("Content", item->m_OffsetAnchor);
    item->m_ContentAnchor = content->transform();
    item->m_HoverAnchor = SceneObject::Create("Hover", content->transform())->transform();
    item->m_PictureAnchor = SceneObject::Create("Picture", item->m_HoverAnchor)->transform();
    item->m_ContentRenderer = Quad("Poster", item->m_PictureAnchor, Vector3(kPosterWidth, kPosterHeight, 1), engine::Color::white);
    // Button and title hang on the hover anchor beside the picture, so the lean moves neither the
    // collider under the pointer nor the title.
    Ref<SceneObject> button = SceneObject::Create("Button", item->m_HoverAnchor);
    Ref<engine::BoxCollider> box = button->AddComponent<engine::BoxCollider>();
    // The box matches the poster. Even at the hover scale of 1.1 it is 0.11 × 0.165, still inside
    // its 0.12 × 0.2 cell, so it does not reach a neighbour's.
    box->SetSize(Vector3(kPosterWidth, kPosterHeight, 0.005f));
    item->m_MXButton = button->AddComponent<MXTweenButton>();
    // The title's centre lies 0.02 under the poster's lower edge: -0.075 - 0.02 = -0.095.
    item->m_FilmName = Title(item->m_HoverAnchor, Vector3(0, -kPosterHeight * 0.5f - 0.02f, -0.01f));
    item->m_ParentTran = content->transform();
    return root;
}

}  // namespace

// The existence test lets BuildTab call this each time without registering the template twice.
void WatchNowTemplates::Register() {
    if (!engine::Templates::Exists(ItemTemplate)) engine::Templates::Register(ItemTemplate, BuildItem);
}

Ref<WatchNowViewHandle> WatchNowTemplates::BuildTab(const Ref<Transform>& parent) {
    Register();
    Ref<SceneObject> root = SceneObject::Create("WatchnowView", parent);
    Ref<WatchNowViewHandle> handle = root->AddComponent<WatchNowViewHandle>();
    // The wall spans x from -0.72 to 0.6 and y from 0 to 0.6: centred on the view.
    Ref<SceneObject> layout = SceneObject::Create("HelixScrollView", root->transform());
    // The shift brings the span to -0.66..0.66 in x and -0.3..0.3 in y. These are poster centres:
    // 11 steps of 0.12 and 3 of 0.2. Half a poster more puts the lowest edge at -0.375.
    layout->transform()->SetLocalPosition(Vector3(0.06f, -0.3f, 0));
    Ref<WatchNowScrollView> view = layout->AddComponent<WatchNowScrollView>();
    view->m_HelixScrollItemPrefab = ItemTemplate;
    view->wallRoot = SceneObject::Create("WallRoot", layout->transform())->transform();
    // The helix stands behind the wall's plane, its near side where the wall was.
    Ref<SceneObject> helix = SceneObject::Create("HelixRoot", layout->transform());
    // The x of -0.06 cancels the layout's 0.06, so the helix axis stands in the middle of the
    // view.
    helix->transform()->SetLocalPosition(Vector3(-0.06f, 0, 0.3f));
    view->helixRoot = helix->transform();
    Ref<SceneObject> focus = SceneObject::Create("Focus", layout->transform());
    Ref<engine::BoxCollider> box = focus->AddComponent<engine::BoxCollider>();
    // In the view's space the box covers x from -0.69 to 0.81, y from -0.45 to 0.55 and z from
    // -0.1 to 0.7, which takes in the wall, the helix root and the shake button. Moving any of
    // these means checking the box again.
    box->SetCenter(Vector3(0, 0.35f, 0.3f));
    box->SetSize(Vector3(1.5f, 1.0f, 0.8f));
    box->SetIsTrigger(true);
    Ref<FocusTrigger> trigger = focus->AddComponent<FocusTrigger>();
    // One trigger serves two users: the scroll view, and the handle, which shows the shake tip
    // while it is hovered.
    view->m_FocusTrigger = trigger;
    handle->helixScrollView = view;
    handle->m_Inter = trigger;

    // The shake button below the wall, its tip above it.
    Ref<SceneObject> shake = SceneObject::Create("ShakeBtn", root->transform());
    // The button is 0.05 high, so its top edge is at -0.375, just where the lowest posters end; it
    // also stands 0.02 in front of them.
    shake->transform()->SetLocalPosition(Vector3(0, -0.4f, -0.02f));
    Quad("Bg", shake->transform(), Vector3(0.16f, 0.05f, 1), engine::Color(0.16f, 0.45f, 0.95f, 1.0f));
    Ref<engine::BoxCollider> shakeBox = shake->AddComponent<engine::BoxCollider>();
    shakeBox->SetSize(Vector3(0.16f, 0.05f, 0.005f));
    handle->m_ShakeBtn = shake->AddComponent<MXTweenButton>();
    Ref<engine::Text> label = Title(shake->transform(), Vector3(0, 0, -0.005f));
    TextLocalizationTarget::Bind(label, "media_shake");
    // Title leaves the scale at zero, so without this line the label would not show. At 0.0006 its
    // 400 units come to 0.24.
    label->transform()->SetLocalScale(Vector3::one * 0.0006f);
    Ref<engine::Text> tip = Title(root->transform(), Vector3(0, 0.42f, -0.02f));
    TextLocalizationTarget::Bind(tip, "media_shake_tip");
    tip->transform()->SetLocalScale(Vector3::one * 0.0008f);
    handle->m_ShakeTips = tip->sceneObject();
    return handle;
}

}  // namespace dirudu
