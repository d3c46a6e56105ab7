/*
 * Builds the object trees of the media area's window, card, row and layout-view templates in code,
 * and registers each builder under the path its template is asked for by. A window builder makes a
 * root with its body and component, hangs a canvas under it, and stores the parts it creates in
 * the component's fields, so the component has no need to look them up by name. The slot constants
 * turn a window's canvas size into the layout view's units, and the view's slots are spaced by
 * them. LiveTemplates::Register is the way in and has to run before these paths are used.
 */
#include "apps/media/windows/LiveTemplates.h"
#include "apps/media/windows/LiveTemplateParts.h"

#include <string>

#include "apps/media/online/YoutubeTemplates.h"
#include "apps/media/vod/AdvertHandle.h"
#include "apps/media/vod/CategoryFilmItemRoot.h"
#include "apps/media/vod/CategoryFilmItemView.h"
#include "apps/media/vod/CategroyFilmItemsHandle.h"
#include "apps/media/vod/DoubleSpeedHandle.h"
#include "apps/media/vod/EpisodesViewHandle.h"
#include "apps/media/vod/PublicityDetailView.h"
#include "apps/media/vod/PublicityView.h"
#include "apps/media/vod/FilmDetailInfoView.h"
#include "apps/media/vod/QueryHandleView.h"
#include "apps/media/vod/QueryResultItem.h"
#include "apps/media/vod/QueryResultView.h"
#include "apps/media/vod/RelatedView.h"
#include "apps/media/vod/VodMoveWidgetBarUIView.h"
#include "apps/media/vod/VodProgramCategoryItem.h"
#include "apps/media/vod/VodWindowView.h"
#include "apps/media/vod/WatchNowTemplates.h"
#include "apps/media/vod/WatchNowViewHandle.h"
#include "apps/media/windows/CollectView.h"
#include "apps/media/windows/HandleViews.h"
#include "apps/media/windows/LiveMediaPlayer.h"
#include "apps/media/windows/LivePreview.h"
#include "apps/media/windows/LiveProgramMainView.h"
#include "apps/media/windows/LivingProgramWindow.h"
#include "apps/media/windows/LivingWindow.h"
#include "apps/media/windows/TVCategoryItem.h"
#include "apps/media/windows/ViewHover.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/NewRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "home/shell/statusbar/VolumeView.h"
#include "sdk/capture/CaptureBehaviourBase.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/MoveablePhysicsObject.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/sliders/CustomSlider.h"
#include "ui/views/paging/InfiniteScrollPageView.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"


namespace dirudu {

namespace {

using namespace live_templates;
using engine::NewRect;
using engine::Vector3;

// One programme row, 300 by 36: the live mark, the time and the title from left to right.
// Positions are centres, so the time spans x -130 to -30 and the title begins at -30; widening one
// means moving the other. Both texts start empty, and the row keeps the mark's object, not its
// image.
Ref<SceneObject> BuildProgramItem() {
    Ref<engine::RectTransform> root = NewRect("ProgramItem", {}, {0, 0}, {300, 36});
    Ref<ProgramItem> item = root->sceneObject()->AddComponent<ProgramItem>();
    item->m_LiveIconObj =
        Graphic<engine::Image>("LiveIcon", root, {-140, 0}, {12, 12}, Color(0.9f, 0.2f, 0.2f, 1))->sceneObject();
    item->m_LiveTimeText = Label("Time", root, {-80, 0}, {100, 32}, 20, "", engine::TextAnchor::MiddleLeft);
    item->m_ProgramTitle = Label("Title", root, {70, 0}, {200, 32}, 20, "", engine::TextAnchor::MiddleLeft);
    return root->sceneObject();
}

// The card is built without a parent at the origin, so its own object is the template's root.
Ref<SceneObject> BuildCardTemplate() {
    Ref<LivePreview> card = BuildCard({}, {0, 0});
    return card->sceneObject();
}

// An empty column for cards. Root and content have the card's width but no height, so their rects
// say nothing about how long the filled column is.
Ref<SceneObject> BuildPreviewRoot() {
    Ref<engine::RectTransform> root = NewRect("LivePreviewRoot", {}, {0, 0}, {LiveTemplates::kCardWidth, 0});
    Ref<LivePreviewRoot> column = root->sceneObject()->AddComponent<LivePreviewRoot>();
    column->m_Content = NewRect("Content", root, {0, 0}, {LiveTemplates::kCardWidth, 0})->sceneObject();
    // Card height plus a gap of 20: this is the distance from one card's position to the next, not
    // the space between them. A taller card therefore needs no change here.
    column->m_Spacing = LiveTemplates::kCardHeight + 20.0f;
    return root->sceneObject();
}

// The root carries the body, the player and the window component, while what is seen hangs under
// the canvas. The same body goes to the window and to its bar, so both work on one item.
Ref<SceneObject> BuildLivingWindow() {
    Ref<SceneObject> root = SceneObject::Create("LivingWindowRoot");
    Ref<ARInteractiveItem> body = Body(root, {kWindowWidth, kWindowHeight});
    Ref<LiveMediaPlayer> player = root->AddComponent<LiveMediaPlayer>();
    Ref<LivingWindow> window = root->AddComponent<LivingWindow>();
    window->m_LivingWindowInter = body;
    window->m_MediaPlayer = player;
    // Larger than the panel, 3100 by 1300, because parts stand outside the frame: the bar reaches
    // up to 530 and the layout area right to 950, within the canvas's 650 and 1550.
    Ref<engine::RectTransform> canvas = Canvas(root->transform(), {kWindowWidth + 1500, kWindowHeight + 400});
    Graphic<engine::Image>("Bg", canvas, {0, 0}, {kWindowWidth, kWindowHeight}, kPanel);
    // Leaves 20 units of panel showing on each side of the video.
    const Vector2 video{kWindowWidth - 40, kWindowHeight - 40};
    SetVideoSurfaces(*window, BuildVideoSurfaces(canvas, canvas, video, player));
    // m_BgIcon is filled by SetVideoSurfaces, so this has to follow that call. The cover doubles
    // as a button and needs to be a raycast target for the pointer to reach it.
    window->m_BgBtn = window->m_BgIcon->sceneObject()->AddComponent<MXTweenButton>();
    window->m_BgIcon->SetRaycastTarget(true);
    // Has to be set before SetWindowTips below, which takes the window's close and move buttons
    // out of this bar.
    window->m_MoveBarUIView = Bar(canvas, kBarY, kWindowWidth, body);
    // The control board under the video grows on hover.
    Ref<engine::RectTransform> board =
        NewRect("OperationBoard", canvas, {0, -kWindowHeight / 2 + 60}, {kWindowWidth - 40, 100});
    window->m_OperationBoardObj = board->sceneObject();
    // Starts flattened to a thousandth of its height, 100 units to 0.1, with its object still
    // active. The buttons and slider are children of the board and flatten with it.
    board->SetLocalScale(Vector3(1, 0.001f, 1));
    Graphic<engine::Image>("BoardBg", board, {0, 0}, {kWindowWidth - 40, 100}, Color(0, 0, 0, 0.6f));
    // Play and pause share one spot, x -720 on the board, so moving one means moving the other.
    window->m_PlayBtn = IconButton("PlayBtn", board, {-kWindowWidth / 2 + 80, 0}, {90, 80}, "media_play");
    window->m_PauseBtn = IconButton("PauseBtn", board, {-kWindowWidth / 2 + 80, 0}, {90, 80}, "media_pause");
    window->m_RefreshBtn = IconButton("RefreshBtn", board, {-kWindowWidth / 2 + 190, 0}, {90, 80}, "refresh");
    window->m_VolumeBtn = Button("VolumeBtn", board, {kWindowWidth / 2 - 330, 0}, {90, 80}, "");
    // Both icons are children of the volume button and lie on its centre, so they move with it and
    // cover the same place.
    window->m_VolumeIconObj = PictureImage("VolumeIcon", window->m_VolumeBtn->transform(), {0, 0}, {56, 56}, "volume")->sceneObject();
    window->m_MuteIconObj = PictureImage("MuteIcon", window->m_VolumeBtn->transform(), {0, 0}, {56, 56}, "volume_off")->sceneObject();
    window->m_TxtMuteTip = Label("MuteTip", board, {kWindowWidth / 2 - 330, 70}, {160, 40}, 22, LivingWindow::MuteText);
    // The track is the raycast target; the fill over it is not, so pointing at the filled part
    // still reaches the track, which holds the slider, its interactive item and the volume view.
    Ref<engine::Image> track = Graphic<engine::Image>("VolumeSlider", board, {kWindowWidth / 2 - 160, 0}, {220, 16},
                                                      Color(1, 1, 1, 0.25f), true);
    Ref<engine::Image> fill = Graphic<engine::Image>("Fill", track->transform(), {0, 0}, {220, 16}, kAccent);
    // A filled image shows part of itself by its fill amount, so the bar can shorten without its
    // rect changing size.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    Ref<CustomSlider> slider = track->sceneObject()->AddComponent<CustomSlider>();
    slider->m_Fill = fill;
    // Set after m_Fill, so the slider already has the image that shows the value.
    slider->SetFillValue(LivingWindow::UnmuteVolume);
    window->m_VolumSlider = slider;
    Ref<ARInteractiveItem> sliderItem = track->sceneObject()->AddComponent<ARInteractiveItem>();
    Ref<VolumeView> volume = track->sceneObject()->AddComponent<VolumeView>();
    volume->m_Slider = slider;
    volume->m_SliderInteractive = sliderItem;
    // The button is the volume view's icon as well as the window's m_VolumeBtn, so the two fields
    // refer to one object.
    volume->m_IconInteractive = window->m_VolumeBtn;
    window->m_VolumeView = volume;
    // The layout buttons beside the window, shown while the move handle or their area is pointed at.
    SetWindowTips(*window, BuildWindowTips(canvas));
    // Centred on the layout area, which spans x 810 to 950 beside the window's right edge at 800.
    LayoutButtons layout = BuildLayoutButtons(canvas, {kLayoutAreaX, 0});
    window->m_CollectRootObj = layout.root;
    // Hidden as a whole through its root; the buttons stored below stay valid references while it
    // is inactive.
    layout.root->SetActive(false);
    window->m_SmartLayOutBtn = layout.smart;
    window->m_SmartLayoutImage = layout.smartImage;
    window->m_SmartLayoutVHover = layout.smartHover;
    window->m_TheatherBtn = layout.theatre;
    window->m_ExitTheatherBtn = layout.exitTheatre;
    window->m_AddBtn = layout.add;
    window->m_HangingPointObj = SceneObject::Create("HangingPoint", root->transform());
    // This object hangs under the root, not the canvas, so the canvas distance is turned into
    // metres: (800 + 450) × 0.001 puts it 1.25 to the right of the window's centre.
    window->m_HangingPointObj->transform()->SetLocalPosition(Vector3((kWindowWidth / 2 + 450) * kUnit, 0, 0));
    return root;
}

Ref<SceneObject> BuildProgramWindow() {
    const Vector2 size{LiveTemplates::kCardWidth + 80, kWindowHeight * 1.6f};
    Ref<SceneObject> root = SceneObject::Create("LivingProgramWindow");
    Ref<ARInteractiveItem> body = Body(root, size);
    Ref<LivingProgramWindow> window = root->AddComponent<LivingProgramWindow>();
    window->m_WindowInter = body;
    // The extra 300 gives 150 on each side, just enough for the board on the right: centred 80
    // past the edge and 140 wide, it ends at 150. A wider board needs a wider canvas.
    Ref<engine::RectTransform> canvas = Canvas(root->transform(), {size.x + 300, size.y + 200});
    Graphic<engine::Image>("Bg", canvas, {0, 0}, size, kPanel);
    // A plain rect as the place for the column; the LivePreviewRoot component belongs to the
    // separate template made by BuildPreviewRoot.
    window->m_LivePreviewRootObj =
        NewRect("LivePreviewRoot", canvas, {0, 0}, {LiveTemplates::kCardWidth, size.y})->sceneObject();
    window->m_MoveBarUIView = Bar(canvas, size.y / 2 + 45, size.x, body);
    window->m_CloseBtn = window->m_MoveBarUIView->m_CloseBtn;
    Ref<engine::RectTransform> board = NewRect("OperationBoard", canvas, {size.x / 2 + 80, 0}, {140, 420});
    window->m_OperationBoardObj = board->sceneObject();
    // The buttons sit at the board's centre and their own root is not kept, so m_OperationBoardObj
    // is the window's handle for showing or hiding them together.
    LayoutButtons layout = BuildLayoutButtons(board, {0, 0});
    window->m_SmartBtn = layout.smart;
    window->m_SmartLayoutImage = layout.smartImage;
    window->m_TheatherBtn = layout.theatre;
    window->m_ExitTheatherBtn = layout.exitTheatre;
    window->m_AddBtn = layout.add;
    window->m_MoveGuideTipObj =
        KeyedLabel("MoveGuideTip", canvas, {0, -size.y / 2 - 50}, {900, 50}, 28, "media_drop_window")->sceneObject();
    window->m_MoveGuideTipObj->SetActive(false);
    window->m_HangingPointObj = SceneObject::Create("HangingPoint", root->transform());
    // Measured from this window's own right edge and converted to metres, since the parent is the
    // root.
    window->m_HangingPointObj->transform()->SetLocalPosition(Vector3((size.x / 2 + 450) * kUnit, 0, 0));
    return root;
}

// The slots of the layouts, in the layout view's own units; a window's scale is 200 times its
// slot's, under the view's scale of 4: 4 × 200 × 0.0316² makes a laid-out window 0.8 of its size.
constexpr float kSlotScale = 0.0316f;
// A laid-out window's canvas unit in the view's units.
constexpr float kLaidOutUnit = 200.0f * kSlotScale * kSlotScale * kUnit;
// What a laid-out window shows around its centre, in its canvas units: its frame, the bar over it
// and, beside its right edge, the area of its layout buttons.
constexpr float kShownLeft = kWindowWidth / 2, kShownRight = kLayoutAreaX + kLayoutAreaWidth / 2;
constexpr float kShownUp = kBarY + kBarHeight / 2, kShownDown = kWindowHeight / 2;
// Neighbours stand this far apart, from what one shows to what the next shows, so that a window's
// layout buttons stand in the gap and not over its neighbour.
constexpr float kSlotGap = 0.02f;
// A window shows 800 units left of its centre and 950 right of it, so neighbouring centres stand
// 1750 × 0.0001997 + 0.02, about 0.37, apart.
constexpr float kColumnStep = (kShownLeft + kShownRight) * kLaidOutUnit + kSlotGap;
// The lower window reaches 530 up and the upper one 450 down, so rows stand 980 × 0.0001997 +
// 0.02, about 0.216, apart.
constexpr float kRowStep = (kShownUp + kShownDown) * kLaidOutUnit + kSlotGap;

// Appends one slot under the view. The name takes the list's size before the append, so it matches
// the slot's index: the first is Slot0. The order of calls is thus the order of the slots.
void Slot(std::vector<Ref<Transform>>& list, const Ref<Transform>& parent, Vector3 at, float scale = kSlotScale) {
    Ref<SceneObject> slot = SceneObject::Create("Slot" + std::to_string(list.size()), parent);
    slot->transform()->SetLocalPosition(at);
    slot->transform()->SetLocalScale(Vector3::one * scale);
    list.push_back(slot->transform());
}

// A smaller slot. The scale counts twice in the formula above, so 0.6 gives 0.36 of a normal
// slot's window: 0.8 × 0.36, about 0.29 of full size.
Ref<SceneObject> BuildCollectItem() {
    Ref<SceneObject> slot = SceneObject::Create("CollectViewItem");
    slot->transform()->SetLocalScale(Vector3::one * (kSlotScale * 0.6f));
    return slot;
}

// The layout view: a movable body, a frame and a tip for each of the two modes, one list of slots
// for each arrangement, and a content object for a row of items.
Ref<SceneObject> BuildCollectView() {
    Ref<SceneObject> root = SceneObject::Create("CollectView");
    Ref<engine::BoxCollider> collider = root->AddComponent<engine::BoxCollider>();
    // Keeps the collider, 0.01 thick, clear of the planes the slots stand in, z 0 and z -0.05.
    collider->SetCenter(Vector3(0, 0, 0.05f));
    collider->SetSize(Vector3(1.2f, 0.6f, 0.01f));
    root->AddComponent<MoveablePhysicsObject>();
    Ref<ARInteractiveItem> item = root->AddComponent<ARInteractiveItem>();
    Ref<CollectView> view = root->AddComponent<CollectView>();
    view->m_ARInter = item;
    Ref<engine::RectTransform> canvas = NewRect("Canvas", root->transform(), {0, 0}, {1300, 700});
    canvas->SetLocalScale(Vector3::one * kUnit);
    canvas->sceneObject()->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    // Both frames cover the same rect, and Graphic leaves raycasting off by default, so they do
    // not catch the pointer meant for what stands in the slots.
    view->m_SmartLayoutObj = Graphic<engine::Image>("SmartFrame", canvas, {0, 0}, {1300, 700}, Color(1, 1, 1, 0.05f))->sceneObject();
    view->m_TheatherModeObj = Graphic<engine::Image>("TheatreFrame", canvas, {0, 0}, {1300, 700}, Color(1, 1, 1, 0.05f))->sceneObject();
    view->m_GuideTipObj = KeyedLabel("GuideTip", canvas, {0, -380}, {1000, 50}, 30, "media_place_windows")->sceneObject();
    view->m_TheatherGuideTipObj =
        KeyedLabel("TheatreTip", canvas, {0, -380}, {1000, 50}, 30, "media_place_theatre")->sceneObject();
    const Ref<Transform> t = root->transform();
    // y is half a row step because rows are placed at plus and minus y, which puts them a full
    // step apart. x is a full column step, so pairs without a middle column use x / 2.
    const float x = kColumnStep, y = kRowStep / 2, back = -0.05f;
    Slot(view->TwoTransList, t, {-x / 2, 0, 0});
    Slot(view->TwoTransList, t, {x / 2, 0, 0});
    // The middle slot comes first, so index 0 is the centre, here and in the five-slot list; the
    // side slots follow, set off by 0.05 in depth.
    Slot(view->ThreeTransList, t, {0, 0, 0});
    Slot(view->ThreeTransList, t, {-x, 0, back});
    Slot(view->ThreeTransList, t, {x, 0, back});
    Slot(view->FourTransList, t, {-x / 2, y, 0});
    Slot(view->FourTransList, t, {x / 2, y, 0});
    Slot(view->FourTransList, t, {-x / 2, -y, 0});
    Slot(view->FourTransList, t, {x / 2, -y, 0});
    // The widest arrangement. A window in a right-hand slot shows up to 0.37 + 950 × 0.0001997,
    // about 0.56, which stays inside the frame's half width of 0.65. Check this sum again when
    // changing the slot scale or the gap.
    Slot(view->FiveTransList, t, {0, 0, 0});
    Slot(view->FiveTransList, t, {-x, y, back});
    Slot(view->FiveTransList, t, {x, y, back});
    Slot(view->FiveTransList, t, {-x, -y, back});
    Slot(view->FiveTransList, t, {x, -y, back});
    // A single enlarged slot. With the scale counting twice, 1.3 makes its window 1.69 times a
    // normal one, about 1.35 of full size. It is raised by 0.04, towards the tip's opposite side
    // and away from the content below.
    Slot(view->ModeFiveTransList, t, {0, 0.04f, 0}, kSlotScale * 1.3f);
    Ref<SceneObject> content = SceneObject::Create("Content", t);
    // By the same formula the enlarged window's frame ends about 0.11 below the view's centre, so
    // content at -0.2 lies under it.
    content->transform()->SetLocalPosition(Vector3(0, -0.2f, 0));
    view->m_Content = content;
    // A window frame in a CollectViewItem slot comes to 1600 × 0.0001997 × 0.36, about 0.115 wide,
    // which is less than this spacing.
    view->m_ItemSpacing = 0.14f;
    // Frames and tips start hidden, so a new view shows neither mode until one is switched on.
    view->m_SmartLayoutObj->SetActive(false);
    view->m_TheatherModeObj->SetActive(false);
    view->m_GuideTipObj->SetActive(false);
    view->m_TheatherGuideTipObj->SetActive(false);
    return root;
}

// Leaves a path that already has a builder alone: the first registration wins, and calling again
// changes nothing.
void Register(const char* path, engine::Templates::Builder builder) {
    if (!engine::Templates::Exists(path)) engine::Templates::Register(path, std::move(builder));
}

}  // namespace

// The dirudu:: prefix is needed: inside this member function a plain Register would find the
// member itself, which takes no arguments, and not the helper above.
void LiveTemplates::Register() {
    dirudu::Register(LivingWindow::Template, BuildLivingWindow);
    dirudu::Register(LivingProgramWindow::Template, BuildProgramWindow);
    dirudu::Register(VodWindowView::Template, BuildVodWindow);
    dirudu::Register(LivePreviewRoot::Template, BuildPreviewRoot);
    // This path is written out because no constant is used for it here; it has to match the path
    // the card is requested by, letter for letter.
    dirudu::Register("Prefab/LivePreview", BuildCardTemplate);
    dirudu::Register("Prefab/ProgramItem", BuildProgramItem);
    dirudu::Register(QueryResultItem::Template, BuildQueryResultItem);
    dirudu::Register(VodProgramCategoryItem::Template, BuildCategoryButton);
    dirudu::Register(CategoryFilmItemRoot::Template, BuildCategoryFilmRow);
    dirudu::Register(kPublicityPage, BuildPublicityPage);
    dirudu::Register(kEpiItem, BuildEpiItem);
    dirudu::Register(kEpisodesItem, BuildEpisodesItem);
    dirudu::Register(kPublicityItem, BuildPublicityItem);
    dirudu::Register(CollectView::Template, BuildCollectView);
    dirudu::Register("Prefab/CollectViewItem", BuildCollectItem);
    // These two sets register themselves, so one call to this function covers them too.
    WatchNowTemplates::Register();
    YoutubeTemplates::Register();
}
}  // namespace dirudu
