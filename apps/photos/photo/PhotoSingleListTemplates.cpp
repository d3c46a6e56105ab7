/*
 * Builds the single-photo window's object tree in code and registers it as a template. Build
 * assembles a collider body, the title bar, a world-space canvas with a three-slot horizontal
 * pager, the arrows, the action bar and a detail panel, and stores references to them in
 * PhotoSingleListView, its bar and the three VideoScreens. The window code later works through
 * those references and a few string keys, so slot order and key names here have to agree with
 * PhotoSingleListView.cpp. RegisterTemplate has to run before a window can be instantiated by
 * name.
 */
#include <string>

#include "apps/photos/ControlIcons.h"
#include "apps/photos/photo/PhotoSingleListView.h"
#include "apps/photos/photo/PhotoTemplateParts.h"
#include "apps/photos/photo/VideoScreen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/NewRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Slider.h"
#include "engine/video/VideoPlayer.h"
#include "framework/views/ReferenceCollector.h"
#include "home/shell/features/photo/PhotoSingleViewWidgetBarUI.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/MoveablePhysicsObject.h"
#include "sdk/input/interaction/ScrollViewFocusReceiver.h"
#include "sdk/input/laser/LaserRaycastTarget.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/layout/TemplateRects.h"

namespace dirudu::photo {

namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Canvas units: 1100 x 760 of them make the 0.55 x 0.38 m panel.
constexpr float kCanvasUnit = 0.0005f;
constexpr float kWidth = 1100.0f;
constexpr float kHeight = 760.0f;
// Leaves room for the action bar: centred 60 units up, the viewport spans y from -225 to 345,
// while the action bar covers -350 to -270.
constexpr float kViewportHeight = 570.0f;

using engine::NewRect;

// A pointable picture whose click the window binds.
Ref<ARInteractiveItem> IconButton(const std::string& name, const Ref<Transform>& parent, Vector2 position, float size,
                                  ControlIcon icon) {
    // One size serves both sides, so 60 canvas units make a square of 0.03 m.
    Ref<engine::Image> face = GraphicAt<engine::Image>(name, parent, position, {size, size}, Color(1, 1, 1, 1));
    face->SetSprite(IconSprite(icon, true));
    return face->sceneObject()->AddComponent<ARInteractiveItem>();
}

// One slot of the strip: the photo and, over it, the video screen with its controls.
void BuildSlot(const Ref<PhotoSingleListView>& view, int slot, const Ref<Transform>& content) {
    // Slot must be 0, 1 or 2; it indexes this table and the view's per-slot arrays.
    static const char* const names[] = {"First", "Second", "Third"};
    Ref<engine::RectTransform> rect =
        NewRect(names[slot], content, {0, PhotoSingleListView::SLOT_Y}, {view->m_Width, view->m_Height});
    // Anchors and pivot sit at the middle of the left edge, so the slot's x is the distance from
    // the content's left edge to its own. PlaceSlot relies on this when it multiplies the page
    // width by a position. Until then all three slots lie on top of each other at x = 0.
    rect->SetAnchorMin({0, 0.5f});
    rect->SetAnchorMax({0, 0.5f});
    rect->SetPivot({0, 0.5f});
    Ref<engine::RawImage> image = GraphicAt<engine::RawImage>("Image", rect, {0, 0}, {view->m_Width, view->m_Height}, Color(1, 1, 1, 1));
    image->SetRaycastTarget(false);

    Ref<engine::RectTransform> screenRect = NewRect("VideoScreen", rect, {0, 0}, {view->m_Width, view->m_Height});
    Ref<SceneObject> screenObject = screenRect->sceneObject();
    Ref<engine::CanvasGroup> group = screenObject->AddComponent<engine::CanvasGroup>();
    // The screen object stays active and is hidden through this alpha, which covers the picture
    // and the controls together. DisPlayImage raises it when the slot receives a video.
    group->SetAlpha(0.0f);
    Ref<engine::VideoPlayer> player = screenObject->AddComponent<engine::VideoPlayer>();
    // Playback has to wait for an explicit start, because neighbouring slots open their videos
    // before they come into sight.
    player->SetPlayOnAwake(false);
    Ref<engine::RawImage> picture = GraphicAt<engine::RawImage>("Video", screenRect, {0, 0}, {view->m_Width, view->m_Height}, Color(1, 1, 1, 1));
    // SetVideoScreenState sets this target's type for the slot in view, and the first Update also
    // passes it to the slot's VideoScreen.
    Ref<LaserRaycastTarget> laser = picture->sceneObject()->AddComponent<LaserRaycastTarget>();
    // The screen's picture is its play and pause button.
    Ref<engine::Button> button = picture->sceneObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(picture);
    // Without a transition, hovering or pressing does not tint the running video.
    button->SetTransition(engine::Selectable::Transition::None);
    Ref<engine::Image> track = GraphicAt<engine::Image>("Slider", screenRect, {0, -view->m_Height / 2 + 20}, {view->m_Width - 200, 12},
                                                        Color(1, 1, 1, 0.3f));
    Ref<engine::RectTransform> fill = NewRect("Fill", track->rectTransform(), {0, 0}, {0, 12});
    fill->sceneObject()->AddComponent<engine::Image>()->SetColor(Color(1, 1, 1, 0.9f));
    Ref<engine::Image> handle =
        GraphicAt<engine::Image>("Handle", track->rectTransform(), {0, 0}, {20, 20}, Color(1, 1, 1, 1));
    Ref<engine::Slider> slider = track->sceneObject()->AddComponent<engine::Slider>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle->rectTransform());
    slider->SetTargetGraphic(handle);
    Ref<engine::Text> time = GraphicAt<engine::Text>("TimeText", screenRect, {view->m_Width / 2 - 60, -view->m_Height / 2 + 20}, {100, 30},
                                                     Color(1, 1, 1, 1));
    time->SetFontSize(20);
    // The label lets the pointer through, so a click on the time still reaches the picture behind
    // it.
    time->SetRaycastTarget(false);

    Ref<VideoScreen> screen = screenObject->AddComponent<VideoScreen>();
    screen->m_MediaPlayer = player;
    screen->m_RawImage = picture;
    screen->m_CanvasGroup = group;
    screen->m_Button = button;
    screen->m_Slider = slider;
    screen->m_TextTime = time;
    // The frame size is copied once here; changing the view's size afterwards does not reach the
    // screen.
    screen->m_Width = view->m_Width;
    screen->m_Height = view->m_Height;

    // The four arrays share one index: the view reaches the rect, photo, screen and laser target
    // of a page by the same slot number.
    const std::size_t s = static_cast<std::size_t>(slot);
    view->m_Rects[s] = rect;
    view->m_RawImages[s] = image;
    view->m_VideoScreens[s] = screen;
    view->m_Lasers[s] = laser;
}

// Works from the root outwards: components first, then the bar, the canvas and what stands on it.
// The view component exists early because the slots and the pager read m_Width and m_Height from
// it.
Ref<SceneObject> Build() {
    Ref<SceneObject> root = SceneObject::Create("PhotoSingleListView");
    // The tree is assembled inactive. CreatePhotoSingleListView activates an instance once it is
    // placed, and Awake then finds the references stored below.
    root->SetActive(false);
    // The body lies just behind the canvas, so that the controls take the pointer and pointing at them
    // keeps the window hovered.
    Ref<engine::BoxCollider> body = root->AddComponent<engine::BoxCollider>();
    // With a depth of 0.005 the box reaches from 0.0075 to 0.0125 m along local z, clear of the
    // canvas plane at 0.
    body->SetCenter(Vector3(0, 0, 0.01f));
    body->SetSize(Vector3(kWidth * kCanvasUnit, kHeight * kCanvasUnit, 0.005f));
    root->AddComponent<MoveablePhysicsObject>();
    Ref<ARInteractiveItem> item = root->AddComponent<ARInteractiveItem>();
    Ref<PhotoSingleListView> view = root->AddComponent<PhotoSingleListView>();
    view->m_ARInteract = item;

    // The bar: move, close and the title.
    Ref<SceneObject> barObject = SceneObject::Create("ViewBarUI", root->transform());
    // Half the panel height is 760 * 0.0005 / 2 = 0.19 m, so the bar sits 0.21 m above the centre,
    // 0.02 m over the top edge.
    barObject->transform()->SetLocalPosition(Vector3(0, kHeight * kCanvasUnit / 2 + 0.02f, 0));
    Ref<PhotoSingleListViewWidgetBarUI> bar = barObject->AddComponent<PhotoSingleListViewWidgetBarUI>();
    Ref<SceneObject> barRoot = SceneObject::Create("Root", barObject->transform());
    bar->m_ViewBarUIRoot = barRoot;
    Ref<SceneObject> move = SceneObject::Create("MoveBtn", barRoot->transform());
    move->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.2f, 0.03f, 0.005f));
    bar->m_MoveBtn = move->AddComponent<ARInteractiveItem>();
    Ref<SceneObject> close = SceneObject::Create("CloseBtn", barRoot->transform());
    // The two bar colliders must not overlap: the move area reaches x = 0.1 m, while the close
    // area runs from 0.235 to 0.265 m, still inside the panel's half width of 0.275 m.
    close->transform()->SetLocalPosition(Vector3(0.25f, 0, 0));
    close->AddComponent<engine::BoxCollider>()->SetSize(Vector3(0.03f, 0.03f, 0.005f));
    bar->m_CloseBtn = close->AddComponent<MXTweenButton>();
    // The bar and the view share this one interactive item, so neither may clear its events for
    // itself.
    bar->m_InterItem = item;
    view->m_SingleWidgetBarUI = bar;

    Ref<engine::RectTransform> canvasRect = NewWorldCanvas("Canvas", root->transform(), {kWidth, kHeight}, kCanvasUnit);
    view->m_CanvasGroup = canvasRect->sceneObject()->AddComponent<engine::CanvasGroup>();

    Ref<engine::Text> title = GraphicAt<engine::Text>("Title", barObject->transform(), {0, 0}, {600, 40}, Color(1, 1, 1, 1));
    // The title is outside the main canvas and needs the unit scale and a world-space canvas of
    // its own; 600 units become 0.3 m.
    title->rectTransform()->SetLocalScale(Vector3::one * kCanvasUnit);
    title->sceneObject()->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    title->SetFontSize(26);
    title->SetRaycastTarget(false);
    bar->m_WidgetTitleText = title;

    const PanelBacking backing = AddPanelBacking(canvasRect, kWidth, kHeight);
    // The backing starts hidden; OnHover and OnSelected show it.
    backing.background->sceneObject()->SetActive(false);
    view->m_SelectBoxUIRoot = backing.selectBox->sceneObject();
    view->m_BackGround = backing.background->sceneObject();

    // The pager: one page of the strip in sight.
    Ref<engine::RectTransform> viewport = NewRect("ScrollView", canvasRect, {0, 60}, {view->m_Width, kViewportHeight});
    Ref<engine::ScrollRect> scroll = ClippedScroll(viewport);
    // One page wide for now; SetContentSize widens it to one page for each item.
    Ref<engine::RectTransform> content = NewRect("Content", viewport, {0, 0}, {view->m_Width, kViewportHeight});
    // Pinned to the viewport's left edge, the content grows to the right only, so page 0 stays
    // where it is when the item count changes.
    content->SetAnchorMin({0, 0.5f});
    content->SetAnchorMax({0, 0.5f});
    content->SetPivot({0, 0.5f});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    scroll->SetVertical(false);
    // Clamped movement stops the strip at the first and last page.
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    Ref<ScrollViewFocusReceiver> receiver = TouchPadScroll(viewport, scroll, {view->m_Width, kViewportHeight});
    // The touchpad scrolls this strip only while the window is hovered and not held: OnHover
    // enables the receiver, OnOut and OnSelected disable it.
    receiver->SetEnabled(false);
    view->m_ScrollRect = scroll;
    view->m_Content = content;
    view->m_ScrollReceiver = receiver;
    // Three slots are enough for the page in view and one neighbour on either side; they are
    // reused in turn as the pages move.
    for (int slot = 0; slot < 3; ++slot) BuildSlot(view, slot, content);

    // The arrows stand 40 units in from the side edges, level with the pager's centre at y = 60.
    view->m_LeftBtn = IconButton("LeftBtn", canvasRect, {-kWidth / 2 + 40, 60}, 60, ControlIcon::Left);
    view->m_RightBtn = IconButton("RightBtn", canvasRect, {kWidth / 2 - 40, 60}, 60, ControlIcon::Right);
    view->m_LeftBtn->sceneObject()->SetActive(false);
    view->m_RightBtn->sceneObject()->SetActive(false);

    // The action bar.
    Ref<engine::RectTransform> handle = NewRect("ImageHandle", canvasRect, {0, -kHeight / 2 + 70}, {400, 80});
    // These keys are looked up by PhotoSingleInfoHandle::Init. Renaming one here alone leaves that
    // button without its handler.
    Ref<ReferenceCollector> actions = handle->sceneObject()->AddComponent<ReferenceCollector>();
    Ref<ARInteractiveItem> collect = IconButton("InfoCollect", handle, {-120, 0}, 60, ControlIcon::Like);
    // The liked icon is a child of the collect button and covers it exactly. It must not take the
    // pointer, or it would catch the click that removes the favourite.
    Ref<engine::Image> collected = GraphicAt<engine::Image>("CollectionIcon", collect->transform(), {0, 0}, {60, 60},
                                                            Color(1, 1, 1, 1));
    collected->SetSprite(IconSprite(ControlIcon::Liked, false, Color(1.0f, 0.3f, 0.4f, 1.0f)));
    collected->SetRaycastTarget(false);
    collected->sceneObject()->SetActive(false);
    actions->Add("InfoCollect", collect->sceneObject());
    actions->Add("InfoDelete", IconButton("InfoDelete", handle, {0, 0}, 60, ControlIcon::Delete)->sceneObject());
    actions->Add("InfoRotate", IconButton("InfoRotate", handle, {120, 0}, 60, ControlIcon::Rotate)->sceneObject());
    actions->Add("CollectionIcon", collected->sceneObject());
    view->m_ImageHandleRoot = handle->sceneObject();

    // The detail panel, with nothing to show.
    Ref<engine::RectTransform> detail = NewRect("ImageInfoDetail", canvasRect, {0, 0}, {400, 100});
    // PhotoSingleImageInfoDetail::Init fetches the labels by these two keys.
    Ref<ReferenceCollector> labels = detail->sceneObject()->AddComponent<ReferenceCollector>();
    labels->Add("TimeText",
                GraphicAt<engine::Text>("TimeText", detail, {0, 20}, {400, 30}, Color(1, 1, 1, 1))->sceneObject());
    labels->Add("LocationText", GraphicAt<engine::Text>("LocationText", detail, {0, -20}, {400, 30}, Color(1, 1, 1, 1))->sceneObject());
    detail->sceneObject()->SetActive(false);
    view->m_ImageInfoDetailRoot = detail->sceneObject();
    return root;
}

}  // namespace

// Uses the same TEMPLATE name that CreatePhotoSingleListView instantiates; when nothing is found
// under it, that method returns an empty reference.
void PhotoSingleListView::RegisterTemplate() { engine::Templates::Register(TEMPLATE, Build); }

}  // namespace dirudu::photo
