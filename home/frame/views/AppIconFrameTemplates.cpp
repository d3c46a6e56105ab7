/*
 * Builds in code the scene trees of the application frame and of its hover video, and registers a
 * builder for each. The frame builder first makes the root with its view, then the layers, label,
 * mark, tip and close button as children, and last hands their references to the view, which
 * therefore can't use them earlier. The helpers make picture quads and text in one common way,
 * while the flat icon's mesh and the two colour materials are built on first use and shared by
 * every frame.
 */
#include "home/frame/views/AppIconFrameTemplates.h"

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Templates.h"
#include "engine/ui/TextAnchor.h"
#include "engine/video/VideoPlayer.h"
#include "home/frame/model/FrameType.h"
#include "home/frame/views/CommonAppIconEffect.h"
#include "home/frame/views/DeliverEventToParent.h"
#include "home/frame/views/FrameViewAppIcon.h"
#include "home/frame/views/FrameViewFactory.h"
#include "home/frame/views/FrameViewTemplates.h"
#include "home/icons/AppIconLabelLocalizationTarget.h"
#include "home/icons/AppIconVideoPreview.h"
#include "sdk/input/ARInteractiveItem.h"
#include "ui/pictures/PictureTable.h"

namespace dirudu {

namespace {

// As the frame titles: a 12-pixel label stands some 2.5 cm high.
constexpr float kCharacterSize = 0.0208f;
constexpr int kPicturePixels = 256;
constexpr int kMarkPixels = 64;
// Both colours keep alpha at 1, so the dark one dims an icon without making it more see-through.
const engine::Color kNormal(1.0f, 1.0f, 1.0f, 1.0f);
const engine::Color kDark(0.32f, 0.32f, 0.34f, 1.0f);

// The colour sources of every application frame, made once per host.
engine::Ref<engine::Material> SharedColour(bool dark) {
    static engine::Ref<engine::Material> s_Normal;
    static engine::Ref<engine::Material> s_Dark;
    // Bound by reference, so the assignment below fills the static slot itself; a copy would leave
    // the slot empty and make a new material on every call. The slots are filled independently,
    // each on the first request for its colour.
    engine::Ref<engine::Material>& material = dark ? s_Dark : s_Normal;
    if (!material) {
        material = engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Transparent"));
        material->SetName(dark ? "AppIconDark" : "AppIconNormal");
        material->SetColor(dark ? kDark : kNormal);
    }
    return material;
}

// The flat icon's quad: small, so that a scale of 14.4 shows a site icon on its plate. Every view
// copies it before writing its coordinates. Made once per host.
engine::Ref<engine::Mesh> SmallQuad() {
    static engine::Ref<engine::Mesh> s_Mesh;
    if (!s_Mesh) {
        engine::Ref<engine::Mesh> quad = engine::Primitives::GetMesh(engine::PrimitiveType::Quad);
        s_Mesh = engine::Object::New<engine::Mesh>();
        // The vertices are copied out and shrunk in the copy, which leaves the engine's shared
        // quad at full size for its other users. Normals, coordinates and triangles carry over
        // unchanged because an even shrink alters neither directions nor order.
        std::vector<engine::Vector3> vertices = quad->vertices();
        for (engine::Vector3& v : vertices) v = v * AppIconFrameTemplates::COMMON_ICON_QUAD;
        s_Mesh->SetVertices(std::move(vertices));
        s_Mesh->SetNormals(quad->normals());
        s_Mesh->SetUV(quad->uv());
        s_Mesh->SetTriangles(quad->triangles());
        s_Mesh->SetName("CommonIconQuad");
    }
    return s_Mesh;
}

// A see-through picture quad of the given edge, with a material of its own.
engine::Ref<engine::MeshRenderer> Picture(const char* name, const engine::Ref<engine::Transform>& parent, float width,
                                          float height, float z) {
    // Width and height become the object's scale, so the edges hold only while the parents stay
    // unscaled. z is relative to the parent, and a more negative value lies nearer the wearer.
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(name, parent);
    object->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, z));
    object->transform()->SetLocalScale(engine::Vector3(width, height, 1.0f));
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
    engine::Ref<engine::MeshRenderer> renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Primitives::DefaultMaterial());
    // The shader is set through material(), the renderer's own copy, and not on the default
    // material assigned just before, which other objects share. The same holds for textures that
    // callers set later.
    renderer->material()->SetShader(engine::Shader::Find("Unlit/Transparent"));
    return renderer;
}

// Makes a label centred on its position both ways, so the offsets callers pass are those of the
// text's middle. boxWidth limits the line; wrapping is left to the caller, as the tip does.
engine::Ref<engine::TextMesh> Text(const char* name, const engine::Ref<engine::Transform>& parent,
                                   const engine::Vector3& position, float boxWidth) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(name, parent);
    object->transform()->SetLocalPosition(position);
    engine::Ref<engine::TextMesh> text = object->AddComponent<engine::TextMesh>();
    text->SetAnchor(engine::TextAnchor::MiddleCenter);
    text->SetAlignment(engine::TextAlignment::Center);
    text->SetCharacterSize(kCharacterSize);
    text->SetFontSize(FrameViewAppIcon::LABEL_FONT_SIZE);
    text->SetBoxWidth(boxWidth);
    return text;
}

// Builds one frame around the root's centre, with the collider covering the whole one-slot block.
// Parts that show only in certain states are created inactive and left for others to switch on.
engine::Ref<engine::SceneObject> BuildAppIconFrame() {
    const float block = FrameViewTemplates::BlockExtent(1);
    const float icon = AppIconFrameTemplates::ICON_SIZE;
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("HomeFrame_WrapAppInfo");
    root->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(block, block, FrameViewTemplates::COLLIDER_DEPTH));
    engine::Ref<FrameViewAppIcon> view = root->AddComponent<FrameViewAppIcon>();

    // A slot's forward points away from the wearer: the content faces -z, nearer parts more negative.
    engine::Ref<engine::SceneObject> main = engine::SceneObject::Create("Icon", root->transform());
    // Raised by 0.012 to leave room for the label at the block's lower edge. Depths add up from
    // here: the plate stands at -0.004, the flat icon at -0.006, the front picture at -0.008 and
    // the model root at -0.014, so each layer covers the one before.
    main->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.012f, -0.004f));
    engine::Ref<engine::MeshRenderer> back = Picture("Icon_Bg", main->transform(), icon, icon, 0.0f);
    if (engine::Ref<engine::Texture2D> plate = engine::Resources::Load<engine::Texture2D>(FrameViewAppIcon::BOOKMARK_BACKGROUND_PATH))
        back->material()->SetMainTexture(plate);

    engine::Ref<engine::SceneObject> commonRoot = engine::SceneObject::Create("CommonIconRoot", main->transform());
    commonRoot->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, -0.002f));
    engine::Ref<engine::MeshRenderer> common = Picture("CommonIcon", commonRoot->transform(), 1.0f, 1.0f, 0.0f);
    // The small mesh replaces the unit quad and the scale makes up for it: 0.12 / 0.005 = 24, and
    // 0.005 * 24 = 0.12 again, the same edge as the plate. Changing only the mesh or only the
    // scale would resize the icon.
    common->GetComponent<engine::MeshFilter>()->SetSharedMesh(SmallQuad());
    const float scale = AppIconFrameTemplates::COMMON_ICON_SCALE;
    common->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    // Bundles keep this picture.
    if (engine::Ref<engine::Texture2D> tile = PictureTable::TileOf("frame_bundle", kPicturePixels))
        common->material()->SetMainTexture(tile);

    engine::Ref<engine::SceneObject> frontRoot = engine::SceneObject::Create("FrontIconRoot", main->transform());
    frontRoot->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, -0.004f));
    engine::Ref<engine::MeshRenderer> front = Picture("Icon_Front", frontRoot->transform(), icon, icon, 0.0f);
    // Switched off at the root and not at the picture, so the flat icon shows alone until the
    // layered one is wanted.
    frontRoot->SetActive(false);
    engine::Ref<engine::SceneObject> modelRoot = engine::SceneObject::Create("FrontModelRoot", main->transform());
    modelRoot->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, -0.01f));
    modelRoot->SetActive(false);

    // The effect sits on the icon's object but listens to the frame's view, so the view has to
    // exist by now. It gets the front and back pictures themselves, not the roots above them.
    engine::Ref<CommonAppIconEffect> effect = main->AddComponent<CommonAppIconEffect>();
    effect->appIcon = view;
    effect->Icon_Front = front->sceneObject();
    effect->Icon_Bg = back->sceneObject();

    engine::Ref<engine::TextMesh> label =
        Text("Label", root->transform(), engine::Vector3(0.0f, -block * 0.5f + 0.012f, -0.004f), block - 0.01f);
    label->sceneObject()->AddComponent<AppIconLabelLocalizationTarget>();

    engine::Ref<engine::SceneObject> mark = engine::SceneObject::Create("AppMark", root->transform());
    // The icon's centre is 0.012 up, so its upper right corner is at (0.06, 0.072). The mark's
    // centre comes to (0.054, 0.066), 0.006 inside that corner both ways. It hangs on the root, so
    // moving the icon's object does not carry it along.
    mark->transform()->SetLocalPosition(engine::Vector3(icon * 0.5f - 0.006f, icon * 0.5f + 0.006f, -0.012f));
    mark->transform()->SetLocalScale(engine::Vector3(0.04f, 0.04f, 1.0f));
    // No sprite is set here; the view receives it below as m_AppMark2DSprite.
    mark->AddComponent<engine::SpriteRenderer>();
    mark->SetActive(false);

    // The tip floats above the icon; a press on it counts as one on the frame.
    engine::Ref<engine::TextMesh> tip =
        Text("NotSupportTip", root->transform(), engine::Vector3(0.0f, block * 0.5f + 0.03f, -0.02f), 0.3f);
    tip->SetEnableWordWrapping(true);
    // As wide as the text box, 0.3, so the ends of a full line can be pressed too.
    tip->sceneObject()->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(0.3f, 0.05f, 0.005f));
    tip->sceneObject()->AddComponent<DeliverEventToParent>();
    tip->sceneObject()->SetActive(false);

    engine::Ref<engine::SceneObject> close = engine::SceneObject::Create("CloseBtn", root->transform());
    // Lands exactly on the icon's upper left corner, (-0.06, 0.072), and at -0.016 stands nearer
    // than the icon's layers and the mark.
    close->transform()->SetLocalPosition(engine::Vector3(-icon * 0.5f, icon * 0.5f + 0.012f, -0.016f));
    close->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(0.03f, 0.03f, 0.005f));
    engine::Ref<engine::SceneObject> cross = engine::SceneObject::Create("Cross", close->transform());
    // The scale is on a child so that it enlarges only the cross; on the button itself it would
    // shrink the 0.03 collider as well.
    cross->transform()->SetLocalScale(engine::Vector3(0.045f, 0.045f, 1.0f));
    cross->AddComponent<engine::SpriteRenderer>()->SetSprite(PictureTable::SpriteOf("close", kMarkPixels));
    engine::Ref<ARInteractiveItem> closeButton = close->AddComponent<ARInteractiveItem>();
    close->SetActive(false);

    engine::Ref<engine::SceneObject> anchor = engine::SceneObject::Create("PreviewAnchor", root->transform());
    anchor->transform()->SetLocalPosition(engine::Vector3(0.0f, block * 0.5f + 0.07f, -0.03f));

    // The view reaches its parts through these references, so a part added or replaced above has
    // to be wired here too. Roots are passed as transforms, pictures as renderers, and the parts
    // to be switched on and off as scene objects.
    view->m_CommonIconRoot = commonRoot->transform();
    view->m_FrontIconRoot = frontRoot->transform();
    view->m_FrontModelRoot = modelRoot->transform();
    view->m_CommonIconRenderer = common;
    view->m_FrontIconRenderer = front;
    view->m_BackgroundIconRenderer = back;
    view->m_CloseBtn = closeButton;
    view->m_AppLabel = label;
    view->m_NotSupportTip = tip->sceneObject();
    view->m_AppMarkGo = mark;
    view->m_AppMark2DSprite = PictureTable::SpriteOf("frame_phone_mark", kMarkPixels);
    // Every frame gets the same two materials, so recolouring one of them would show on all frames
    // at once.
    view->m_NormalMat = SharedColour(false);
    view->m_DarkMat = SharedColour(true);
    view->m_PreviewAnchor = anchor->transform();
    view->m_NeedShowPreview = true;
    return root;
}

// A 16:9 picture of the video, muted and looping; a press on it counts as one on the frame.
engine::Ref<engine::SceneObject> BuildVideoPreview() {
    constexpr float kWidth = 0.24f;
    // 0.24 * 9 / 16 = 0.135.
    constexpr float kHeight = kWidth * 9.0f / 16.0f;
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("app_icon_video_preview");
    root->transform()->SetLocalScale(engine::Vector3::one);
    engine::Ref<engine::SceneObject> screen = engine::SceneObject::Create("Screen", root->transform());
    screen->transform()->SetLocalScale(engine::Vector3(kWidth, kHeight, 1.0f));
    screen->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Primitives::GetMesh(engine::PrimitiveType::Quad));
    engine::Ref<engine::MeshRenderer> renderer = screen->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Primitives::DefaultMaterial());
    engine::Ref<engine::VideoPlayer> player = screen->AddComponent<engine::VideoPlayer>();
    // Nothing plays until the player is told to, so a preview that has just been created stays
    // still. The mute below covers audio track 0.
    player->SetPlayOnAwake(false);
    player->SetIsLooping(true);
    player->SetDirectAudioMute(0, true);
    // The size is in the screen's own scaled space: 1 by 1 becomes 0.24 by 0.135 and covers the
    // picture exactly, while the depth stays 0.01 because z is not scaled.
    screen->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(1.0f, 1.0f, 0.01f));
    screen->AddComponent<DeliverEventToParent>();
    engine::Ref<AppIconVideoPreview> preview = screen->AddComponent<AppIconVideoPreview>();
    preview->m_Player = player;
    preview->m_PlayerRenderer = renderer;
    return root;
}

}  // namespace

// Hands over the builder functions, not finished objects. The frame's path is asked of the factory
// and not spelled out, so both keep using the same name.
void AppIconFrameTemplates::Register() {
    engine::Templates::Register(FrameViewFactory::TypedPath(FrameType::WrapAppInfo), &BuildAppIconFrame);
    engine::Templates::Register(VIDEO_PREVIEW_PATH, &BuildVideoPreview);
}

}  // namespace dirudu
