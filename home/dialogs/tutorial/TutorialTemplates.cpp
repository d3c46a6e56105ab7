/*
 * Builds the tutorial's scene objects in code and registers each builder under a path in
 * engine::Templates, so a lesson can be made by name. TutorialTemplates::Register is the entry: it
 * registers the shared pieces once and the lessons once for each folder. A builder creates a root,
 * adds the view or guide component, makes the children through the small helpers here, stores them
 * in the component's members and returns the root. Roots that are built inactive are switched on
 * last, when those members are filled. Sizes on a world canvas are in millimetres and scene
 * positions in metres, with negative z toward the wearer.
 */
#include "home/dialogs/tutorial/TutorialTemplates.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/templates/Templates.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "home/dialogs/tutorial/FocusView.h"
#include "home/dialogs/tutorial/GroupPage_1_Mediator.h"
#include "home/dialogs/tutorial/GuideMask.h"
#include "home/dialogs/tutorial/GuidePages.h"
#include "home/dialogs/tutorial/SimulateNativeAppWidgetContent.h"
#include "home/dialogs/tutorial/TipsItem.h"
#include "home/dialogs/tutorial/TutoriaDotViewer.h"
#include "home/dialogs/tutorial/TutorialDotView.h"
#include "home/dialogs/tutorial/TutorialPhoneView.h"
#include "home/dialogs/tutorial/TutorialPrefabBase.h"
#include "home/dialogs/tutorial/TutorialView.h"
#include "home/dialogs/tutorial/guides/ClickOrTapToExplode.h"
#include "home/dialogs/tutorial/guides/ControllerGuides.h"
#include "home/dialogs/tutorial/guides/FieldOfViewGuides.h"
#include "home/dialogs/tutorial/guides/TouchPadGuides.h"
#include "home/dialogs/tutorial/guides/WindowGuides.h"
#include "home/icons/pages/PageScrolleView.h"
#include "home/icons/pages/PageTemplates.h"
#include "ui/localization/TextLocalizationTarget.h"
#include "ui/pictures/Illustrations.h"
#include "ui/pictures/Picture.h"
#include "ui/pictures/PictureTable.h"
#include "sdk/core/notices/NoticeViews.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/MoveablePhysicsObject.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"

namespace dirudu {
namespace {

// Returns the outer object's transform, not the canvas, so the caller can move the corner and the
// mark comes along as its child.
engine::Ref<engine::Transform> Corner(const char* name, const engine::Ref<engine::Transform>& parent) {
    // A corner mark 20 mm square; the frame's world scale sets its size.
    engine::Ref<engine::SceneObject> corner = engine::SceneObject::Create(name, parent);
    // The canvas and its fill are both 20 x 20, so the mark has no empty border.
    engine::Ref<engine::SceneObject> canvas = notices::WorldCanvas("Mark", corner->transform(), engine::Vector2(20, 20));
    notices::Panel("Fill", canvas->transform(), engine::Vector2(0, 0), engine::Vector2(20, 20),
                   engine::Color(1.0f, 0.85f, 0.3f, 1.0f));
    return corner->transform();
}

// A button of the panel: its rounded face with the picture in the middle, as tall as 70 % of it.
engine::Ref<engine::SceneObject> IconButton(const char* name, const engine::Ref<engine::Transform>& parent,
                                            const engine::Vector2& position, const engine::Vector2& size, const char* picture) {
    // The button gets an empty label because the picture takes its place. The size parameter is
    // the whole face in canvas units: a height of 34 gives a square icon of 23.8, a height of 36
    // one of 25.2, whatever the width.
    engine::Ref<engine::Button> button = notices::TextButton(name, parent, position, size, "");
    engine::Ref<engine::SceneObject> icon = engine::SceneObject::Create("Icon", button->transform());
    icon->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(size.y * 0.7f, size.y * 0.7f));
    engine::Ref<engine::Image> image = icon->AddComponent<engine::Image>();
    // The icon lies over the button's face. Were it a raycast target, it would be what the laser
    // hits in the middle of the button.
    image->SetRaycastTarget(false);
    Picture::Show(image, picture);
    return button->sceneObject();
}

// A lesson's app icon: a tile of the table the laser taps to open a window.
engine::Ref<engine::Button> AppIconButton(const char* name, const engine::Ref<engine::Transform>& parent,
                                          const engine::Vector2& position) {
    // The tile is 90 square and the picture 64, which leaves a margin of 13 on each side. Unlike
    // IconButton it returns the Button itself, since the guides keep that in their members.
    engine::Ref<engine::Button> button = notices::TextButton(name, parent, position, engine::Vector2(90, 90), "");
    engine::Ref<engine::SceneObject> icon = engine::SceneObject::Create("Picture", button->transform());
    icon->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(64, 64));
    engine::Ref<engine::Image> image = icon->AddComponent<engine::Image>();
    // As in IconButton, the picture must not take the hit meant for the button below it.
    image->SetRaycastTarget(false);
    Picture::Show(image, "frame_bundle");
    return button;
}

// A text of a guide in the language of the moment, by its key.
void Keyed(const engine::Ref<engine::Text>& text, const char* key) {
    // The labels passed in are created with an empty string, so the key given here is where their
    // wording comes from. The text's own object must exist already; the component is added to that
    // object and not to a child.
    text->sceneObject()->AddComponent<TextLocalizationTarget>()->languageKey = key;
}

// The panel: the step line, close at the top right, back, next and finish along the bottom.
void RegisterPanel(const std::string& path, bool withBack) {
    // The path and the flag are captured by value. The callers pass literals, so the std::string
    // behind the reference is a temporary that is gone once RegisterPanel returns, and a builder
    // holding a reference to it would dangle.
    engine::Templates::Register(path, [path, withBack] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(path);
        engine::Ref<TutorialView> view = root->AddComponent<TutorialView>();
        // Just below the tips, clear of the status bar further down the wearer's view, 2.5 m ahead.
        engine::Ref<engine::SceneObject> canvas = notices::WorldCanvas("Canvas", root->transform(), engine::Vector2(420, 90));
        // Moves the canvas and leaves the root at its own origin, so whoever places the root does
        // not overwrite this offset.
        canvas->transform()->SetLocalPosition(engine::Vector3(0, -0.17f, 0));
        // The laser reaches the buttons.
        canvas->AddComponent<engine::GraphicRaycaster>();
        // The world canvas needs both components: the raycaster finds the control under a point,
        // and this one offers the canvas to the laser's pointer. The tips and the dots have no
        // buttons and go without them.
        canvas->AddComponent<CanvasRaycastTarget>();
        notices::Panel("Background", canvas->transform(), engine::Vector2(0, 0), engine::Vector2(420, 90),
                       engine::Color(0.08f, 0.1f, 0.14f, 0.92f));
        // The upper row is centred at y 22 and the lower at -20. The step text reaches from x -200
        // to 80 and the close button from 138 to 202, so neither meets the other and both stay
        // within the canvas half width of 210.
        view->tips = notices::Label("Step", canvas->transform(), engine::Vector2(-60, 22), engine::Vector2(280, 30), 18, "");
        view->m_CloseButton = IconButton("CloseButton", canvas->transform(), engine::Vector2(170, 22), engine::Vector2(64, 34), "close");
        // Without the back button m_StepUpButton stays an empty Ref, so code that shows or hides
        // it has to allow for that before passing false here.
        if (withBack)
            view->m_StepUpButton = IconButton("StepUpButton", canvas->transform(), engine::Vector2(-110, -20),
                                              engine::Vector2(150, 36), "back");
        // Next and finish share one place and size, (110, -20) and 150 x 36, so the view has to
        // show one of them at a time. Neither is hidden here. Moving one means moving the other,
        // or the button would jump at the last step.
        view->m_StepDownButton = IconButton("StepDownButton", canvas->transform(), engine::Vector2(110, -20),
                                            engine::Vector2(150, 36), "forward");
        view->m_StepFinishBtn = IconButton("StepFinishButton", canvas->transform(), engine::Vector2(110, -20),
                                           engine::Vector2(150, 36), "tutorial_finish");
        return root;
    });
}

// A tip: a panel with a title (except "TipsItem") and a text, above the panel's row.
void RegisterTip(const std::string& path, bool withTitle) {
    // One builder serves both kinds of tip; the flag is copied into it because it is read when the
    // tip is built.
    engine::Templates::Register(path, [path, withTitle] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(path);
        // The offset is on the root itself here, unlike the panel, whose canvas carries it.
        // Setting the root's local position later replaces these 0.45 m.
        root->transform()->SetLocalPosition(engine::Vector3(0, 0.45f, 0));
        engine::Ref<TipsItem> item = root->AddComponent<TipsItem>();
        engine::Ref<engine::SceneObject> canvas = notices::WorldCanvas("Canvas", root->transform(), engine::Vector2(360, 110));
        notices::Panel("Background", canvas->transform(), engine::Vector2(0, 0), engine::Vector2(360, 110),
                       engine::Color(0.12f, 0.16f, 0.24f, 0.95f));
        // Without a title, item->m_Title stays an empty Ref.
        if (withTitle) item->m_Title = notices::Label("Title", canvas->transform(), engine::Vector2(0, 32), engine::Vector2(340, 30), 20, "");
        // With a title the text is 60 high and centred at -14, so it spans -44 to 16 and ends just
        // under the title, which starts at 17. Without one it is 90 high at the centre, from -45
        // to 45 on a canvas that reaches 55 either way.
        item->m_Content = notices::Label("Content", canvas->transform(), engine::Vector2(0, withTitle ? -14 : 0),
                                         engine::Vector2(340, withTitle ? 60 : 90), 16, "");
        return root;
    });
}

// A highlight on the drawn phone: the glow drawing, centred on a place of the phone's drawing given
// as fractions of its width and height, on the phone's canvas of 80 x 160.
engine::Ref<engine::SceneObject> Highlight(const char* name, const engine::Ref<engine::Transform>& canvas, float size,
                                           const float* at) {
    // The mark is returned active; a caller that wants it hidden at first has to do that itself,
    // as RegisterPhone does.
    engine::Ref<engine::SceneObject> mark = engine::SceneObject::Create(name, canvas);
    engine::Ref<engine::RectTransform> rect = mark->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(engine::Vector2(size, size));
    // The fractions count from the drawing's top left corner, while the anchored position counts
    // from the canvas centre with y upward, hence the reversed y term. For example (0.5, 0.75)
    // gives x 0 and y (0.5 - 0.75) * 160 = -40, a quarter of the height below the middle. The
    // pointer must lead to two floats, and 80 and 160 must stay the size of the canvas it is used
    // on.
    rect->SetAnchoredPosition(engine::Vector2((at[0] - 0.5f) * 80.0f, (0.5f - at[1]) * 160.0f));
    engine::Ref<engine::Image> image = mark->AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
    Picture::Show(image, "tutorial_highlight");
    return mark;
}

// The drawn phone of an edition, as the texture of the phone's body.
engine::Ref<engine::Texture> PhoneScreen(const char* picture) {
    // The drawing can be missing. The result is then an empty Ref, which the callers store
    // unchanged in the texture members, so users of those members must expect it.
    const engine::Ref<engine::Sprite> drawing = PictureTable::DrawingOf(picture, 256);
    // Both arms name Ref<Texture> because the conditional needs one common type, whatever kind of
    // texture the sprite hands out.
    return drawing ? engine::Ref<engine::Texture>(drawing->texture()) : engine::Ref<engine::Texture>();
}

// A plain coloured rectangle at the centre of its parent. It returns the object instead of the
// image, because callers move it, hide it or hang further marks on it. The parent may be null: the
// dot template is built that way, with the mark itself as root.
engine::Ref<engine::SceneObject> Mark(const char* name, const engine::Ref<engine::Transform>& parent, const engine::Vector2& size,
                                      const engine::Color& colour) {
    return notices::Panel(name, parent, engine::Vector2(0, 0), size, colour)->sceneObject();
}

// A guide's root, inactive until its parts are in place so that none wakes half made.
engine::Ref<engine::SceneObject> GuideRoot(const char* name) {
    // The caller owes the matching SetActive(true) at the end of its builder, after the last
    // member is set. Components added in between sit on an inactive object, so they are not
    // enabled until then. The parameter receiver is already on the root, so builders starting from
    // here do not add it again.
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(name);
    root->AddComponent<TutorialPrefabBase>();
    root->SetActive(false);
    return root;
}

// Registers two templates that belong together: a single dot, and the row that makes its dots from
// the first template's path.
void RegisterDots() {
    engine::Templates::Register(TutorialDotView::DotTemplatePath, [] {
        const engine::Vector2 size(14, 14);
        engine::Ref<engine::SceneObject> dot = Mark("Dot", nullptr, size, engine::Color(0.5f, 0.5f, 0.55f, 1));
        engine::Ref<IndexDotView> view = dot->AddComponent<IndexDotView>();
        // The dot's own object is the grey base and also the parent of the two coloured marks.
        // Deactivating m_IndexDotObj therefore hides the whole dot and not just its grey state.
        view->m_IndexDotObj = dot;
        // Both marks have the base's size and cover it completely, so a state is shown by
        // switching a mark on. The white one is created last and lies over the blue one if both
        // are active.
        view->m_IndexDotSelectedObj = Mark("Done", dot->transform(), size, engine::Color(0.3f, 0.6f, 1.0f, 1));
        view->m_IndexDotSelectingObj = Mark("Current", dot->transform(), size, engine::Color(1, 1, 1, 1));
        // With both marks off, a new dot shows as grey until its view is told otherwise.
        view->m_IndexDotSelectedObj->SetActive(false);
        view->m_IndexDotSelectingObj->SetActive(false);
        return dot;
    });
    // The dots themselves are not made here: the canvas is an empty row with a layout group, and
    // the view receives it as the parent for its dots.
    engine::Templates::Register(TutoriaDotViewer::TemplatePath, [] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(TutoriaDotViewer::TemplatePath);
        engine::Ref<TutorialDotView> view = root->AddComponent<TutorialDotView>();
        engine::Ref<engine::SceneObject> canvas = notices::WorldCanvas("Canvas", root->transform(), engine::Vector2(200, 20));
        // The panel's canvas is at -0.17 and 90 mm high, this one at -0.27 and 20 mm high. With
        // both roots at the same place that leaves 45 mm between them.
        canvas->transform()->SetLocalPosition(engine::Vector3(0, -0.27f, 0));
        engine::Ref<engine::HorizontalLayoutGroup> row = canvas->AddComponent<engine::HorizontalLayoutGroup>();
        // Dots 14 wide with gaps of 10 take 24 * n - 10: five need 110 and eight need 182 of the
        // canvas's 200. A ninth would run over the edge.
        row->SetSpacing(10);
        // Without expansion and size control the dots keep their own 14 x 14 and stay together in
        // the middle. Otherwise the group would spread or stretch them over the row.
        row->SetChildForceExpandWidth(false);
        row->SetChildControlWidth(false);
        row->SetChildControlHeight(false);
        row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
        view->m_DotRoot = canvas->transform();
        // Gives the template's path, not an object, so the dot template has to be registered by
        // the time the row makes its dots.
        view->m_DotItemObj = TutorialDotView::DotTemplatePath;
        return root;
    });
}

// The phone: a thin slab with the edition's picture, two beams, three highlights, the adjust text
// and the move hint, and an animator whose "IsWave" swings the laser.
void RegisterPhone() {
    // The captureless builder reads nothing from outside but constants, so every phone made from
    // it has its own objects, materials set up here and animator controller.
    engine::Templates::Register(TutorialPhoneView::TemplatePath, [] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(TutorialPhoneView::TemplatePath);
        // Places the phone 0.8 m to the left of where the template is put.
        root->transform()->SetLocalPosition(engine::Vector3(-0.8f, 0, 0));
        engine::Ref<TutorialPhoneView> view = root->AddComponent<TutorialPhoneView>();
        // The body, the highlights and the adjust text hang on this object, the beams on the root.
        // Moving or turning it shifts the phone and leaves the beams where they are.
        engine::Ref<engine::SceneObject> offset = engine::SceneObject::Create("Offset", root->transform());
        view->m_OffsetObj = offset;
        engine::Ref<engine::SceneObject> body = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube);
        // Passing false keeps the local values, so the primitive takes its place relative to the
        // new parent and not to the world.
        body->transform()->SetParent(offset->transform(), false);
        body->SetName("Phone");
        // The slab is 80 x 160 x 10 mm. The scale is on the body alone, which is why the canvas
        // and the text are its siblings: as children they would be squashed with it.
        body->transform()->SetLocalScale(engine::Vector3(0.08f, 0.16f, 0.01f));
        view->m_PhoneMesh = body->GetComponent<engine::MeshRenderer>();
        // The three pictures are stored for the view to choose from; none is put on the mesh here.
        view->mPublicTexture = PhoneScreen("tutorial_phone");
        view->mVAXOTexture = PhoneScreen("tutorial_phone_vaxo");
        view->mVDTexture = PhoneScreen("tutorial_phone_vd");
        // Makes a hidden beam under the root. The beams are not stored in the view's members here,
        // so the names given below are what tells them apart under the root and should not be
        // changed lightly.
        const auto beam = [&](const char* name, const engine::Color& colour) {
            engine::Ref<engine::SceneObject> line = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube);
            line->transform()->SetParent(root->transform(), false);
            line->SetName(name);
            // A beam 0.5 long centred at 0.33 reaches from 0.08 to 0.58. The slab is 0.16 high, so
            // its upper edge is at 0.08 and the beam starts exactly there. Changing the length or
            // the phone's height means changing this centre too.
            line->transform()->SetLocalPosition(engine::Vector3(0, 0.33f, 0));
            line->transform()->SetLocalScale(engine::Vector3(0.005f, 0.5f, 0.005f));
            line->GetComponent<engine::MeshRenderer>()->material()->SetColor(colour);
            line->SetActive(false);
        };
        beam("Laser", engine::Color(0.3f, 0.7f, 1.0f, 1));
        beam("RestLaser", engine::Color(1.0f, 0.8f, 0.3f, 1));
        // The canvas has the size of the slab's face in millimetres, which is what lets Highlight
        // turn fractions of the drawing into places on the phone.
        engine::Ref<engine::SceneObject> canvas = notices::WorldCanvas("Canvas", offset->transform(), engine::Vector2(80, 160));
        // The slab's front is at -0.005, half its thickness. One millimetre more keeps the marks
        // in front of it; on the same plane or behind it the slab would cover them.
        canvas->transform()->SetLocalPosition(engine::Vector3(0, 0, -0.006f));
        view->m_HomeObj = Highlight("Home", canvas->transform(), 30, Illustrations::HOME_BUTTON);
        view->m_HomePadObj = Highlight("TouchPad", canvas->transform(), 64, Illustrations::TOUCH_AREA);
        // The home button has two marks at the same place, 30 wide for the click and 40 wide for
        // the long click.
        view->m_HomeLongClickObj = Highlight("HomeLongClick", canvas->transform(), 40, Illustrations::HOME_BUTTON);
        view->m_MoveTipObj = Mark("MoveTip", canvas->transform(), engine::Vector2(60, 10), engine::Color(0.3f, 0.7f, 1.0f, 1));
        // This position is in canvas units. The canvas ends at 80, so the hint, 10 high, floats
        // from 90 to 100 above the phone's upper edge.
        view->m_MoveTipObj->transform()->SetLocalPosition(engine::Vector3(0, 95, 0));
        // Nothing is highlighted in a new phone; the view switches on what the state calls for. A
        // further mark added to the canvas has to join this list, as Highlight and Mark return
        // active objects.
        for (const auto& mark : {view->m_HomeObj, view->m_HomePadObj, view->m_HomeLongClickObj, view->m_MoveTipObj}) mark->SetActive(false);
        engine::Ref<engine::SceneObject> text = engine::SceneObject::Create("AdjustText", offset->transform());
        // 0.12 below the centre is 40 mm under the slab's lower edge at -0.08.
        text->transform()->SetLocalPosition(engine::Vector3(0, -0.12f, 0));
        view->m_TextMesh = text->AddComponent<engine::TextMesh>();
        text->SetActive(false);
        // Each phone gets its own controller, complete with layer, state and parameter before the
        // animator receives it. No transition or motion is added here: it offers the resting state
        // and the flag. The parameter is addressed by name, so "IsWave" has to be spelled the same
        // wherever it is set.
        engine::Ref<engine::AnimatorController> controller = engine::Object::New<engine::AnimatorController>();
        controller->AddState(controller->AddLayer("Base Layer"), "Idle");
        controller->AddParameter("IsWave", engine::AnimatorControllerParameterType::Bool);
        view->m_Animator = root->AddComponent<engine::Animator>();
        view->m_Animator->SetRuntimeAnimatorController(controller);
        return root;
    });
}

// The phone model of the controller guides: a slab with the edition's screen pictures.
struct PhoneModel {
    // The renderer whose picture the guide sets. It belongs to the slab that Phone has already
    // hung under the guide's root.
    engine::Ref<engine::MeshRenderer> mesh;
    // Phone fills this struct by position, so the order of these three matters. They share one
    // type, and a swap here or there would compile and show the wrong edition's picture.
    engine::Ref<engine::Texture> vd, vaxo, publicPicture;
};


// Makes the same 80 x 160 x 10 mm slab as the phone view, under the given parent. The pictures
// come back beside the mesh and are not applied, since the choice is left to the guide.
PhoneModel Phone(const engine::Ref<engine::Transform>& parent) {
    engine::Ref<engine::SceneObject> body = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube);
    body->transform()->SetParent(parent, false);
    body->SetName("Phone");
    body->transform()->SetLocalScale(engine::Vector3(0.08f, 0.16f, 0.01f));
    // The order is that of the struct's fields: mesh, vd, vaxo, publicPicture.
    return {body->GetComponent<engine::MeshRenderer>(), PhoneScreen("tutorial_phone_vd"), PhoneScreen("tutorial_phone_vaxo"),
            PhoneScreen("tutorial_phone")};
}

// A template, so a guide needs no common base: any class with these four members will do. Textures
// that could not be drawn are passed on as empty Refs.
template <class Guide>
void TakePictures(const engine::Ref<Guide>& guide, const PhoneModel& phone) {
    guide->m_PhoneMesh = phone.mesh;
    guide->mVDTexture = phone.vd;
    guide->mVAXOTexture = phone.vaxo;
    guide->mPublicTexture = phone.publicPicture;
}

// Has the size and place of the phone view's beams, from the slab's upper edge at 0.08 up to 0.58,
// but comes back active and is returned so that the guide can keep it.
engine::Ref<engine::SceneObject> Beam(const char* name, const engine::Ref<engine::Transform>& parent, const engine::Color& colour) {
    engine::Ref<engine::SceneObject> line = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube);
    line->transform()->SetParent(parent, false);
    line->SetName(name);
    line->transform()->SetLocalPosition(engine::Vector3(0, 0.33f, 0));
    line->transform()->SetLocalScale(engine::Vector3(0.005f, 0.5f, 0.005f));
    line->GetComponent<engine::MeshRenderer>()->material()->SetColor(colour);
    return line;
}

// The controller guides on the phone model, in each edition's folder.
void RegisterControllerGuides(const std::string& folder) {
    // The folder is joined as it is, so it has to end with a slash: "Prefabs/VD/" gives
    // "Prefabs/VD/ControllerGuide". The root's own name leaves the folder out.
    engine::Templates::Register(folder + "ControllerGuide", [] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("ControllerGuide");
        // Filled before it is enabled.
        root->SetActive(false);
        engine::Ref<ControllerGuide> guide = root->AddComponent<ControllerGuide>();
        // The phone is built under the inactive root, and the guide has its mesh and pictures
        // before it can be enabled.
        TakePictures(guide, Phone(root->transform()));
        engine::Ref<engine::SceneObject> canvas = notices::WorldCanvas("Canvas", root->transform(), engine::Vector2(80, 160));
        // One millimetre in front of the slab's face, as in the phone view, so that the highlight
        // is not hidden by the slab.
        canvas->transform()->SetLocalPosition(engine::Vector3(0, 0, -0.006f));
        guide->m_TopHilightMesh = Mark("TopHighlight", canvas->transform(), engine::Vector2(70, 12), engine::Color(1, 0.85f, 0.3f, 1));
        // Centred at 70 and 12 high, the mark covers 64 to 76, just inside the canvas's upper edge
        // at 80.
        guide->m_TopHilightMesh->transform()->SetLocalPosition(engine::Vector3(0, 70, 0));
        guide->m_TopHilightMesh->SetActive(false);
        engine::Ref<engine::AnimatorController> controller = engine::Object::New<engine::AnimatorController>();
        // The layer index returned here is needed to put all four states on the same layer.
        const int layer = controller->AddLayer("Base Layer");
        // States are found by name, so whatever plays one has to use exactly this spelling,
        // "touchpad_hightlight" included. Correcting a name here alone would break the lookup.
        for (const char* state : {"Idle", "touchpad_hightlight", "quickaccess_highlight", "home_highlight"})
            controller->AddState(layer, state);
        guide->m_Animator = root->AddComponent<engine::Animator>();
        guide->m_Animator->SetRuntimeAnimatorController(controller);
        // Last, after the animator has its controller and the guide its members.
        root->SetActive(true);
        return root;
    });
    engine::Templates::Register(folder + "ControllerTouchPadGuide", [] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("ControllerTouchPadGuide");
        // Filled before it is enabled.
        root->SetActive(false);
        root->AddComponent<TutorialPrefabBase>();
        // C++ leaves open which argument is evaluated first, but either order works: one adds a
        // component, the other a child, and TakePictures starts when both exist.
        TakePictures(root->AddComponent<ControllerTouchPadGuide>(), Phone(root->transform()));
        root->SetActive(true);
        return root;
    });
    engine::Templates::Register(folder + "ControllerResetGuide", [] {
        engine::Ref<engine::SceneObject> root = GuideRoot("ControllerResetGuide");
        engine::Ref<ControllerResetGuide> guide = root->AddComponent<ControllerResetGuide>();
        TakePictures(guide, Phone(root->transform()));
        // Both beams and the long click mark are handed over active; which of them shows at a
        // given moment is up to the guide.
        guide->m_LaserObj = Beam("Laser", root->transform(), engine::Color(0.3f, 0.7f, 1.0f, 1));
        guide->m_RestLaserObj = Beam("RestLaser", root->transform(), engine::Color(1.0f, 0.8f, 0.3f, 1));
        engine::Ref<engine::SceneObject> canvas = notices::WorldCanvas("Canvas", root->transform(), engine::Vector2(80, 160));
        // The highlight is placed by fractions of the drawing, so this canvas must match the
        // slab's face in size and lie just before it.
        canvas->transform()->SetLocalPosition(engine::Vector3(0, 0, -0.006f));
        guide->m_HomeLongClickObj = Highlight("HomeLongClick", canvas->transform(), 40, Illustrations::HOME_BUTTON);
        root->SetActive(true);
        return root;
    });
    engine::Templates::Register(folder + "LaserShakeGuide", [] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("LaserShakeGuide");
        // Filled before it is enabled.
        root->SetActive(false);
        root->AddComponent<TutorialPrefabBase>();
        engine::Ref<LaserShakeGuide> guide = root->AddComponent<LaserShakeGuide>();
        // The sparks round the controller: the drawing, one unit wide at the effect's scale 1.
        engine::Ref<engine::SceneObject> glow = engine::SceneObject::Create("Controller", root->transform());
        // At scale zero the effect is invisible until its scale is raised.
        glow->transform()->SetLocalScale(engine::Vector3::zero);
        // If the drawing is missing, the glow stays an empty object. It is still given to the
        // guide below, so m_Controller is set either way.
        if (const engine::Ref<engine::Sprite> sparks = PictureTable::DrawingOf("laser_shake_sparks", 256)) {
            engine::Ref<engine::SceneObject> picture = engine::SceneObject::Create("Sparks", glow->transform());
            // A sprite is width / pixelsPerUnit units wide, and this factor is the inverse. A
            // drawing 256 pixels wide at 100 a unit measures 2.56 units, and times 100 / 256 it
            // measures 1. Height is scaled alike, so the proportions hold. The factor is on the
            // child, leaving the parent's scale free for the effect.
            picture->transform()->SetLocalScale(engine::Vector3::one * (sparks->pixelsPerUnit() / sparks->rect().width));
            picture->AddComponent<engine::SpriteRenderer>()->SetSprite(sparks);
        }
        guide->m_Controller = glow;
        root->SetActive(true);
        return root;
    });
    engine::Templates::Register(folder + "ClickHomeOperateGuide", [] {
        engine::Ref<engine::SceneObject> root = GuideRoot("ClickHomeOperateGuide");
        engine::Ref<ClickHomeOperateGuide> guide = root->AddComponent<ClickHomeOperateGuide>();
        engine::Ref<engine::SceneObject> canvas = notices::WorldCanvas("Canvas", root->transform(), engine::Vector2(200, 120));
        // The frame fills the canvas and is mostly transparent. The icon is created after it and
        // therefore lies on top.
        guide->m_FrameObj = Mark("Frame", canvas->transform(), engine::Vector2(200, 120), engine::Color(1, 0.85f, 0.3f, 0.35f));
        engine::Ref<engine::Image> home =
            notices::Panel("HomeIcon", canvas->transform(), engine::Vector2(0, 0), engine::Vector2(60, 60), engine::Color::white);
        home->SetRaycastTarget(false);
        Picture::Show(home, "tutorial_home");
        // The guide keeps the icon's object, not its image, so it can be moved or hidden as a
        // whole.
        guide->m_HomeIconObj = home->sceneObject();
        root->SetActive(true);
        return root;
    });
}

// A window of the window lessons: a coloured card the laser can pick up and carry.
engine::Ref<ARInteractiveItem> LessonWindow(const char* name, const engine::Ref<engine::Transform>& parent,
                                            const engine::Vector3& at, engine::Ref<engine::SpriteRenderer>& sprite) {
    // Returns the interactive item and hands the card's renderer out through the last parameter,
    // which is overwritten. Callers pass a guide's member when the guide is to colour the card, or
    // a local when the colour is set once in the builder.
    engine::Ref<engine::SceneObject> window = engine::SceneObject::Create(name, parent);
    window->transform()->SetLocalPosition(at);
    // The collider is what the laser meets: 0.48 x 0.3 m, the same as the visible card. The two
    // have to be changed together, or the window would react beside its picture.
    window->AddComponent<engine::BoxCollider>()->SetSize(engine::Vector3(0.48f, 0.3f, 0.01f));
    engine::Ref<ARInteractiveItem> item = window->AddComponent<ARInteractiveItem>();
    // HeldWindow and several builders fetch this component from the item's object afterwards, so
    // it has to stay on the same object as the item.
    window->AddComponent<MoveablePhysicsObject>();
    // The card's sprite is 4 × 8 pixels at 100 a unit, stretched to the window.
    engine::Ref<engine::SceneObject> card = engine::SceneObject::Create("Card", window->transform());
    // At 100 pixels a unit the sprite is 0.04 x 0.08, so the factors are 12 and 3.75 and the card
    // comes out at 0.48 x 0.3. Scaling the card and not the window keeps hints and canvases under
    // the window undistorted.
    card->transform()->SetLocalScale(engine::Vector3(0.48f / 0.04f, 0.3f / 0.08f, 1));
    sprite = card->AddComponent<engine::SpriteRenderer>();
    engine::Ref<engine::Texture2D> white = engine::Object::New<engine::Texture2D>(4, 8);
    // One colour for each of the 4 x 8 pixels, 32 in all. They are white because the renderer's
    // colour multiplies them, so a tint shows unchanged.
    white->SetPixels(std::vector<engine::Color>(32, engine::Color(1, 1, 1, 1)));
    // Pixels that are set reach the drawn texture with this call.
    white->Apply();
    sprite->SetSprite(engine::Sprite::Create(white, engine::Rect(0, 0, 4, 8)));
    return item;
}

// The lesson of a second window: the first window, the home panel with one icon, the second
// window that the icon opens, and its move hint.
void RegisterOpenOtherWindowGuide(const std::string& folder) {
    engine::Templates::Register(folder + "OpenOtherWindowGuide", [] {
        engine::Ref<engine::SceneObject> root = GuideRoot("OpenOtherWindowGuide");
        engine::Ref<OpenOtherWindowGuide> guide = root->AddComponent<OpenOtherWindowGuide>();
        // At x -0.35 and 0.35 with a width of 0.48 the windows leave 0.22 m free between them,
        // from -0.11 to 0.11.
        guide->m_ObjInter = LessonWindow("Window", root->transform(), engine::Vector3(-0.35f, 0, 0), guide->m_SpriteRender);
        guide->m_NewObjInter = LessonWindow("NewWindow", root->transform(), engine::Vector3(0.35f, 0, 0), guide->m_SpriteRenderNew);
        // The same object as the item above, kept a second time so the guide can show or hide the
        // window as a whole.
        guide->m_NewWindowObj = guide->m_NewObjInter->sceneObject();
        engine::Ref<engine::SceneObject> panel = notices::WorldCanvas("IconGroupPanel", root->transform(), engine::Vector2(300, 160));
        // The panel is 0.3 m wide and so overlaps the inner edge of each window by 4 cm. Being 0.1
        // m nearer, it is drawn and hit before them.
        panel->transform()->SetLocalPosition(engine::Vector3(0, -0.05f, -0.1f));
        panel->AddComponent<engine::GraphicRaycaster>();
        panel->AddComponent<CanvasRaycastTarget>();
        notices::Panel("Background", panel->transform(), engine::Vector2(0, 0), engine::Vector2(300, 160), engine::Color(0.1f, 0.12f, 0.16f, 0.95f));
        guide->m_IconBtn = AppIconButton("Icon", panel->transform(), engine::Vector2(0, 0));
        guide->m_IconGroupPanel = panel;
        // Hung under the new window, so the hint is carried along with it and disappears with it.
        engine::Ref<engine::SceneObject> hint = notices::WorldCanvas("MoveTip", guide->m_NewWindowObj->transform(), engine::Vector2(200, 30));
        Keyed(notices::Label("Text", hint->transform(), engine::Vector2(0, 0), engine::Vector2(200, 30), 14, ""), "tutorial_hint_place_it");
        guide->m_MoveTipObj = hint;
        root->SetActive(true);
        return root;
    });
}

// The adjust lesson: the window to hold, with its attention effect, move hint and growing
// background, and the far and the last target frames.
void RegisterAdjustOperateGuide(const std::string& folder) {
    engine::Templates::Register(folder + "AdjustOperateGuide", [] {
        engine::Ref<engine::SceneObject> root = GuideRoot("AdjustOperateGuide");
        engine::Ref<engine::SpriteRenderer> sprite;
        engine::Ref<ARInteractiveItem> item = LessonWindow("Window", root->transform(), engine::Vector3(0, 0, 0), sprite);
        // The card is white, so this colour is the one seen. The builder sets it because the
        // renderer is not passed on to the guide.
        sprite->SetColor(engine::Color(235 / 255.0f, 183 / 255.0f, 255 / 255.0f, 1));
        // The far frame is larger than the window and the last one smaller: the wearer scales it.
        item->GetComponent<MoveablePhysicsObject>()->enableScale = true;
        // The guide sits on the window itself, unlike the other window lesson, where it sits on
        // the root. The root is still inactive, so the guide is not enabled before its members are
        // set.
        engine::Ref<AdjustOperateGuide> guide = item->sceneObject()->AddComponent<AdjustOperateGuide>();
        guide->m_ARInter = item;
        engine::Ref<engine::SceneObject> canvas = notices::WorldCanvas("Canvas", item->transform(), engine::Vector2(480, 320));
        // Two millimetres behind the card, so background and effect do not cover it.
        canvas->transform()->SetLocalPosition(engine::Vector3(0, 0, 0.002f));
        engine::Ref<engine::Image> background =
            notices::Panel("Background", canvas->transform(), engine::Vector2(0, 0), engine::Vector2(480, 0), engine::Color(0.1f, 0.1f, 0.14f, 0.6f));
        guide->m_BgRectTrans = background->rectTransform();
        // At 500 x 340 the effect looks out from behind the 480 x 300 card by 10 at the sides and
        // 20 above and below.
        guide->m_EffectObj = Mark("Effect", canvas->transform(), engine::Vector2(500, 340), engine::Color(1, 0.85f, 0.3f, 0.3f));
        engine::Ref<engine::Text> moveTip =
            notices::Label("MoveTip", canvas->transform(), engine::Vector2(0, -180), engine::Vector2(400, 30), 14, "");
        Keyed(moveTip, "tutorial_hint_move_into_frame");
        guide->m_MoveTipObj = moveTip->sceneObject();
        // Makes a target under the root and not under the window, so it stays in place while the
        // window is carried to it. The scale changes width and height and leaves the depth alone:
        // 1.4 gives a frame of 0.672 x 0.42 m, 0.7 one of 0.336 x 0.21 m.
        const auto frame = [&](const char* name, const engine::Vector3& at, float scale) {
            engine::Ref<engine::SceneObject> target = engine::SceneObject::Create(name, root->transform());
            target->transform()->SetLocalPosition(at);
            target->transform()->SetLocalScale(engine::Vector3(scale, scale, 1));
            engine::Ref<engine::BoxCollider> box = target->AddComponent<engine::BoxCollider>();
            // The box has the window's outline but is 0.05 deep against the window's 0.01, so a
            // hit does not depend on matching the depth to the millimetre.
            box->SetSize(engine::Vector3(0.48f, 0.3f, 0.05f));
            // A trigger reports the overlap without pushing the window away, which a solid
            // collider would do as it enters.
            box->SetIsTrigger(true);
            engine::Ref<engine::SceneObject> marks = notices::WorldCanvas("Canvas", target->transform(), engine::Vector2(480, 300));
            Mark("Frame", marks->transform(), engine::Vector2(480, 300), engine::Color(0.3f, 0.7f, 1.0f, 0.35f));
            return target;
        };
        // The far frame lies 0.8 m behind the window's starting place, the last one 0.3 m nearer
        // to the wearer than that place.
        guide->m_FarFrameObj = frame("FarFrame", engine::Vector3(0.4f, 0.1f, 0.8f), 1.4f);
        guide->m_LastFrameObj = frame("LastFrame", engine::Vector3(-0.3f, 0, -0.3f), 0.7f);
        root->SetActive(true);
        return root;
    });
}

// The touch-pad lessons' pieces: a panel of icons the laser reaches, a frame with its arrows, the
// labels of the four swipe directions.
engine::Ref<engine::SceneObject> IconPanel(const engine::Ref<engine::Transform>& parent) {
    // The panel stays at its parent's origin. Callers hang the icons under the returned canvas, so
    // their positions are in millimetres from its centre.
    engine::Ref<engine::SceneObject> panel = notices::WorldCanvas("IconGroupPanel", parent, engine::Vector2(300, 160));
    panel->AddComponent<engine::GraphicRaycaster>();
    panel->AddComponent<CanvasRaycastTarget>();
    notices::Panel("Background", panel->transform(), engine::Vector2(0, 0), engine::Vector2(300, 160), engine::Color(0.1f, 0.12f, 0.16f, 0.95f));
    return panel;
}

// An icon of the panel: its picture, a mask that leans toward the laser, and the button.
struct LessonIcon {
    // Button and picture are siblings under the panel. The picture can therefore move while the
    // button, which takes the laser, stays still.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::SceneObject> picture;
    engine::Ref<IconMove> move;
};

// Builds picture, mask and button at one x. The picture is created first, so the button lies over
// it and gets the hit.
LessonIcon Icon(const char* name, const engine::Ref<engine::Transform>& panel, float x, const engine::Color& colour) {
    LessonIcon icon;
    // The temporary string lives until the end of this statement, so its c_str() is valid for the
    // whole call.
    icon.picture = Mark((std::string(name) + "Picture").c_str(), panel, engine::Vector2(90, 90), colour);
    icon.picture->transform()->SetLocalPosition(engine::Vector3(x, 0, 0));
    // A child of the picture, so it goes along when the picture moves. It is 96 wide against 90
    // and shows 3 on each side.
    engine::Ref<engine::SceneObject> mask = Mark("Mask", icon.picture->transform(), engine::Vector2(96, 96), engine::Color(1, 1, 1, 0.15f));
    icon.button = AppIconButton(name, panel, engine::Vector2(x, 0));
    engine::Ref<engine::SceneObject> object = icon.button->sceneObject();
    // Switched off while IconMove gets its three references, so that it cannot wake without them
    // even under an active panel.
    object->SetActive(false);
    icon.move = object->AddComponent<IconMove>();
    icon.move->m_Interactive = object->AddComponent<ARInteractiveItem>();
    icon.move->m_IconObj = icon.picture->transform();
    icon.move->m_MaskTrans = mask->transform();
    // This sets the icon's own state. Under a root that is still inactive, it wakes when the root
    // is switched on.
    object->SetActive(true);
    return icon;
}

// A pale frame of 520 x 340, 20 larger than a lesson window on each side, with a large and a small
// arrow for each direction. It is built inactive so that FrameMove is enabled with all eight
// arrows set.
engine::Ref<FrameMove> LessonFrame(const engine::Ref<engine::Transform>& parent) {
    engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("FrameMove", parent);
    root->SetActive(false);
    engine::Ref<FrameMove> frame = root->AddComponent<FrameMove>();
    engine::Ref<engine::SceneObject> canvas = notices::WorldCanvas("Canvas", root->transform(), engine::Vector2(520, 340));
    Mark("Frame", canvas->transform(), engine::Vector2(520, 340), engine::Color(0.3f, 0.7f, 1.0f, 0.2f));
    // Arrows start hidden. The sizes and places are in the canvas's millimetres.
    const auto arrow = [&](const char* name, float x, float y, float size) {
        engine::Ref<engine::SceneObject> mark = Mark(name, canvas->transform(), engine::Vector2(size, size), engine::Color(1, 0.85f, 0.3f, 1));
        mark->transform()->SetLocalPosition(engine::Vector3(x, y, 0));
        mark->SetActive(false);
        return mark;
    };
    // The large arrows stand just outside the frame: at 280 and 30 wide they begin at 265, and the
    // frame ends at 260. The upper and lower ones begin at 175, past the edge at 170.
    frame->m_LeftObj = arrow("Left", -280, 0, 30);
    frame->m_RightObj = arrow("Right", 280, 0, 30);
    frame->m_UpObj = arrow("Up", 0, 190, 30);
    frame->m_DownObj = arrow("Down", 0, -190, 30);
    // The small arrows lie inside the frame: at 240 and 16 wide they end at 248, and those at 150
    // end at 158.
    frame->m_LeftObjSmall = arrow("LeftSmall", -240, 0, 16);
    frame->m_RightObjSmall = arrow("RightSmall", 240, 0, 16);
    frame->m_UpObjSmall = arrow("UpSmall", 0, 150, 16);
    frame->m_DownObjSmall = arrow("DownSmall", 0, -150, 16);
    root->SetActive(true);
    return frame;
}

// A line of localized text, returned hidden for the guide to show. The height y is in the parent's
// units, so the parent should be at a scale of one metre a unit. It lies 0.01 nearer than the
// parent's plane.
engine::Ref<engine::SceneObject> Hint(const char* name, const engine::Ref<engine::Transform>& parent, float y, const char* key) {
    engine::Ref<engine::SceneObject> hint = notices::WorldCanvas(name, parent, engine::Vector2(260, 30));
    hint->transform()->SetLocalPosition(engine::Vector3(0, y, -0.01f));
    Keyed(notices::Label("Text", hint->transform(), engine::Vector2(0, 0), engine::Vector2(260, 30), 14, ""), key);
    hint->SetActive(false);
    return hint;
}

// The four direction labels around the first window, and the tips text below it.
template <class Guide>
void DirectionLabels(const engine::Ref<Guide>& guide, const engine::Ref<engine::Transform>& parent) {
    // Far and larger are both above the window, at 0.26 and 0.22. The texts are 0.03 high and
    // leave 0.01 between them, so all four can show at once without overlapping. The lower pair
    // mirrors this.
    guide->m_FarTextObj = Hint("FarText", parent, 0.26f, "tutorial_hint_swipe_up");
    guide->m_CloserTextObj = Hint("CloserText", parent, -0.26f, "tutorial_hint_swipe_down");
    guide->m_LagerTextObj = Hint("LargerText", parent, 0.22f, "tutorial_hint_swipe_right");
    guide->m_SmallTextObj = Hint("SmallerText", parent, -0.22f, "tutorial_hint_swipe_left");
}

// A lesson of the touch pad: its guide on an inactive root with the icon panel.
template <class Guide>
engine::Ref<Guide> IconLesson(const char* name) {
    // The root is still inactive on return. The builder reaches it through the guide's
    // sceneObject(), adds the rest and has to activate it.
    engine::Ref<engine::SceneObject> root = GuideRoot(name);
    engine::Ref<Guide> guide = root->AddComponent<Guide>();
    guide->m_IconGroupPanel = IconPanel(root->transform());
    return guide;
}

// The window the lesson's icon opens, with its hold hint, and the tips text under the parent.
template <class Guide>
void HeldWindow(const engine::Ref<Guide>& guide, const engine::Ref<engine::Transform>& tipsParent) {
    // Needs guide->m_Interactive, so the window has to be made before this call. The word template
    // is required because the guide's type is a parameter, and the compiler could not otherwise
    // read the angle bracket as a template argument.
    guide->m_MovablePhy = guide->m_Interactive->sceneObject()->template GetComponent<MoveablePhysicsObject>();
    // Under the window, so it moves with it: the card ends at -0.15 and the text begins at -0.175.
    guide->m_MoveTipObj = Hint("MoveTip", guide->m_Interactive->transform(), -0.19f, "tutorial_hint_hold_and_swipe");
    // Under the other parent, so this text stays behind when the window is dragged away from it.
    guide->m_TipsText = Hint("TipsText", tipsParent, -0.3f, "tutorial_hint_drop_window");
}

// The frame that follows the held window, and its swipe hint.
template <class Guide>
void GuideFrame(const engine::Ref<Guide>& guide, const engine::Ref<engine::Transform>& parent) {
    // Text and frame hang beside the window under the given parent, not under the window, so they
    // do not inherit its movement or scale. The text at 0.3 clears the frame's upper edge at 0.17.
    guide->m_FrameGuideRect = Hint("FrameGuideRect", parent, 0.3f, "tutorial_hint_swipe_left_right");
    guide->m_FrameMove = LessonFrame(parent);
}

// Registers the four touch pad lessons of a folder. The colours are copied into the builders
// because these locals are gone when a lesson is built.
void RegisterTouchPadGuides(const std::string& folder) {
    const engine::Color first(0.55f, 0.35f, 0.9f, 1), second(0.9f, 0.85f, 0.35f, 1);
    engine::Templates::Register(folder + "TouchePadOperateGuide", [first, second] {
        engine::Ref<TouchePadOperateGuide> guide = IconLesson<TouchePadOperateGuide>("TouchePadOperateGuide");
        engine::Ref<engine::SceneObject> root = guide->sceneObject();
        engine::Ref<engine::SceneObject> panel = guide->m_IconGroupPanel;
        // At -70 and 70 the icons, each 90 wide, leave 50 between them and 35 to the panel's
        // edges.
        LessonIcon one = Icon("FirstIcon", panel->transform(), -70, first);
        LessonIcon two = Icon("SecondIcon", panel->transform(), 70, second);
        guide->m_FirstIconBtn = one.button;
        guide->m_FirstIconObj = one.picture;
        guide->m_FirstIconMove = one.move;
        guide->m_SecondIconBtn = two.button;
        guide->m_SecondIconObj = two.picture;
        guide->m_SecondIconMove = two.move;
        // Carries the first window with its labels and frame, so the guide can move them together
        // while the icon panel stays where it is.
        engine::Ref<engine::SceneObject> move = engine::SceneObject::Create("MoveRoot", root->transform());
        guide->m_MoveRoot = move;
        // In front of the panel: the home lesson pushes the window behind it.
        guide->m_Interactive = LessonWindow("Window", move->transform(), engine::Vector3(0, 0, -0.3f), guide->m_SpriteRender);
        // Comes after m_Interactive is set, which it reads.
        HeldWindow(guide, move->transform());
        DirectionLabels(guide, move->transform());
        GuideFrame(guide, move->transform());
        // The second window hangs on the root, so moving MoveRoot does not take it along.
        guide->m_NewObjInter = LessonWindow("NewWindow", root->transform(), engine::Vector3(0.5f, 0, -0.3f), guide->m_SpriteRenderNew);
        guide->m_MovablePhyNew = guide->m_NewObjInter->sceneObject()->GetComponent<MoveablePhysicsObject>();
        guide->m_MoveTipObjNew = Hint("MoveTipNew", guide->m_NewObjInter->transform(), -0.19f, "tutorial_hint_tap_to_place");
        // Hides the window together with its hint, which is hidden on its own as well: to show the
        // hint, both have to be switched on.
        guide->m_NewObjInter->sceneObject()->SetActive(false);
        root->SetActive(true);
        return root;
    });
    engine::Templates::Register(folder + "MoveTouchPadGuide", [first] {
        engine::Ref<MoveTouchPadGuide> guide = IconLesson<MoveTouchPadGuide>("MoveTouchPadGuide");
        engine::Ref<engine::SceneObject> root = guide->sceneObject();
        engine::Ref<engine::SceneObject> panel = guide->m_IconGroupPanel;
        // The guide keeps just the button. The picture and its IconMove stay in the scene under
        // the panel and were wired to each other in Icon.
        guide->m_IconBtn = Icon("Icon", panel->transform(), 0, first).button;
        engine::Ref<engine::SceneObject> move = engine::SceneObject::Create("MoveRoot", root->transform());
        guide->m_MoveRoot = move;
        guide->m_Interactive = LessonWindow("Window", move->transform(), engine::Vector3(0, 0, -0.3f), guide->m_SpriteRender);
        HeldWindow(guide, move->transform());
        // This lesson has the frame but no direction labels, whereas PickUpAndDropGuide has the
        // labels and no frame.
        GuideFrame(guide, move->transform());
        root->SetActive(true);
        return root;
    });
    engine::Templates::Register(folder + "PickUpAndDropGuide", [first] {
        engine::Ref<PickUpAndDropGuide> guide = IconLesson<PickUpAndDropGuide>("PickUpAndDropGuide");
        engine::Ref<engine::SceneObject> root = guide->sceneObject();
        engine::Ref<engine::SceneObject> panel = guide->m_IconGroupPanel;
        guide->m_IconBtn = Icon("Icon", panel->transform(), 0, first).button;
        // In millimetres, the units of the lesson's move and its area.
        engine::Ref<engine::SceneObject> move = engine::SceneObject::Create("MoveRoot", root->transform());
        // With 0.001 here, the window's local -300 is 0.3 m toward the wearer, the same distance
        // as in the other lessons.
        move->transform()->SetLocalScale(engine::Vector3(0.001f, 0.001f, 0.001f));
        guide->m_MoveRoot = move;
        engine::Ref<engine::SpriteRenderer> sprite;
        guide->m_Interactive = LessonWindow("Window", move->transform(), engine::Vector3(0, 0, -300), sprite);
        // Undoes the parent's scale: 1000 * 0.001 = 1, so the window keeps its 0.48 x 0.3 m, and
        // the hint below it can still be placed in metres.
        guide->m_Interactive->transform()->SetLocalScale(engine::Vector3(1000, 1000, 1000));
        sprite->SetColor(first);
        // The root and not MoveRoot: under a parent scaled to millimetres, the offset -0.3 would
        // be 0.3 mm, and the text itself would shrink a thousandfold. The same holds for the
        // labels.
        HeldWindow(guide, root->transform());
        DirectionLabels(guide, root->transform());
        root->SetActive(true);
        return root;
    });
    engine::Templates::Register(folder + "TouchePadOperateHandle", [first] {
        engine::Ref<engine::SceneObject> root = GuideRoot("TouchePadOperateHandle");
        engine::Ref<engine::SpriteRenderer> sprite;
        engine::Ref<ARInteractiveItem> item = LessonWindow("Window", root->transform(), engine::Vector3(0, 0, -0.3f), sprite);
        sprite->SetColor(first);
        // On the window's own object, next to the components it is given; the root just carries
        // the parameter receiver. This lesson has no icon panel.
        engine::Ref<TouchePadOperateHandle> handle = item->sceneObject()->AddComponent<TouchePadOperateHandle>();
        handle->m_Interactive = item;
        handle->m_MovablePhy = item->sceneObject()->GetComponent<MoveablePhysicsObject>();
        root->SetActive(true);
        return root;
    });
}

// The bubble page: three bubbles in a row, each with a tip picture that grows over it while the
// laser is on it, and an animator with "ishover" and "isclick".
void RegisterBubblePage(const std::string& folder, const engine::Color& colour) {
    // The colour is captured because it differs between the folders; everything else on the page
    // is the same.
    engine::Templates::Register(folder + TutorialTemplates::BubblePageName, [colour] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(TutorialTemplates::BubblePageName);
        engine::Ref<ClickButtonGuidePage> page = root->AddComponent<ClickButtonGuidePage>();
        for (int i = 0; i < 3; ++i) {
            engine::Ref<engine::SceneObject> bubble = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Sphere);
            bubble->transform()->SetParent(root->transform(), false);
            bubble->SetName("Bubble" + std::to_string(i + 1));
            // For i = 0, 1, 2 this gives x = -0.3, 0 and 0.3, so the middle bubble is at the
            // page's origin.
            bubble->transform()->SetLocalPosition(engine::Vector3(0.3f * static_cast<float>(i - 1), 0, 0));
            bubble->transform()->SetLocalScale(engine::Vector3(0.14f, 0.14f, 0.14f));
            bubble->GetComponent<engine::MeshRenderer>()->material()->SetColor(colour);
            // The radius is in the bubble's own units: 0.5 * 0.14 = 0.07 m, the surface of the
            // scaled sphere.
            bubble->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
            // One controller and animator for each bubble, so hovering or clicking one leaves the
            // flags of the others alone.
            engine::Ref<engine::AnimatorController> controller = engine::Object::New<engine::AnimatorController>();
            controller->AddState(controller->AddLayer("Base Layer"), "Idle");
            controller->AddParameter("ishover", engine::AnimatorControllerParameterType::Bool);
            controller->AddParameter("isclick", engine::AnimatorControllerParameterType::Bool);
            bubble->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(controller);
            engine::Ref<ClickOrTapToExplode> target = bubble->AddComponent<ClickOrTapToExplode>();
            engine::Ref<engine::SceneObject> tip = notices::WorldCanvas("Tip", bubble->transform(), engine::Vector2(60, 20));
            // 0.2 units of the bubble at rest, above its centre when grown.
            tip->transform()->SetLocalScale(engine::Vector3(0.0033f, 0.0033f, 0.0033f));
            notices::Panel("Fill", tip->transform(), engine::Vector2(0, 0), engine::Vector2(60, 20), engine::Color(0.1f, 0.1f, 0.12f, 0.9f));
            Keyed(notices::Label("Text", tip->transform(), engine::Vector2(0, 0), engine::Vector2(56, 18), 10, ""), "tutorial_hint_tap");
            target->imageTips = tip;
            // The bubbles start hidden, and the page has them in its list to show them.
            bubble->SetActive(false);
            // Both lists grow in the same pass, so one index means the same bubble in each. Keep
            // them in step when adding or removing one.
            page->Bunbbles.push_back(bubble);
            page->m_Buttons.push_back(target);
        }
        return root;
    });
}

// The field-of-view page: four corners 2.5 m ahead that follow the head slowly, the tip of the
// glasses model and the page dots below it.
void RegisterFieldOfViewPage(const std::string& folder) {
    engine::Templates::Register(folder + TutorialTemplates::FieldOfViewPageName, [] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(TutorialTemplates::FieldOfViewPageName);
        root->AddComponent<TutorialPrefabBase>();
        root->AddComponent<FOVGuidePage>();
        engine::Ref<FOVWithCamera> follow = root->AddComponent<FOVWithCamera>();
        engine::Ref<engine::SceneObject> corners = engine::SceneObject::Create("Corners", root->transform());
        // The marks, the tip and the dots all hang on this transform, so moving it moves the whole
        // picture while the root stays.
        follow->m_CornersTrans = corners->transform();
        // Half sizes: the corners enclose 1.1 x 0.64 m. Seen from 2.5 m that is 2 * atan(0.55 /
        // 2.5), about 24.8 degrees wide, and about 14.6 degrees high.
        const float x = 0.55f, y = 0.32f;
        for (const engine::Vector3& at : {engine::Vector3(-x, y, 0), engine::Vector3(x, y, 0), engine::Vector3(x, -y, 0),
                                          engine::Vector3(-x, -y, 0)})
            Corner("Corner", corners->transform())->SetLocalPosition(at);
        engine::Ref<engine::SceneObject> canvas = notices::WorldCanvas("Canvas", corners->transform(), engine::Vector2(600, 60));
        engine::Ref<FovGuideTip> tip = canvas->AddComponent<FovGuideTip>();
        tip->m_Content = notices::Label("Tip", canvas->transform(), engine::Vector2(0, 0), engine::Vector2(580, 56), 22, "");
        engine::Ref<engine::SceneObject> dots = notices::WorldCanvas("Dots", corners->transform(), engine::Vector2(200, 20));
        // The tip's canvas ends 0.03 below its centre and the dots begin at -0.07, which leaves 4
        // cm between them.
        dots->transform()->SetLocalPosition(engine::Vector3(0, -0.08f, 0));
        engine::Ref<engine::HorizontalLayoutGroup> row = dots->AddComponent<engine::HorizontalLayoutGroup>();
        row->SetSpacing(10);
        row->SetChildForceExpandWidth(false);
        row->SetChildControlWidth(false);
        row->SetChildControlHeight(false);
        row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
        // The row fills itself when it is enabled, so its object comes last.
        dots->SetActive(false);
        engine::Ref<FovGuideDotView> view = dots->AddComponent<FovGuideDotView>();
        view->m_DotRoot = dots->transform();
        view->m_DotItemObj = TutorialDotView::DotTemplatePath;
        dots->SetActive(true);
        return root;
    });
}

// The group page lesson: the home menu's own page view, moved back by its cylinder's radius so
// the page stands where the template is placed. Built inactive so the page starts with its views set.
void RegisterGroupPage(const std::string& folder) {
    engine::Templates::Register(folder + TutorialTemplates::GroupPageName, [] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create(TutorialTemplates::GroupPageName);
        root->SetActive(false);
        engine::Ref<GroupPage_1_Mediator> page = root->AddComponent<GroupPage_1_Mediator>();
        page->m_GroupPage = root->AddComponent<TutorialGroupPageOne>();
        // Looks the page view up when the lesson is built, so PAGE_VIEW has to be registered by
        // then and not yet when this builder is.
        engine::Ref<engine::SceneObject> pages = engine::Templates::Instantiate(PageTemplates::PAGE_VIEW, root->transform());
        // Without the page view the lesson is still built, and m_ScrollView stays empty.
        if (pages) {
            pages->transform()->SetLocalPosition(engine::Vector3(0, 0, -PageTemplates::VIEW_RADIUS));
            // The argument true includes inactive objects. The root is inactive at this point, so
            // a search limited to active ones would miss the view.
            page->m_ScrollView = pages->GetComponentInChildren<PageScrolleView>(true);
        }
        root->SetActive(true);
        return root;
    });
}

}  // namespace

// Has to run before any of these paths is instantiated. The order of the calls inside matters
// little, as templates that use another one refer to it by path.
void TutorialTemplates::Register() {
    RegisterPanel("TutorialView", true);
    // The same panel under a second path, so both must be changed through RegisterPanel.
    RegisterPanel("TutorialView_Public", true);
    RegisterTip("TipsItem", false);
    RegisterTip("TipsItem_Title", true);
    RegisterDots();
    RegisterPhone();
    SimulateNativeAppWidgetContent::RegisterTemplate();
    engine::Templates::Register(FocusView::TemplatePath, [] {
        engine::Ref<engine::SceneObject> root = engine::SceneObject::Create("FocuseItem");
        engine::Ref<FocusView> view = root->AddComponent<FocusView>();
        // Both anchors are left at the origin here; they are members of the view so that it can
        // move them to the item's corners.
        view->LeftUpAnchor = Corner("LeftUpAnchor", root->transform());
        view->RightDownAnchor = Corner("RightDownAnchor", root->transform());
        // The mask darkens the space around the item; its region is 3.84 × 7.68 m in millimetres.
        engine::Ref<engine::SceneObject> canvas = notices::WorldCanvas("MaskCanvas", root->transform(), engine::Vector2(3840, 7680));
        engine::Ref<engine::SceneObject> maskObject = engine::SceneObject::Create("Mask", canvas->transform());
        maskObject->AddComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(3840, 7680));
        view->mask = maskObject->AddComponent<GuideMask>();
        view->mask->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.6f));
        // The mask covers a region far larger than the item. As a raycast target it would take the
        // laser's hits for whatever lies behind it.
        view->mask->SetRaycastTarget(false);
        engine::Ref<engine::SceneObject> target = engine::SceneObject::Create("Target", canvas->transform());
        view->mask->_target = target->AddComponent<engine::RectTransform>();
        // The hole is drawn, not the target.
        view->mask->_target->SetSizeDelta(engine::Vector2::zero);
        return root;
    });
    // The bubble page is registered outside the loop because its colour depends on the folder.
    RegisterBubblePage("Prefabs/Public/", engine::Color(0.45f, 0.75f, 1.0f, 1.0f));
    RegisterBubblePage("Prefabs/VD/", engine::Color(1.0f, 0.6f, 0.5f, 1.0f));
    // The remaining lessons are built alike for both folders. A new one added here becomes
    // available under each prefix, which has to keep its closing slash.
    for (const char* folder : {"Prefabs/Public/", "Prefabs/VD/"}) {
        RegisterFieldOfViewPage(folder);
        RegisterControllerGuides(folder);
        RegisterOpenOtherWindowGuide(folder);
        RegisterAdjustOperateGuide(folder);
        RegisterTouchPadGuides(folder);
        RegisterGroupPage(folder);
    }
}

}  // namespace dirudu
