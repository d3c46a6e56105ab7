/*
 * Builds the object trees for the icon, a bundle cell, the catalogue's front model and the gallery
 * preview, and makes icons from them. RegisterTemplates ties each builder to a path and has to run
 * before CreateAppIcon, which otherwise finds no template. The icon builder creates the parts
 * first, then hands them to the AppIcon, the hover effect and the bundle face. The two colour
 * sources are shared between icons, while each picture gets a material of its own.
 */
#include "home/icons/AppIconFactory.h"

#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "framework/applist/AppInfo.h"
#include "home/icons/AppIcon.h"
#include "home/icons/AppIconInteractionEffect.h"
#include "home/icons/AppIconLabelLocalizationTarget.h"
#include "home/icons/AppIconNotificationTag.h"
#include "home/icons/bundles/IconBundleLayout.h"
#include "home/icons/bundles/IconBundleView.h"
#include "engine/math/Quaternion.h"
#include "ui/pictures/PictureTable.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

// Sizes in metres: a square picture of 0.1 m with its label just below. The icon faces -z, the
// nearer parts more negative.
constexpr float kIconSize = 0.1f;
// The text is anchored at its upper centre, so it starts 0.015 below the picture, whose lower edge
// is at -0.1 / 2 = -0.05.
constexpr float kLabelOffset = -0.065f;
constexpr float kLabelWidth = 0.12f;
constexpr int kMarkPixels = 64;
constexpr int kPicturePixels = 256;
// A bundle's members on a grid of up to three across.
constexpr float kBundleCellSpace = 0.032f;
constexpr float kBundleCellSize = 0.028f;
const engine::Color kNormal(1.0f, 1.0f, 1.0f, 1.0f);
const engine::Color kDark(0.32f, 0.32f, 0.34f, 1.0f);

// The normal and dimmed colour sources of every icon, made once per host.
Ref<engine::Material> SharedColour(bool dark) {
    // Function statics keep one source per look for all icons. Each is made on first use, and
    // again if its reference tests empty.
    static Ref<engine::Material> s_Normal;
    static Ref<engine::Material> s_Dark;
    Ref<engine::Material>& material = dark ? s_Dark : s_Normal;
    if (!material) {
        material = engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Transparent"));
        material->SetName(dark ? "AppIconDarkLook" : "AppIconNormalLook");
        material->SetColor(dark ? kDark : kNormal);
    }
    return material;
}

// A see-through picture quad of the given edge with a material of its own.
Ref<engine::MeshRenderer> Picture(const char* name, const Ref<Transform>& parent, float edge, float z) {
    Ref<SceneObject> object = SceneObject::Create(name, parent);
    object->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, z));
    object->transform()->SetLocalScale(Vector3(edge, edge, 1.0f));
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
    Ref<engine::MeshRenderer> renderer = object->AddComponent<engine::MeshRenderer>();
    // Set first because material() makes the renderer's copy from it. Setting the shader on the
    // shared default would change everything else drawn with it.
    renderer->SetSharedMaterial(engine::Primitives::DefaultMaterial());
    // The renderer's own copy (destroyed with it), drawn unlit and see-through like an icon.
    renderer->material()->SetShader(engine::Shader::Find("Unlit/Transparent"));
    return renderer;
}

Ref<engine::TextMesh> Text(const char* name, const Ref<Transform>& parent, const Vector3& position, float boxWidth,
                           float characterSize) {
    Ref<SceneObject> object = SceneObject::Create(name, parent);
    object->transform()->SetLocalPosition(position);
    Ref<engine::TextMesh> text = object->AddComponent<engine::TextMesh>();
    text->SetAnchor(engine::TextAnchor::UpperCenter);
    text->SetAlignment(engine::TextAlignment::Center);
    text->SetCharacterSize(characterSize);
    text->SetBoxWidth(boxWidth);
    return text;
}

// A phone application's preset preview: a plate above the icon with its picture's frame.
Ref<SceneObject> PresetPreview(const Ref<Transform>& parent) {
    Ref<engine::MeshRenderer> plate = Picture("NativePreview", parent, 1.0f, 0.0f);
    // Replaces the 1 by 1 scale with a 16 to 9 plate, 0.16 wide and 0.09 high.
    plate->transform()->SetLocalScale(Vector3(0.16f, 0.09f, 1.0f));
    if (Ref<engine::Texture2D> tile = PictureTable::TileOf("frame_phone_mark", kPicturePixels))
        plate->material()->SetMainTexture(tile);
    plate->sceneObject()->SetActive(false);
    return plate->sceneObject();
}

// A bundle member's picture, upright in the face's layout plane.
Ref<SceneObject> BuildBundleCell() {
    Ref<engine::MeshRenderer> picture = Picture("BundleCell", nullptr, kBundleCellSize, 0.0f);
    // The layout's object is turned by -90 degrees about x, so this +90 brings the cell back to 0
    // once it hangs there with this rotation, and it faces the viewer like the plain picture.
    // Change the two together.
    picture->transform()->SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    Ref<IconBundleViewCell> cell = picture->sceneObject()->AddComponent<IconBundleViewCell>();
    cell->m_Renderer = picture;
    return picture->sceneObject();
}

// The bundle face: a layout whose plane (x across, z up) is turned to stand in the icon's plane,
// hidden until a bundle entry shows it.
void AddBundleFace(const Ref<Transform>& main, const Ref<engine::MeshRenderer>& plain) {
    Ref<SceneObject> holder = SceneObject::Create("BundleView", main);
    Ref<SceneObject> grid = SceneObject::Create("BundleLayout", holder->transform());
    grid->transform()->SetLocalRotation(engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
    grid->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, -0.002f));
    Ref<IconBundleLayout> layout = grid->AddComponent<IconBundleLayout>();
    layout->space = engine::Vector2(kBundleCellSpace, kBundleCellSpace);
    grid->SetActive(false);
    Ref<IconBundleView> view = holder->AddComponent<IconBundleView>();
    view->m_Layout = layout;
    view->m_Renderer = plain;
    view->m_CellBase = AppIconFactory::BUNDLE_CELL_PATH;
}

// The root carries the collider, the AppIcon and the parts beside the picture. The pictures,
// bundle face and model root hang under "Icon", which carries the hover-and-press effect; label,
// mark, tip and preview anchor are outside that object.
Ref<SceneObject> BuildSquareIcon() {
    Ref<SceneObject> root = SceneObject::Create("icon_mr_square");
    // The box covers the picture's 0.1 square and not the label, which starts at -0.065 while the
    // box ends at -0.05. It sits on the root with the AppIcon, whose SetInteractable switches the
    // icon's box collider.
    root->AddComponent<engine::BoxCollider>()->SetSize(Vector3(kIconSize, kIconSize, 0.01f));
    Ref<AppIcon> icon = root->AddComponent<AppIcon>();

    Ref<SceneObject> main = SceneObject::Create("Icon", root->transform());
    Ref<SceneObject> commonRoot = SceneObject::Create("CommonIconRoot", main->transform());
    Ref<engine::MeshRenderer> common = Picture("CommonIcon", commonRoot->transform(), kIconSize, 0.0f);
    Ref<SceneObject> frontRoot = SceneObject::Create("FrontIconRoot", main->transform());
    Ref<engine::MeshRenderer> back = Picture("Icon_Bg", frontRoot->transform(), kIconSize, 0.0f);
    Ref<engine::MeshRenderer> front = Picture("Icon_Front", frontRoot->transform(), kIconSize, -0.004f);
    // The flat root stays active at first. The look swaps the two roots once it has both layers.
    frontRoot->SetActive(false);
    AddBundleFace(main->transform(), common);
    Ref<SceneObject> modelRoot = SceneObject::Create("FrontModelRoot", main->transform());
    modelRoot->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, -0.01f));
    modelRoot->SetActive(false);

    Ref<AppIconInteractionEffect> effect = main->AddComponent<AppIconInteractionEffect>();
    effect->appIcon = icon;
    effect->Icon_Front = front->sceneObject();
    effect->Icon_Bg = back->sceneObject();

    Ref<engine::TextMesh> label = Text("Label", root->transform(), Vector3(0.0f, kLabelOffset, -0.002f), kLabelWidth, 0.01f);
    // The label's rectangle: a web entry's grows from 5 to 6 while hovered.
    label->sceneObject()->AddComponent<engine::RectTransform>()->SetSizeDelta(
        engine::Vector2(kLabelWidth, AppIcon::WEB_LABEL_HEIGHT));
    // Placed again after the RectTransform has been added and sized, so the label's position does
    // not depend on what those steps do to it.
    label->transform()->SetLocalPosition(Vector3(0.0f, kLabelOffset, -0.002f));
    label->sceneObject()->AddComponent<AppIconLabelLocalizationTarget>();

    Ref<SceneObject> mark = SceneObject::Create("AppMark", root->transform());
    // Near the upper right corner: 0.05 - 0.006 = 0.044 on both axes. At -0.012 the mark is in
    // front of the front layer at -0.004.
    mark->transform()->SetLocalPosition(Vector3(kIconSize * 0.5f - 0.006f, kIconSize * 0.5f - 0.006f, -0.012f));
    mark->transform()->SetLocalScale(Vector3(0.03f, 0.03f, 1.0f));
    mark->AddComponent<engine::SpriteRenderer>();
    mark->SetActive(false);

    Ref<engine::TextMesh> tip =
        Text("NotSupportTip", root->transform(), Vector3(0.0f, kIconSize * 0.5f + 0.03f, -0.02f), 0.3f, 0.01f);
    tip->SetEnableWordWrapping(true);
    tip->sceneObject()->SetActive(false);

    Ref<SceneObject> anchor = SceneObject::Create("PreviewAnchor", root->transform());
    // At height 0.05 + 0.07 = 0.12 a plate 0.09 high spans 0.075 to 0.165, so it clears the
    // picture's upper edge at 0.05.
    anchor->transform()->SetLocalPosition(Vector3(0.0f, kIconSize * 0.5f + 0.07f, -0.03f));

    icon->m_CommonIconRoot = commonRoot->transform();
    icon->m_FrontIconRoot = frontRoot->transform();
    icon->m_FrontModelRoot = modelRoot->transform();
    icon->m_CommonIconRenderer = common;
    icon->m_FrontIconRenderer = front;
    icon->m_BackgroundIconRenderer = back;
    icon->m_AppLabel = label;
    icon->m_NotSupportTip = tip->sceneObject();
    icon->m_AppMarkGo = mark;
    icon->m_AppMark2DSprite = PictureTable::SpriteOf("icon_mark_phone", kMarkPixels);
    icon->m_AppMarkMRSprite = PictureTable::SpriteOf("icon_mark_mr", kMarkPixels);
    icon->m_AppMarkWebSprite = PictureTable::SpriteOf("icon_mark_web", kMarkPixels);
    // The look reads the colour of these two for the pictures but gives the material itself to a
    // front model's renderers, so changing one for a single icon would change others too.
    icon->m_NormalMat = SharedColour(false);
    icon->m_DarkMat = SharedColour(true);
    icon->m_PreviewAnchor = anchor->transform();
    // Held as the current preview, so hovering switches this one and loads none while it stays in
    // m_PreviewEffect.
    icon->m_PreviewEffect = PresetPreview(anchor->transform());
    icon->m_NeedShowPreview = true;
    return root;
}

// The catalogue widget's front model: a small cube bearing the catalogue's tile on its faces, which
// spins while the icon is hovered. It stands in for the icon's pictures, so it carries the picture.
Ref<SceneObject> BuildCatalogueFrontModel() {
    Ref<SceneObject> root = SceneObject::Create("icon_front_model_rurirwidgetcontent");
    // The cube is a child because the look resets the root's position, rotation and scale when
    // placing the model. Turning about y, a corner is 0.035 x 1.414 = 0.0495 from the axis, just
    // inside the picture's half edge of 0.05.
    Ref<SceneObject> cube = SceneObject::Create("Cube", root->transform());
    // Turning, its corners stay within the icon's square.
    cube->transform()->SetLocalScale(Vector3(0.07f, 0.07f, 0.07f));
    cube->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Cube));
    Ref<engine::MeshRenderer> faces = cube->AddComponent<engine::MeshRenderer>();
    faces->SetSharedMaterial(engine::Primitives::DefaultMaterial());
    // The renderer's own copy, destroyed with it.
    faces->material()->SetShader(engine::Shader::Find("Unlit/Texture"));
    if (Ref<engine::Texture2D> tile = PictureTable::TileOf("app_catalogue", kPicturePixels))
        faces->material()->SetMainTexture(tile);

    Ref<engine::AnimationClip> spin = engine::Object::New<engine::AnimationClip>();
    // One turn in 2 seconds, so 90 degrees at 0.5. The end angle of 360 equals the start, so the
    // loop has no jump. The path is relative to the object with the Animator and must match the
    // child's name.
    spin->SetCurve("Cube", "localEulerAngles.y", engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 360.0f));
    Ref<engine::AnimatorController> controller = engine::Object::New<engine::AnimatorController>();
    const int layer = controller->AddLayer("Base Layer");
    controller->AddState(layer, "Idle");
    engine::AnimatorController::State spinning;
    spinning.name = "Spin";
    spinning.motion = spin;
    spinning.loop = true;
    controller->AddState(layer, spinning);
    // The look sets this flag by the literal name Hovering, so the constant has to keep that
    // value.
    controller->AddParameter(AppIconFactory::FRONT_MODEL_HOVERING, engine::AnimatorControllerParameterType::Bool);
    engine::AnimatorController::Transition on;
    on.from = "Idle";
    on.to = "Spin";
    on.conditions.push_back({engine::AnimatorConditionMode::If, AppIconFactory::FRONT_MODEL_HOVERING, 0.0f});
    controller->AddTransition(layer, on);
    engine::AnimatorController::Transition off;
    off.from = "Spin";
    off.to = "Idle";
    off.conditions.push_back({engine::AnimatorConditionMode::IfNot, AppIconFactory::FRONT_MODEL_HOVERING, 0.0f});
    controller->AddTransition(layer, off);
    root->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);
    return root;
}

// The MR gallery's preview: a plate with the catalogue's picture above the icon.
Ref<SceneObject> BuildGalleryPreview() {
    Ref<SceneObject> root = SceneObject::Create("com.example.mrgallery_preview");
    // The size is on a child plate because the look resets the root's scale to one under the
    // preview anchor.
    Ref<engine::MeshRenderer> plate = Picture("Plate", root->transform(), 1.0f, 0.0f);
    plate->transform()->SetLocalScale(Vector3(0.16f, 0.09f, 1.0f));
    if (Ref<engine::Texture2D> tile = PictureTable::TileOf("app_photos", kPicturePixels))
        plate->material()->SetMainTexture(tile);
    return root;
}

}  // namespace

// An unknown kind gives an empty path, for which LoadObjectByPath returns nothing, so it leaves by
// the same early return as a missing template. A type of 0 or 8 gets no icon.
engine::Ref<AppIcon> AppIconFactory::CreateAppIcon(const AppInfo& info) {
    const int type = info.type;
    const bool known = type >= static_cast<int>(APPType::Native) && type <= static_cast<int>(APPType::WebView);
    const std::string path = known ? AppIcon::Configs::DEFAULT_MR_SQUARE_ICON_PATH : "";
    engine::Ref<SceneObject> instance = AppIcon::LoadObjectByPath(path);
    if (!instance) return {};
    engine::Ref<AppIcon> icon = instance->GetComponent<AppIcon>();
    // An instance without an AppIcon would stay in the scene with no user, so it is destroyed and
    // the empty reference is returned.
    if (!icon) engine::Object::Destroy(instance);
    return icon;
}

void AppIconFactory::RegisterTemplates() {
    engine::Templates::Register(AppIcon::Configs::DEFAULT_MR_SQUARE_ICON_PATH, &BuildSquareIcon);
    engine::Templates::Register(BUNDLE_CELL_PATH, &BuildBundleCell);
    // The look builds this path from a fixed prefix, an underscore and the package name in lower
    // case, so the registered name must be in lower case too.
    engine::Templates::Register(CATALOGUE_FRONT_MODEL_PATH, &BuildCatalogueFrontModel);
    // Here the look keeps the package name's case: Icons/Preview/ + com.example.mrgallery +
    // _preview.
    engine::Templates::Register(GALLERY_PREVIEW_PATH, &BuildGalleryPreview);
    AppIconNotificationTag::RegisterTemplate();
}

}  // namespace dirudu
