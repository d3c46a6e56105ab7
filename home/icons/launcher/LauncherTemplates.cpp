/*
 * Builds the launcher's objects in code: the app tile, the CleanProcessIcon and the home menu.
 * Small helpers make single parts such as a picture, label, sound or shape; the builders join
 * these, add the behaviours and fill in their public fields. Child names and the order of adding
 * components matter, because IconController2 finds its parts by name and other behaviours fetch
 * components from their own object. In these layouts a smaller z lies nearer the viewer. Register
 * only hands the builders over under their template names.
 */
#include "home/icons/launcher/LauncherTemplates.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Templates.h"
#include "home/icons/launcher/AppInfoItem.h"
#include "home/icons/launcher/CleanProcessIcon.h"
#include "home/icons/launcher/Hover_active.h"
#include "home/icons/launcher/Hovertemplate.h"
#include "home/icons/launcher/IconController2.h"
#include "home/icons/launcher/IconEntity.h"
#include "home/icons/launcher/IconName.h"
#include "home/icons/launcher/Menu.h"
#include "sdk/input/ARInteractiveItem.h"
#include "ui/pictures/PictureTable.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

// Sets the size of the sprite asked for, not the size it is drawn at, since Picture scales by the
// sprite's own width.
constexpr int kPicturePixels = 128;

// A picture of the table drawn `size` wide in its parent's units.
Ref<engine::SpriteRenderer> Picture(const std::string& objectName, const Ref<Transform>& parent, const char* picture,
                                    float size, float z = 0.0f) {
    Ref<SceneObject> object = SceneObject::Create(objectName, parent);
    object->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, z));
    Ref<engine::SpriteRenderer> renderer = object->AddComponent<engine::SpriteRenderer>();
    Ref<engine::Sprite> sprite = PictureTable::SpriteOf(picture, kPicturePixels);
    renderer->SetSprite(sprite);
    renderer->SetColor(PictureTable::CurrentColorOf(picture));
    // A sprite 128 wide at 100 pixels per unit, for example, is 1.28 units wide, so a size of 2
    // gives a scale of 1.5625. The scale is the same on all axes, so the height follows the
    // picture's proportions. Without a sprite, or with one of no width, the object keeps its scale
    // and nothing is divided by zero.
    if (sprite && sprite->rect().width > 0.0f) {
        const float worldWidth = sprite->rect().width / sprite->pixelsPerUnit();
        object->transform()->SetLocalScale(Vector3::one * (size / worldWidth));
    }
    return renderer;
}

Ref<engine::AudioSource> Sound(const std::string& objectName, const Ref<Transform>& parent, const char* path) {
    Ref<SceneObject> object = SceneObject::Create(objectName, parent);
    Ref<engine::AudioSource> source = object->AddComponent<engine::AudioSource>();
    // Keeps a new tile or menu silent until a behaviour calls Play.
    source->SetPlayOnAwake(false);
    source->SetClip(engine::Resources::Load<engine::AudioClip>(path));
    return source;
}

Ref<engine::TextMesh> Label(const std::string& objectName, const Ref<Transform>& parent, const std::string& text,
                            const Vector3& position, float size) {
    Ref<SceneObject> object = SceneObject::Create(objectName, parent);
    object->transform()->SetLocalPosition(position);
    Ref<engine::TextMesh> label = object->AddComponent<engine::TextMesh>();
    label->SetCharacterSize(size);
    label->SetAnchor(engine::TextAnchor::MiddleCenter);
    label->SetColor(engine::Color(1, 1, 1, 1));
    label->SetText(text);
    return label;
}

Ref<engine::MeshRenderer> Shape(const std::string& objectName, const Ref<Transform>& parent, engine::PrimitiveType type,
                                const engine::Color& colour, const Vector3& position, const Vector3& scale) {
    Ref<SceneObject> object = SceneObject::Create(objectName, parent);
    object->transform()->SetLocalPosition(position);
    object->transform()->SetLocalScale(scale);
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(type));
    Ref<engine::MeshRenderer> renderer = object->AddComponent<engine::MeshRenderer>();
    // The default material is given to every shape, so the shader and colour are set through
    // material() and not on the shared one.
    renderer->SetSharedMaterial(engine::Primitives::DefaultMaterial());
    // Chosen by the starting alpha: hoverBg at 0.3 gets the transparent shader, which
    // IconController2 needs when it sets that alpha to 0.
    renderer->material()->SetShader(engine::Shader::Find(colour.a < 1.0f ? "Unlit/Transparent" : "Unlit/Color"));
    renderer->material()->SetColor(colour);
    return renderer;
}

// The collider gives the laser something to hit, with its size in the object's own units. The
// returned item matters only to the tile's menu, which keeps it; the other callers drop it.
Ref<ARInteractiveItem> Pointable(const Ref<SceneObject>& object, const Vector3& size) {
    object->AddComponent<engine::BoxCollider>()->SetSize(size);
    return object->AddComponent<ARInteractiveItem>();
}

Ref<SceneObject> BuildAppInfoItem() {
    Ref<SceneObject> root = SceneObject::Create("AppInfoItem");
    Pointable(root, Vector3(2.2f, 2.6f, 0.1f));
    Ref<AppInfoItem> item = root->AddComponent<AppInfoItem>();

    Ref<SceneObject> entityObject = SceneObject::Create("IconEntity", root->transform());
    Ref<IconEntity> entity = entityObject->AddComponent<IconEntity>();
    // The panel lies 0.01 behind the icon, and the hover frame made below 0.02 behind it.
    entity->Background = Picture("Background", entityObject->transform(), LauncherTemplates::TILE_PANEL_PICTURE, 2.0f, 0.01f)
                             ->sceneObject();
    entity->Icon = entityObject->AddComponent<engine::SpriteRenderer>();
    // Starts empty; IconEntity::SetupPakage writes the application's name into it.
    entity->Name = Label("Name", entityObject->transform(), "", Vector3(0.0f, -1.3f, 0.0f), 0.1f);
    // IconName fetches the text mesh of its own object in Awake, so it goes on the object that
    // Label has already given one.
    entity->Name->sceneObject()->AddComponent<IconName>();
    item->m_IconEntity = entity;

    Ref<engine::SpriteRenderer> hover =
        Picture("Hover", root->transform(), LauncherTemplates::HOVER_FRAME_PICTURE, 2.0f, 0.02f);
    hover->sceneObject()->SetActive(false);
    item->m_Hover = hover->sceneObject();

    Ref<SceneObject> menuObject = SceneObject::Create("Menu", root->transform());
    // Switched off before its parts are added, so the menu is built hidden.
    menuObject->SetActive(false);
    Ref<Menu> menu = menuObject->AddComponent<Menu>();
    // Makes one button and writes its item and sprite straight into the Menu fields passed by
    // reference.
    const auto menuItem = [&](const char* name, const char* picture, float x, Ref<ARInteractiveItem>& itemOut,
                              Ref<engine::SpriteRenderer>& spriteOut) {
        Ref<SceneObject> object = SceneObject::Create(name, menuObject->transform());
        // The button's box reaches forward to z = -0.1 while the tile's own stops at -0.05, so a
        // laser from the front meets the button first. At x = -0.55 and 0.55 the 0.9 wide boxes
        // leave a gap of 0.2 between them.
        object->transform()->SetLocalPosition(Vector3(x, 0.0f, -0.05f));
        itemOut = Pointable(object, Vector3(0.9f, 0.9f, 0.1f));
        spriteOut = Picture("Picture", object->transform(), picture, 0.8f);
        // Replaces the table colour that Picture has just set.
        spriteOut->SetColor(menu->NormalColor);
    };
    menuItem("ForceStop", LauncherTemplates::FORCE_STOP_PICTURE, -0.55f, menu->ForceStop, menu->ForceStopSprite);
    menuItem("Uninstall", LauncherTemplates::UNINSTALL_PICTURE, 0.55f, menu->Uninstall, menu->UninstallSprite);
    item->m_Menu = menu;

    item->m_HoverSound = Sound("HoverSound", root->transform(), LauncherTemplates::HOVER_SOUND);
    item->m_ClickSound = Sound("ClickSound", root->transform(), LauncherTemplates::CLICK_SOUND);
    return root;
}

Ref<SceneObject> BuildCleanProcessIcon() {
    Ref<SceneObject> root = SceneObject::Create("CleanProcessIcon");
    Pointable(root, Vector3(1.2f, 1.2f, 0.1f));
    Ref<CleanProcessIcon> clean = root->AddComponent<CleanProcessIcon>();
    clean->Icon = Picture("Icon", root->transform(), LauncherTemplates::CLEAN_PICTURE, 1.0f)->sceneObject();
    // At 1.4 against 1.0 the frame reaches 0.2 past the icon on each side, and it lies behind it.
    clean->Hover = Picture("Hover", root->transform(), LauncherTemplates::HOVER_FRAME_PICTURE, 1.4f, 0.02f)->sceneObject();
    clean->Hover->SetActive(false);
    clean->HoverSound = Sound("HoverSound", root->transform(), LauncherTemplates::HOVER_SOUND);
    clean->ClickSound = Sound("ClickSound", root->transform(), LauncherTemplates::CLICK_SOUND);
    return root;
}

// A 3D icon of the menu in units of its sphere; with a box, or with a ring standing for the torus.
// The selection's mesh sits under its object, which the icon scales around 0.1.
void MenuIcon(const Ref<Transform>& parent, const std::string& title, const engine::Color& colour, float x, bool box) {
    Ref<SceneObject> icon = SceneObject::Create("Icon_" + title, parent);
    icon->transform()->SetLocalPosition(Vector3(x, 0.08f, 0.0f));
    // Makes every child measure in tenths of the menu's units: the title's -0.85 is 0.085 below
    // the icon's centre.
    icon->transform()->SetLocalScale(Vector3::one * 0.1f);
    // Comes to 0.18 by 0.24 in the menu, so icons set 0.3 apart do not overlap.
    icon->AddComponent<engine::BoxCollider>()->SetSize(Vector3(1.8f, 2.4f, 1.0f));
    // The names "hoverBg", "IconSphere", "Title", "SelectionBox" and "SelectionTorus" are the ones
    // IconController2 searches for; a renamed child would no longer be animated.
    Shape("hoverBg", icon->transform(), engine::PrimitiveType::Quad, engine::Color(1, 1, 1, 0.3f), Vector3(0, -0.2f, 0.6f),
          Vector3(2.0f, 2.6f, 1));
    Shape("IconSphere", icon->transform(), engine::PrimitiveType::Sphere, colour, Vector3::zero, Vector3::one);
    Label("Title", icon->transform(), title, Vector3(0.0f, -0.85f, 0.0f), 0.08f);
    Ref<SceneObject> selection = SceneObject::Create(box ? "SelectionBox" : "SelectionTorus", icon->transform());
    // The same scales IconController2 uses for an icon that is not hovered, so the selection does
    // not jump when first shown.
    selection->transform()->SetLocalScale(Vector3::one * (box ? 0.08f : 0.14f));
    if (box) {
        // The large mesh scale makes up for the small one above it: 14 * 0.08 = 1.12 icon units at
        // rest and 14 * 0.1 = 1.4 when hovered.
        Shape("Mesh", selection->transform(), engine::PrimitiveType::Cube, engine::Color(1, 1, 1, 0.25f), Vector3::zero,
              Vector3::one * 14.0f);
    } else {
        // A flat cylinder, 10 * 0.14 = 1.4 icon units across at rest and 1.5 when hovered, so it
        // shows around the sphere.
        Ref<engine::MeshRenderer> ring = Shape("Mesh", selection->transform(), engine::PrimitiveType::Cylinder,
                                               engine::Color(1, 1, 1, 0.4f), Vector3::zero, Vector3(10.0f, 0.1f, 10.0f));
        // The cylinder's axis runs along y; this turns its round face to the viewer.
        ring->transform()->SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    }
    // Added after the children, which its Start has to find.
    Ref<IconController2> controller = icon->AddComponent<IconController2>();
    controller->hoverSound = Sound("HoverSound", icon->transform(), LauncherTemplates::HOVER_SOUND);
    controller->clickSound = Sound("ClickSound", icon->transform(), LauncherTemplates::CLICK_SOUND);
}

// A sample that lifts towards the laser, with its mask behind it.
void HoverSample(const Ref<Transform>& parent, const std::string& name, const engine::Color& colour, float x) {
    // The mask is the sample's sibling and not its child, because Hovertemplate moves and scales
    // the two separately; as a child it would take on the sample's motion as well. It is 0.02
    // larger each way, which leaves a border of 0.01 around the sample.
    Ref<SceneObject> mask = Shape(name + "_Mask", parent, engine::PrimitiveType::Quad, engine::Color(0, 0, 0, 0.4f),
                                  Vector3(x, -0.14f, 0.02f), Vector3(0.22f, 0.11f, 1))
                                ->sceneObject();
    Ref<SceneObject> sample =
        Shape(name, parent, engine::PrimitiveType::Quad, colour, Vector3(x, -0.14f, 0.0f), Vector3(0.2f, 0.09f, 1))
            ->sceneObject();
    // In the quad's own units, so 1 by 1 covers exactly the 0.2 by 0.09 quad. The mask gets no
    // collider and does not react to the laser.
    sample->AddComponent<engine::BoxCollider>()->SetSize(Vector3(1.0f, 1.0f, 0.1f));
    // Has to be on the sample itself, since Hovertemplate's Start looks for its AudioSource there.
    sample->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    Ref<Hovertemplate> hover = sample->AddComponent<Hovertemplate>();
    hover->Second_move = mask;
    hover->hoversound = engine::Resources::Load<engine::AudioClip>(LauncherTemplates::HOVER_SOUND);
}

Ref<SceneObject> BuildHomeMenu() {
    Ref<SceneObject> root = SceneObject::Create("HomeMenu");
    // The panel lies 0.05 behind the rest and spans y from -0.23 to 0.19, with the icons centred
    // at 0.08 and the samples at -0.14.
    Shape("Panel", root->transform(), engine::PrimitiveType::Quad, engine::Color(0.1f, 0.1f, 0.12f, 0.6f),
          Vector3(0.0f, -0.02f, 0.05f), Vector3(1.0f, 0.42f, 1));
    MenuIcon(root->transform(), "Apps", engine::Color(0.24f, 0.55f, 1.0f, 1), -0.3f, false);
    // The one icon with a box for its selection; the other two get the ring.
    MenuIcon(root->transform(), "Web", engine::Color(0.3f, 0.75f, 0.45f, 1), 0.0f, true);
    MenuIcon(root->transform(), "Photos", engine::Color(1.0f, 0.6f, 0.2f, 1), 0.3f, false);
    HoverSample(root->transform(), "HoverSample_1", engine::Color(0.55f, 0.4f, 0.9f, 1), -0.16f);
    HoverSample(root->transform(), "HoverSample_2", engine::Color(0.9f, 0.4f, 0.55f, 1), 0.16f);

    Ref<SceneObject> info = SceneObject::Create("Info", root->transform());
    info->transform()->SetLocalPosition(Vector3(0.42f, 0.14f, 0.0f));
    // Twice as wide as the 0.04 dot, which makes the dot easier to point at.
    info->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.08f, 0.08f, 0.05f));
    Shape("Dot", info->transform(), engine::PrimitiveType::Sphere, engine::Color(1, 1, 1, 1), Vector3::zero,
          Vector3::one * 0.04f);
    Ref<engine::TextMesh> popup = Label("Popup", info->transform(), "Look up to bring the menu down; release the trigger to raise it.",
                                        Vector3(0.0f, 0.07f, 0.0f), 0.003f);
    // Starts hidden. Hover_active goes on the info object, which stays active and has the
    // collider, and switches the popup from there.
    popup->sceneObject()->SetActive(false);
    info->AddComponent<Hover_active>()->popupinfo = popup->sceneObject();
    return root;
}

}  // namespace

// Passes the builders as functions without calling them, so no object is made here. It has to run
// before a template is asked for by one of these names.
void LauncherTemplates::Register() {
    engine::Templates::Register(APP_INFO_ITEM, BuildAppInfoItem);
    engine::Templates::Register(CLEAN_PROCESS_ICON, BuildCleanProcessIcon);
    engine::Templates::Register(HOME_MENU, BuildHomeMenu);
}

}  // namespace dirudu
