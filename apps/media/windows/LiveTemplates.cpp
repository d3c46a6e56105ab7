#include "apps/media/windows/LiveTemplates.h"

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

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// A metre is this many canvas units.
constexpr float kUnit = 0.001f;
constexpr float kWindowWidth = 1600.0f;
constexpr float kWindowHeight = 900.0f;
// The main view is a metre wide at its 2.5 m.
constexpr float kMainViewUnit = 0.0006f;

const Color kPanel(0.07f, 0.07f, 0.09f, 0.92f);
const Color kButton(0.22f, 0.22f, 0.26f, 1.0f);
const Color kAccent(0.16f, 0.45f, 0.95f, 1.0f);
const Color kWhite(1, 1, 1, 1);

using engine::NewRect;

template <class G>
Ref<G> Graphic(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size, const Color& colour,
               bool raycast = false) {
    Ref<G> graphic = NewRect(name, parent, position, size)->sceneObject()->template AddComponent<G>();
    graphic->SetColor(colour);
    graphic->SetRaycastTarget(raycast);
    return graphic;
}

Ref<engine::Text> Label(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size, int fontSize,
                        const std::string& text, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    Ref<engine::Text> label = Graphic<engine::Text>(name, parent, position, size, kWhite);
    label->SetFontSize(fontSize);
    label->SetAlignment(alignment);
    label->SetText(text);
    return label;
}

// A world-space canvas of the given size in units under parent.
Ref<engine::RectTransform> Canvas(const Ref<Transform>& parent, Vector2 size, float unit = kUnit) {
    Ref<engine::RectTransform> root = NewRect("Canvas", parent, {0, 0}, size);
    root->SetLocalScale(Vector3::one * unit);
    Ref<SceneObject> canvas = root->sceneObject();
    canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->AddComponent<engine::GraphicRaycaster>();
    canvas->AddComponent<CanvasRaycastTarget>();
    return root;
}

// A button: a pointable background with a label.
Ref<MXTweenButton> Button(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size,
                          const std::string& text, const Color& colour = kButton) {
    Ref<engine::Image> image = Graphic<engine::Image>(name, parent, position, size, colour, true);
    Label("Label", image->transform(), {0, 0}, size, static_cast<int>(size.y * 0.42f), text);
    return image->sceneObject()->AddComponent<MXTweenButton>();
}

// The bar of a media window: move, title, back and close.
Ref<VodMoveWidgetBarUIView> Bar(const Ref<Transform>& parent, float y, float width, const Ref<ARInteractiveItem>& body) {
    Ref<engine::RectTransform> object = NewRect("MoveBarUIView", parent, {0, y}, {width, 70});
    Ref<VodMoveWidgetBarUIView> bar = object->sceneObject()->AddComponent<VodMoveWidgetBarUIView>();
    Ref<engine::RectTransform> root = NewRect("Root", object, {0, 0}, {width, 70});
    bar->m_ViewBarUIRoot = root->sceneObject();
    bar->m_InterItem = body;
    bar->m_BlackBtn = Button("BlackBtn", root, {-width / 2 + 50, 0}, {80, 60}, "<");
    bar->m_MoveBtn = Button("MoveBtn", root, {0, 0}, {220, 20}, "", Color(1, 1, 1, 0.6f));
    bar->m_CloseBtn = Button("CloseBtn", root, {width / 2 - 50, 0}, {80, 60}, "X");
    bar->m_WidgetTitleText = Label("Title", root, {-width / 2 + 120 + 300, 0}, {600, 60}, 30, "", engine::TextAnchor::MiddleLeft);
    bar->m_BlackBtnTipObj = Label("BlackTip", root, {-width / 2 + 50, 60}, {200, 40}, 22, "Back")->sceneObject();
    bar->m_CloseBtnTipObj = Label("CloseTip", root, {width / 2 - 50, 60}, {200, 40}, 22, "Close")->sceneObject();
    return bar;
}

// A body the laser carries: a collider just behind the canvas, the carrying physics and the item.
Ref<ARInteractiveItem> Body(const Ref<SceneObject>& root, Vector2 size) {
    Ref<engine::BoxCollider> body = root->AddComponent<engine::BoxCollider>();
    body->SetCenter(Vector3(0, 0, 0.01f));
    body->SetSize(Vector3(size.x * kUnit, size.y * kUnit, 0.005f));
    root->AddComponent<MoveablePhysicsObject>();
    return root->AddComponent<ARInteractiveItem>();
}

// A video surface: the raw image the player's picture is drawn into.
Ref<MediaPlayerDisplay> Display(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size,
                                const Ref<LiveMediaPlayer>& player) {
    Ref<engine::RawImage> image = Graphic<engine::RawImage>(name, parent, position, size, kWhite);
    Ref<MediaPlayerDisplay> display = image->sceneObject()->AddComponent<MediaPlayerDisplay>();
    display->m_MediaPlayer = player;
    display->m_RawImage = image;
    return display;
}

Ref<SceneObject> BuildProgramItem() {
    Ref<engine::RectTransform> root = NewRect("ProgramItem", {}, {0, 0}, {300, 36});
    Ref<ProgramItem> item = root->sceneObject()->AddComponent<ProgramItem>();
    item->m_LiveIconObj =
        Graphic<engine::Image>("LiveIcon", root, {-140, 0}, {12, 12}, Color(0.9f, 0.2f, 0.2f, 1))->sceneObject();
    item->m_LiveTimeText = Label("Time", root, {-80, 0}, {100, 32}, 20, "", engine::TextAnchor::MiddleLeft);
    item->m_ProgramTitle = Label("Title", root, {70, 0}, {200, 32}, 20, "", engine::TextAnchor::MiddleLeft);
    return root->sceneObject();
}

// A card: the cover over the video, the name and the guide below. The whole card takes the pointer.
Ref<LivePreview> BuildCard(const Ref<Transform>& parent, Vector2 position) {
    const float w = LiveTemplates::kCardWidth;
    const float h = LiveTemplates::kCardHeight;
    Ref<engine::Image> body = Graphic<engine::Image>("LivePreview", parent, position, {w, h}, Color(0.14f, 0.14f, 0.17f, 1), true);
    Ref<SceneObject> object = body->sceneObject();
    Ref<MXTweenButton> button = object->AddComponent<MXTweenButton>();
    Ref<LiveMediaPlayer> player = object->AddComponent<LiveMediaPlayer>();
    Ref<LivePreview> card = object->AddComponent<LivePreview>();
    card->m_InterItem = button;
    card->m_BgBtn = button;
    card->m_MediaPlayer = player;
    const Vector2 video{w - 20, (w - 20) * 9.0f / 16.0f};
    const float videoY = h / 2 - 10 - video.y / 2;
    Ref<engine::RectTransform> panel = NewRect("LivePanel", body->transform(), {0, 0}, {w, h});
    card->m_LivePanelObj = panel->sceneObject();
    Ref<engine::RectTransform> play = NewRect("PlayCanvas", panel, {0, videoY}, video);
    card->m_PlayCanvasObj = play->sceneObject();
    card->m_PluginVideoObj = Display("PluginVideo", play, {0, 0}, video, player)->sceneObject();
    Ref<engine::RectTransform> guide = NewRect("Guide", panel, {0, videoY - video.y / 2 - 140}, {w - 20, 200});
    guide->sceneObject()->AddComponent<engine::RectMask2D>();
    Ref<engine::VerticalLayoutGroup> rows = guide->sceneObject()->AddComponent<engine::VerticalLayoutGroup>();
    rows->SetSpacing(4.0f);
    rows->SetChildAlignment(engine::TextAnchor::UpperCenter);
    rows->SetChildForceExpandHeight(false);
    rows->SetChildControlHeight(false);
    rows->SetChildControlWidth(false);
    card->m_ContentObj = guide->sceneObject();
    card->m_ProgramTitle = Label("ProgramTitle", body->transform(), {0, videoY - video.y / 2 - 24}, {w - 20, 40}, 26, "");
    // Dark until the channel's picture arrives.
    card->m_ProgramConverIcon = Graphic<engine::Image>("Cover", body->transform(), {0, videoY}, video, Color(0.2f, 0.2f, 0.24f, 1));
    card->m_LivingIcon = Graphic<engine::Image>("LivingIcon", body->transform(), {w / 2 - 30, h / 2 - 30}, {24, 24}, kAccent);
    card->m_LivingIcon->sceneObject()->SetActive(false);
    Ref<engine::Image> waiting = Graphic<engine::Image>("BgIcon", body->transform(), {0, 0}, {w, h}, Color(0.1f, 0.1f, 0.12f, 1));
    card->m_BgIconObj = waiting->sceneObject();
    card->m_BgLoadingObj = Label("Loading", waiting->transform(), {0, 0}, {w, 50}, 26, "Loading…")->sceneObject();
    card->m_BgCloseObj = Label("Failed", waiting->transform(), {0, 0}, {w, 50}, 26, "Loading failed")->sceneObject();
    card->m_NoNetTextObj = Label("NoNet", waiting->transform(), {0, -60}, {w, 40}, 22, "No network")->sceneObject();
    card->m_BgIconObj->SetActive(false);
    card->m_BgCloseObj->SetActive(false);
    card->m_NoNetTextObj->SetActive(false);
    return card;
}

Ref<SceneObject> BuildCardTemplate() {
    Ref<LivePreview> card = BuildCard({}, {0, 0});
    return card->sceneObject();
}

Ref<SceneObject> BuildPreviewRoot() {
    Ref<engine::RectTransform> root = NewRect("LivePreviewRoot", {}, {0, 0}, {LiveTemplates::kCardWidth, 0});
    Ref<LivePreviewRoot> column = root->sceneObject()->AddComponent<LivePreviewRoot>();
    column->m_Content = NewRect("Content", root, {0, 0}, {LiveTemplates::kCardWidth, 0})->sceneObject();
    column->m_Spacing = LiveTemplates::kCardHeight + 20.0f;
    return root->sceneObject();
}

// The layout buttons of a window: smart layout, theatre and leaving it, add.
struct LayoutButtons {
    Ref<SceneObject> root;
    Ref<MXTweenButton> smart, theatre, exitTheatre, add;
    Ref<engine::Image> smartImage;
    Ref<ViewHover> smartHover;
};

LayoutButtons BuildLayoutButtons(const Ref<Transform>& parent, Vector2 at) {
    LayoutButtons buttons;
    Ref<engine::RectTransform> root = NewRect("CollectRoot", parent, at, {120, 380});
    buttons.root = root->sceneObject();
    buttons.smart = Button("SmartLayOutBtn", root, {0, 130}, {110, 110}, "");
    // The button's picture: white while usable, grey while not.
    buttons.smartImage = Graphic<engine::Image>("Icon", buttons.smart->transform(), {0, 0}, {60, 60}, kWhite);
    buttons.smartHover = buttons.smart->sceneObject()->AddComponent<ViewHover>();
    buttons.smartHover->m_InteractiveItem = buttons.smart;
    buttons.smartHover->m_IconObj = buttons.smart->transform()->GetChild(0)->sceneObject();
    buttons.smartHover->m_BtnTipObj = Label("SmartTip", root, {-150, 130}, {180, 40}, 22, "Smart layout")->sceneObject();
    buttons.smartHover->IsLayout = true;
    buttons.theatre = Button("TheatherBtn", root, {0, 0}, {110, 110}, "Theatre");
    buttons.exitTheatre = Button("ExitTheatherBtn", root, {0, 0}, {110, 110}, "Exit");
    buttons.add = Button("AddBtn", root, {0, -130}, {110, 110}, "+");
    return buttons;
}

Ref<SceneObject> BuildLivingWindow() {
    Ref<SceneObject> root = SceneObject::Create("LivingWindowRoot");
    Ref<ARInteractiveItem> body = Body(root, {kWindowWidth, kWindowHeight});
    Ref<LiveMediaPlayer> player = root->AddComponent<LiveMediaPlayer>();
    Ref<LivingWindow> window = root->AddComponent<LivingWindow>();
    window->m_LivingWindowInter = body;
    window->m_MediaPlayer = player;
    Ref<engine::RectTransform> canvas = Canvas(root->transform(), {kWindowWidth + 1500, kWindowHeight + 400});
    Graphic<engine::Image>("Bg", canvas, {0, 0}, {kWindowWidth, kWindowHeight}, kPanel);
    const Vector2 video{kWindowWidth - 40, kWindowHeight - 40};
    Ref<engine::RectTransform> protectedCanvas = NewRect("ProtectCanvas", canvas, {0, 0}, video);
    Ref<engine::RectTransform> plainCanvas = NewRect("NoProtectCanvas", canvas, {0, 0}, video);
    protectedCanvas->sceneObject()->SetLayer(CaptureBehaviourBase::ProtectedLayer);
    Display("ProtectVideo", protectedCanvas, {0, 0}, video, player)
        ->sceneObject()
        ->SetLayer(CaptureBehaviourBase::ProtectedLayer);
    Display("Video", plainCanvas, {0, 0}, video, player);
    window->m_ProtectCanvasObj = protectedCanvas->sceneObject();
    window->m_NoProtectCanvasObj = plainCanvas->sceneObject();
    window->m_BgIcon = Graphic<engine::Image>("BgIcon", canvas, {0, 0}, video, Color(0.12f, 0.12f, 0.15f, 1));
    window->m_BgBtn = window->m_BgIcon->sceneObject()->AddComponent<MXTweenButton>();
    window->m_BgIcon->SetRaycastTarget(true);
    window->m_CloudLoadingObj = Label("CloudLoading", window->m_BgIcon->transform(), {0, 0}, {600, 60}, 34, "Loading…")->sceneObject();
    window->m_CloudCloseObj = Label("CloudClose", window->m_BgIcon->transform(), {0, 0}, {600, 60}, 34, "Loading failed")->sceneObject();
    window->m_MoveBarUIView = Bar(canvas, kWindowHeight / 2 + 45, kWindowWidth, body);
    // The control board under the video grows on hover.
    Ref<engine::RectTransform> board =
        NewRect("OperationBoard", canvas, {0, -kWindowHeight / 2 + 60}, {kWindowWidth - 40, 100});
    window->m_OperationBoardObj = board->sceneObject();
    board->SetLocalScale(Vector3(1, 0.001f, 1));
    Graphic<engine::Image>("BoardBg", board, {0, 0}, {kWindowWidth - 40, 100}, Color(0, 0, 0, 0.6f));
    window->m_PlayBtn = Button("PlayBtn", board, {-kWindowWidth / 2 + 80, 0}, {90, 80}, "Play");
    window->m_PauseBtn = Button("PauseBtn", board, {-kWindowWidth / 2 + 80, 0}, {90, 80}, "II");
    window->m_RefreshBtn = Button("RefreshBtn", board, {-kWindowWidth / 2 + 190, 0}, {90, 80}, "R");
    window->m_VolumeBtn = Button("VolumeBtn", board, {kWindowWidth / 2 - 330, 0}, {90, 80}, "");
    window->m_VolumeIconObj = Label("VolumeIcon", window->m_VolumeBtn->transform(), {0, 0}, {90, 80}, 24, "Vol")->sceneObject();
    window->m_MuteIconObj = Label("MuteIcon", window->m_VolumeBtn->transform(), {0, 0}, {90, 80}, 24, "Off")->sceneObject();
    window->m_TxtMuteTip = Label("MuteTip", board, {kWindowWidth / 2 - 330, 70}, {160, 40}, 22, LivingWindow::MuteText);
    Ref<engine::Image> track = Graphic<engine::Image>("VolumeSlider", board, {kWindowWidth / 2 - 160, 0}, {220, 16},
                                                      Color(1, 1, 1, 0.25f), true);
    Ref<engine::Image> fill = Graphic<engine::Image>("Fill", track->transform(), {0, 0}, {220, 16}, kAccent);
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    Ref<CustomSlider> slider = track->sceneObject()->AddComponent<CustomSlider>();
    slider->m_Fill = fill;
    slider->SetFillValue(LivingWindow::UnmuteVolume);
    window->m_VolumSlider = slider;
    Ref<ARInteractiveItem> sliderItem = track->sceneObject()->AddComponent<ARInteractiveItem>();
    Ref<VolumeView> volume = track->sceneObject()->AddComponent<VolumeView>();
    volume->m_Slider = slider;
    volume->m_SliderInteractive = sliderItem;
    volume->m_IconInteractive = window->m_VolumeBtn;
    window->m_VolumeView = volume;
    window->m_OperateTitleObj = Label("OperateTitle", canvas, {0, kWindowHeight / 2 - 50}, {800, 50}, 28, "")->sceneObject();
    window->m_OperateTitleObj->SetActive(false);
    window->m_MoveGuideTipObj =
        Label("MoveGuideTip", canvas, {0, -kWindowHeight / 2 - 50}, {900, 50}, 28, "Pull the trigger to drop the window")->sceneObject();
    window->m_MoveGuideTipObj->SetActive(false);
    // The layout buttons beside the window, shown while the move handle or their area is pointed at.
    Ref<engine::Image> layoutArea =
        Graphic<engine::Image>("LayoutArea", canvas, {kWindowWidth / 2 + 80, 0}, {140, 420}, Color(1, 1, 1, 0.04f), true);
    window->m_LayoutInter = layoutArea->sceneObject()->AddComponent<ARInteractiveItem>();
    window->m_MoveInter = window->m_MoveBarUIView->m_MoveBtn;
    LayoutButtons layout = BuildLayoutButtons(canvas, {kWindowWidth / 2 + 80, 0});
    window->m_CollectRootObj = layout.root;
    layout.root->SetActive(false);
    window->m_SmartLayOutBtn = layout.smart;
    window->m_SmartLayoutImage = layout.smartImage;
    window->m_SmartLayoutVHover = layout.smartHover;
    window->m_TheatherBtn = layout.theatre;
    window->m_ExitTheatherBtn = layout.exitTheatre;
    window->m_AddBtn = layout.add;
    window->m_CloseBtn = window->m_MoveBarUIView->m_CloseBtn;
    window->m_MoveBtn = window->m_MoveBarUIView->m_MoveBtn;
    window->m_HangingPointObj = SceneObject::Create("HangingPoint", root->transform());
    window->m_HangingPointObj->transform()->SetLocalPosition(Vector3((kWindowWidth / 2 + 450) * kUnit, 0, 0));
    return root;
}

// A film of a result list: its picture, its name on its own canvas (drawn over its neighbours
// while pointed at) and the watched share.
Ref<SceneObject> BuildQueryResultItem() {
    const Vector2 size{460, 120};
    Ref<engine::RectTransform> root = NewRect("QueryResultItem", {}, {0, 0}, size);
    Ref<QueryResultItem> item = root->sceneObject()->AddComponent<QueryResultItem>();
    Ref<engine::Image> body = Graphic<engine::Image>("Body", root, {0, 0}, size, kButton, true);
    item->m_ClickBtn = body->sceneObject()->AddComponent<MXTweenButton>();
    item->m_Inter = item->m_ClickBtn;
    item->m_ResultIcon = Graphic<engine::Image>("Icon", root, {-size.x / 2 + 100, 0}, {180, 100}, Color(0.2f, 0.2f, 0.24f, 1));
    item->m_ResultText = Label("Name", root, {90, 12}, {250, 50}, 24, "", engine::TextAnchor::MiddleLeft);
    item->m_ResultText->sceneObject()->AddComponent<engine::Canvas>();
    Ref<engine::Image> track = Graphic<engine::Image>("Slider", root, {90, -32}, {250, 8}, Color(1, 1, 1, 0.25f));
    Ref<engine::Image> fill = Graphic<engine::Image>("Fill", track->transform(), {0, 0}, {250, 8}, kAccent);
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    item->m_Slider = track->sceneObject()->AddComponent<CustomSlider>();
    item->m_Slider->m_Fill = fill;
    track->sceneObject()->SetActive(false);
    return root->sceneObject();
}

constexpr float kGridWidth = 1100.0f;
constexpr float kGridRowHeight = 330.0f;
constexpr float kPosterStep = 275.0f;

// A classification button of the category bar, fading as a group.
Ref<SceneObject> BuildCategoryButton() {
    const Vector2 size{200, 50};
    Ref<engine::RectTransform> root = NewRect("VodProgramCategoryItem", {}, {0, 0}, size);
    // Placed from the bar's left end.
    root->SetAnchorMin({0, 0.5f});
    root->SetAnchorMax({0, 0.5f});
    root->SetPivot({0, 0.5f});
    Ref<VodProgramCategoryItem> item = root->sceneObject()->AddComponent<VodProgramCategoryItem>();
    item->m_CanvasGroup = root->sceneObject()->AddComponent<engine::CanvasGroup>();
    Ref<MXTweenButton> button = Button("Btn", root, {size.x / 2, 0}, size, "", Color(1, 1, 1, 0.06f));
    Ref<BtnHandleView> handle = button->sceneObject()->AddComponent<BtnHandleView>();
    handle->m_Btn = button;
    handle->m_ARInter = button;
    handle->m_SeletedText = Label("Selected", button->transform(), {0, 0}, size, 24, "");
    handle->m_SeletedText->SetColor(kAccent);
    handle->m_UnSeletedText = Label("UnSelected", button->transform(), {0, 0}, size, 22, "");
    item->m_BtnView = handle;
    return root->sceneObject();
}

// A row of the category grid: four posters, each its picture over its title.
Ref<SceneObject> BuildCategoryFilmRow() {
    Ref<engine::RectTransform> root = NewRect("CategoryFilmItemRoot", {}, {0, 0}, {kGridWidth, kGridRowHeight});
    // Placed from the content's upper left corner, as the list computes its places.
    root->SetAnchorMin({0, 1});
    root->SetAnchorMax({0, 1});
    Ref<CategoryFilmItemRoot> row = root->sceneObject()->AddComponent<CategoryFilmItemRoot>();
    for (int i = 0; i < 4; ++i) {
        const Vector2 at{(static_cast<float>(i) - 1.5f) * kPosterStep, 0};
        Ref<engine::RectTransform> poster = NewRect("CategoryFilmItemView" + std::to_string(i), root, at, {250, kGridRowHeight - 10});
        Ref<CategoryFilmItemView> view = poster->sceneObject()->AddComponent<CategoryFilmItemView>();
        Ref<engine::Image> icon = Graphic<engine::Image>("Icon", poster, {0, 20}, {250, 270}, Color(0.2f, 0.2f, 0.24f, 1), true);
        view->m_Icon = icon;
        view->m_Btn = icon->sceneObject()->AddComponent<MXTweenButton>();
        view->m_ARInter = view->m_Btn;
        view->m_Text = Label("Title", poster, {0, -kGridRowHeight / 2 + 20}, {250, 34}, 22, "");
        row->m_ItemList.push_back(view);
    }
    return root->sceneObject();
}

constexpr float kStripHeight = 400.0f;
constexpr const char* kPublicityPage = "Prefab/PublicityPage";
constexpr const char* kPublicityItem = "Prefab/PublicityItem";

Ref<SceneObject> BuildPublicityPage() { return NewRect("PublicityPage", {}, {0, 0}, {kGridWidth, kStripHeight})->sceneObject(); }

// A featured film: its background picture across the item, its picture at the left and its name.
Ref<SceneObject> BuildPublicityItem() {
    const Vector2 size{kGridWidth - 40, kStripHeight - 20};
    Ref<engine::RectTransform> root = NewRect("PublicityItem", {}, {0, 0}, size);
    Ref<PublicityItem> item = root->sceneObject()->AddComponent<PublicityItem>();
    item->m_RectTrans = root;
    item->m_BgIcon = Graphic<engine::Image>("BgIcon", root, {0, 0}, size, Color(0.18f, 0.18f, 0.22f, 1), true);
    item->m_Btn = item->m_BgIcon->sceneObject()->AddComponent<MXTweenButton>();
    item->m_Inter = item->m_Btn;
    item->m_Icon = Graphic<engine::Image>("Icon", root, {-size.x / 2 + 150, 0}, {240, size.y - 40}, kWhite);
    Ref<engine::Image> shade = Graphic<engine::Image>("NameBg", root, {120, -size.y / 2 + 40}, {size.x - 300, 60}, Color(0, 0, 0, 0.6f));
    (void)shade;
    item->m_NameStr = Label("Name", root, {120, -size.y / 2 + 40}, {size.x - 320, 60}, 32, "", engine::TextAnchor::MiddleLeft);
    item->m_NameStr->SetSupportRichText(true);
    return root->sceneObject();
}

// The strip of featured films above the trends rows, inside the list's content so it scrolls with
// them: a paged view of three pages, one featured item each.
Ref<PublicityView> BuildFeaturedStrip(const Ref<engine::RectTransform>& content) {
    Ref<engine::RectTransform> strip = NewRect("PublicityView", content, {kGridWidth / 2, -kStripHeight / 2 - 10}, {kGridWidth, kStripHeight});
    strip->SetAnchorMin({0, 1});
    strip->SetAnchorMax({0, 1});
    Ref<InfiniteScrollPageView> pages = strip->sceneObject()->AddComponent<InfiniteScrollPageView>();
    pages->scrollDirection = InfiniteScrollPageView::ScrollDirection::Horizontal;
    pages->pagesContainter = strip;
    pages->pagePrefab = kPublicityPage;
    Ref<engine::Transform>* anchors[] = {&pages->m_Anchor_0, &pages->m_Anchor_1, &pages->m_Anchor_2, &pages->m_Anchor_3, &pages->m_Anchor_4};
    for (int i = 0; i < 5; ++i) {
        Ref<SceneObject> anchor = SceneObject::Create("Anchor_" + std::to_string(i), strip);
        anchor->transform()->SetLocalPosition(Vector3((static_cast<float>(i) - 2.0f) * kGridWidth, 0, 0));
        *anchors[i] = anchor->transform();
    }
    Ref<PublicityView> view = strip->sceneObject()->AddComponent<PublicityView>();
    view->scrollPageView = pages;
    view->m_ItemObj = kPublicityItem;
    return view;
}

// A category grid of the TV-show and movie tabs: a vertical recycling list of poster rows and the
// tip shown when the category has no films.
Ref<CategroyFilmItemsHandle> BuildCategoryGrid(const char* name, const Ref<Transform>& parent, Vector2 position, float height,
                                               bool trends) {
    Ref<engine::RectTransform> root = NewRect(name, parent, position, {kGridWidth, height});
    Ref<CategroyFilmItemsHandle> handle = root->sceneObject()->AddComponent<CategroyFilmItemsHandle>();
    handle->IsHaveTrand = trends;
    Ref<engine::RectTransform> viewport = NewRect("Viewport", root, {0, 0}, {kGridWidth, height});
    viewport->sceneObject()->AddComponent<engine::RectMask2D>();
    Ref<engine::Image> area = viewport->sceneObject()->AddComponent<engine::Image>();
    area->SetColor(Color(1, 1, 1, 0.01f));
    viewport->sceneObject()->AddComponent<ARInteractiveItem>();
    Ref<engine::ScrollRect> scroll = viewport->sceneObject()->AddComponent<engine::ScrollRect>();
    Ref<engine::RectTransform> content = NewRect("Content", viewport, {0, 0}, {0, 0});
    content->SetAnchorMin({0.0f, 1.0f});
    content->SetAnchorMax({0.0f, 1.0f});
    content->SetPivot({0.0f, 1.0f});
    content->sceneObject()->AddComponent<engine::CanvasGroup>();
    Ref<engine::GridLayoutGroup> grid = content->sceneObject()->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({kGridWidth, kGridRowHeight});
    grid->SetSpacing({0, 10});
    // The trends rows start below the featured strip.
    grid->SetPadding(engine::RectOffset(0, 0, trends ? static_cast<int>(kStripHeight) + 20 : 10, 10));
    grid->SetConstraintCount(1);
    // The list places its rows itself.
    grid->SetEnabled(false);
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Elastic);
    Ref<ScrollViewOptimizationTool> tool = viewport->sceneObject()->AddComponent<ScrollViewOptimizationTool>();
    tool->fixedCount = static_cast<int>(height / kGridRowHeight) + 3;
    tool->itemPrefab = CategoryFilmItemRoot::Template;
    handle->m_Tool = tool;
    handle->m_Content = content;
    handle->m_TipText = Label("TipText", root, {0, 0}, {kGridWidth, 50}, 28, "No films in this category")->sceneObject();
    handle->m_TipText->SetActive(false);
    if (trends) {
        Ref<PublicityView> strip = BuildFeaturedStrip(content);
        handle->m_ProgramTrans = strip->transform();
        // The strip's own place above the content's top corner, in this canvas's metres.
        handle->m_ProgramOffsetY = (-kStripHeight / 2 - 10) * kMainViewUnit;
    }
    return handle;
}

constexpr const char* kEpiItem = "Prefab/EpiItem";
constexpr const char* kEpisodesItem = "Prefab/EpisodesItem";

// A group tab of the episode selector.
Ref<SceneObject> BuildEpiItem() {
    Ref<MXTweenButton> button = Button("EpiItem", {}, {0, 0}, {100, 40}, "", Color(1, 1, 1, 0.08f));
    Ref<EpiItemHandle> tab = button->sceneObject()->AddComponent<EpiItemHandle>();
    tab->m_Btn = button;
    tab->m_ARInter = button;
    tab->m_SeletedText = Label("Selected", button->transform(), {0, 0}, {100, 40}, 22, "");
    tab->m_SeletedText->SetColor(kAccent);
    tab->m_UnSeletedText = Label("UnSelected", button->transform(), {0, 0}, {100, 40}, 20, "");
    return button->sceneObject();
}

// An episode button: its number, or the playing marker in its place.
Ref<SceneObject> BuildEpisodesItem() {
    Ref<MXTweenButton> button = Button("EpisodesItem", {}, {0, 0}, {48, 44}, "", Color(1, 1, 1, 0.08f));
    Ref<EpisodesItem> episode = button->sceneObject()->AddComponent<EpisodesItem>();
    episode->m_ClickBtn = button;
    episode->m_EpisodesIndex = Label("Index", button->transform(), {0, 0}, {48, 44}, 22, "");
    episode->m_LivingObj = Graphic<engine::Image>("Living", button->transform(), {0, 0}, {20, 20}, kAccent)->sceneObject();
    episode->m_LivingObj->SetActive(false);
    return button->sceneObject();
}

// A labelled line of the details panel.
Ref<engine::Text> DetailLine(const char* name, const Ref<engine::RectTransform>& panel, float y, float height, int fontSize) {
    Ref<engine::Text> text = Label(name, panel, {0, y}, {480, height}, fontSize, "", engine::TextAnchor::UpperLeft);
    text->SetSupportRichText(true);
    return text;
}

// The related films on the film window's left and its details on the right, each with the item
// whose first hover shows the hint, and the hint group itself.
void BuildVodSidePanels(const Ref<VodWindowView>& window, const Ref<engine::RectTransform>& canvas) {
    const float panelHeight = kWindowHeight;
    Ref<engine::RectTransform> related = NewRect("RelatedView", canvas, {-kWindowWidth / 2 - 290, 0}, {520, panelHeight});
    Graphic<engine::Image>("Bg", related, {0, 0}, {520, panelHeight}, kPanel);
    Ref<engine::Image> relatedTip = Graphic<engine::Image>("RelateTipItem", related, {0, panelHeight / 2 - 40}, {500, 60},
                                                           Color(1, 1, 1, 0.04f), true);
    Label("Title", relatedTip->transform(), {0, 0}, {480, 60}, 28, "Related");
    window->m_RelateTipInter = relatedTip->sceneObject()->AddComponent<ARInteractiveItem>();
    Ref<engine::RectTransform> content = NewRect("Content", related, {0, -40}, {500, panelHeight - 100});
    content->sceneObject()->AddComponent<engine::RectMask2D>();
    Ref<engine::VerticalLayoutGroup> rows = content->sceneObject()->AddComponent<engine::VerticalLayoutGroup>();
    rows->SetSpacing(10.0f);
    rows->SetChildAlignment(engine::TextAnchor::UpperCenter);
    rows->SetChildForceExpandHeight(false);
    rows->SetChildControlHeight(false);
    rows->SetChildControlWidth(false);
    window->m_RelatedView = related->sceneObject()->AddComponent<RelatedView>();
    window->m_RelatedView->m_ResultContent = content->sceneObject();

    Ref<engine::RectTransform> details = NewRect("FilmDetailInfoView", canvas, {kWindowWidth / 2 + 440, 0}, {520, panelHeight});
    Graphic<engine::Image>("Bg", details, {0, 0}, {520, panelHeight}, kPanel);
    Ref<FilmDetailInfoView> info = details->sceneObject()->AddComponent<FilmDetailInfoView>();
    Ref<engine::Image> filmTip = Graphic<engine::Image>("FilmTipItem", details, {0, panelHeight / 2 - 40}, {500, 60},
                                                        Color(1, 1, 1, 0.04f), true);
    window->m_FilmTipInter = filmTip->sceneObject()->AddComponent<ARInteractiveItem>();
    info->m_FilmName = Label("FilmName", filmTip->transform(), {0, 0}, {480, 60}, 32, "");
    info->m_FilmCategory = DetailLine("FilmCategory", details, panelHeight / 2 - 110, 40, 24);
    info->m_FilmRatingObjFirst = NewRect("RatingFirst", details, {-180, panelHeight / 2 - 160}, {110, 40})->sceneObject();
    info->m_FilmRatingFirst = Label("Text", info->m_FilmRatingObjFirst->transform(), {0, 0}, {110, 40}, 22, "");
    info->m_FilmRatingObjSecond = NewRect("RatingSecond", details, {-60, panelHeight / 2 - 160}, {110, 40})->sceneObject();
    info->m_FilmRatingSecond = Label("Text", info->m_FilmRatingObjSecond->transform(), {0, 0}, {110, 40}, 22, "");
    info->m_FilmDate = DetailLine("FilmDate", details, panelHeight / 2 - 210, 40, 24);
    info->m_FilmDirector = DetailLine("FilmDirector", details, panelHeight / 2 - 260, 40, 24);
    info->m_FilmCast = DetailLine("FilmCast", details, panelHeight / 2 - 320, 70, 24);
    info->m_FilmDescribe = DetailLine("FilmDescribe", details, -60, 420, 22);
    info->m_EpisodesObj = NewRect("Episodes", details, {0, -panelHeight / 2 + 60}, {500, 100})->sceneObject();
    // The episode selector under the details, tabs above their nine buttons.
    Ref<engine::RectTransform> selector = NewRect("EpisodesViewHandle", details, {0, -panelHeight / 2 + 60}, {500, 100});
    Ref<EpisodesViewHandle> episodes = selector->sceneObject()->AddComponent<EpisodesViewHandle>();
    Ref<engine::RectTransform> tabs = NewRect("EpisodesContent", selector, {0, 30}, {500, 40});
    Ref<engine::HorizontalLayoutGroup> tabRow = tabs->sceneObject()->AddComponent<engine::HorizontalLayoutGroup>();
    tabRow->SetSpacing(8.0f);
    tabRow->SetChildForceExpandWidth(false);
    tabRow->SetChildControlWidth(false);
    Ref<engine::RectTransform> buttons = NewRect("EpiInfoContent", selector, {0, -20}, {500, 44});
    Ref<engine::HorizontalLayoutGroup> buttonRow = buttons->sceneObject()->AddComponent<engine::HorizontalLayoutGroup>();
    buttonRow->SetSpacing(6.0f);
    buttonRow->SetChildForceExpandWidth(false);
    buttonRow->SetChildControlWidth(false);
    episodes->m_EpisodesContent = tabs;
    episodes->m_EpiItemObj = kEpiItem;
    episodes->m_EpiInfoContent = buttons;
    episodes->m_EpiInfoItemObj = kEpisodesItem;
    info->m_EpisodesViewHandle = selector->sceneObject();
    window->m_FilmDetailInfoView = info;

    Ref<engine::RectTransform> tips = NewRect("RelateTipGroup", canvas, {0, kWindowHeight / 2 + 140}, {900, 60});
    window->m_RelateTipGroup = tips->sceneObject()->AddComponent<engine::CanvasGroup>();
    window->m_RelateTipObj =
        Label("RelateTip", tips, {0, 0}, {900, 60}, 26, "Films like this one, press one to watch it")->sceneObject();
    window->m_FilmTipObj = Label("FilmTip", tips, {0, 0}, {900, 60}, 26, "All about the film you are watching")->sceneObject();
    tips->sceneObject()->SetActive(false);
}

// The film window's advert layer over the film: its own player and surfaces, its control board,
// the countdown box with the film's picture, the skip button, and its cover.
void BuildAdvertLayer(const Ref<VodWindowView>& window, const Ref<engine::RectTransform>& canvas) {
    const Vector2 video{kWindowWidth - 40, kWindowHeight - 40};
    Ref<engine::RectTransform> layer = NewRect("AdvertHandle", canvas, {0, 0}, video);
    Ref<SceneObject> object = layer->sceneObject();
    Ref<LiveMediaPlayer> player = object->AddComponent<LiveMediaPlayer>();
    Ref<AdvertHandle> advert = object->AddComponent<AdvertHandle>();
    advert->m_VodWindowView = window;
    advert->m_MediaPlayer = player;
    Ref<engine::RectTransform> protectedCanvas = NewRect("ProtectCanvas", layer, {0, 0}, video);
    Ref<engine::RectTransform> plainCanvas = NewRect("NoProtectCanvas", layer, {0, 0}, video);
    protectedCanvas->sceneObject()->SetLayer(CaptureBehaviourBase::ProtectedLayer);
    Display("ProtectVideo", protectedCanvas, {0, 0}, video, player)->sceneObject()->SetLayer(CaptureBehaviourBase::ProtectedLayer);
    Display("Video", plainCanvas, {0, 0}, video, player);
    advert->m_ProtectCanvasObj = protectedCanvas->sceneObject();
    advert->m_NoProtectCanvasObj = plainCanvas->sceneObject();
    window->m_AdBgIcon = Graphic<engine::Image>("AdBgIcon", layer, {0, 0}, video, Color(0.12f, 0.12f, 0.15f, 1));
    window->m_AdCloudLoadingObj = Label("AdCloudLoading", window->m_AdBgIcon->transform(), {0, 0}, {600, 60}, 34, "Loading…")->sceneObject();
    window->m_AdCloudCloseObj =
        Label("AdCloudClose", window->m_AdBgIcon->transform(), {0, 0}, {600, 60}, 34, "Loading failed")->sceneObject();
    Ref<engine::Image> box = Graphic<engine::Image>("CountDownBox", layer, {video.x / 2 - 170, -video.y / 2 + 210}, {300, 120},
                                                    Color(0, 0, 0, 0.7f));
    advert->m_FilmRootObj = box->sceneObject();
    advert->m_FilmIcon = Graphic<engine::Image>("FilmIcon", box->transform(), {-80, 0}, {120, 100}, Color(0.2f, 0.2f, 0.24f, 1));
    advert->m_TimeText = Label("TimeText", box->transform(), {70, 0}, {140, 100}, 48, "5");
    advert->m_SkipBtn = Button("SkipBtn", layer, {video.x / 2 - 170, -video.y / 2 + 210}, {300, 120}, "Skip ad");
    Ref<engine::RectTransform> board = NewRect("AdOperationBoard", layer, {0, -kWindowHeight / 2 + 80}, {kWindowWidth - 40, 140});
    advert->m_OperationBoardObj = board->sceneObject();
    Graphic<engine::Image>("BoardBg", board, {0, 0}, {kWindowWidth - 40, 140}, Color(0, 0, 0, 0.6f));
    advert->m_PlayBtn = Button("AdPlayBtn", board, {-kWindowWidth / 2 + 190, -20}, {90, 80}, "Play");
    advert->m_PauseBtn = Button("AdPauseBtn", board, {-kWindowWidth / 2 + 190, -20}, {90, 80}, "II");
    advert->m_FilmCurrentTime = Label("AdCurrentTime", board, {-kWindowWidth / 2 + 440, -20}, {140, 50}, 26, "00:00");
    advert->m_FilmDurationTime = Label("AdDurationTime", board, {kWindowWidth / 2 - 100, -20}, {140, 50}, 26, "00:00");
    const float track = kWindowWidth - 720;
    Ref<engine::Image> bar = Graphic<engine::Image>("AdSlider", board, {60, -20}, {track, 16}, Color(1, 1, 1, 0.25f));
    Ref<engine::Image> fill = Graphic<engine::Image>("Fill", bar->transform(), {0, 0}, {track, 16}, Color(0.95f, 0.75f, 0.2f, 1));
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    advert->m_Slider = bar->sceneObject()->AddComponent<CustomSlider>();
    advert->m_Slider->m_Fill = fill;
    Ref<engine::RectTransform> collect = NewRect("AdCollectRoot", layer, {kWindowWidth / 2 + 80, 0}, {120, 380});
    advert->m_CollectRootObj = collect->sceneObject();
    advert->m_TheatherBtn = Button("AdTheatherBtn", collect, {0, 0}, {110, 110}, "Theatre");
    advert->m_ExitTheatherBtn = Button("AdExitTheatherBtn", collect, {0, 0}, {110, 110}, "Exit");
    collect->sceneObject()->SetActive(false);
    advert->m_MoveBtn = Button("AdMoveBtn", board, {kWindowWidth / 2 - 220, -20}, {90, 80}, "Move");
    advert->m_MoveInter = advert->m_MoveBtn;
    advert->m_LayoutInter = window->m_LayoutInter;
    window->m_AdvertHandle = advert;
}

// The speed button of the film window's board and, above it, its five speeds, which pop out while
// the laser rests on the button or on them.
void BuildSpeedPanel(const Ref<VodWindowView>& window, const Ref<engine::RectTransform>& board, const Ref<LiveMediaPlayer>& player) {
    Ref<engine::Image> area = Graphic<engine::Image>("DoubleSpeedBtnView", board, {kWindowWidth / 2 - 235, -20}, {90, 80},
                                                     Color(1, 1, 1, 0.01f), true);
    Ref<DoubleSpeedBtnView> pop = area->sceneObject()->AddComponent<DoubleSpeedBtnView>();
    pop->m_Inter = area->sceneObject()->AddComponent<ARInteractiveItem>();
    pop->m_BgObj = Graphic<engine::Image>("Bg", area->transform(), {0, 0}, {90, 80}, Color(1, 1, 1, 0.15f))->sceneObject();
    window->m_DoubleSpeedBtn = Button("DoubleSpeedBtn", area->transform(), {0, 0}, {90, 80}, "Speed", Color(0, 0, 0, 0));
    Ref<engine::RectTransform> items = NewRect("DoubleSpeedItemRoot", area->transform(), {0, 40}, {90, 0});
    pop->m_DoubleSpeedItemRootObj = items->sceneObject();
    Ref<DoubleSpeedHandle> speeds = items->sceneObject()->AddComponent<DoubleSpeedHandle>();
    speeds->m_MediaPlayer = player;
    const char* labels[] = {"0.5x", "0.75x", "1x", "1.5x", "2x"};
    for (int i = 0; i < 5; ++i) {
        const Vector2 size{90, 46};
        Ref<MXTweenButton> button = Button(std::string("Speed") + labels[i], items, {0, 30.0f + 50.0f * static_cast<float>(i)},
                                           size, "", Color(0, 0, 0, 0.7f));
        Ref<BtnHandleView> handle = button->sceneObject()->AddComponent<BtnHandleView>();
        handle->m_Btn = button;
        handle->m_ARInter = button;
        handle->m_SeletedText = Label("Selected", button->transform(), {0, 0}, size, 22, labels[i]);
        handle->m_SeletedText->SetColor(kAccent);
        handle->m_UnSeletedText = Label("UnSelected", button->transform(), {0, 0}, size, 20, labels[i]);
        speeds->m_BtnHandleViewList.push_back(handle);
    }
    window->m_DoubleSpeedHandle = speeds;
}

// The film window: the film's surface (protected or not) under its cover, the bar, the control
// board with play, pause, 15 s back and forward, the progress bar and its times, the replay
// button, and theatre beside the window.
Ref<SceneObject> BuildVodWindow() {
    Ref<SceneObject> root = SceneObject::Create("VodWindowRoot");
    Ref<ARInteractiveItem> body = Body(root, {kWindowWidth, kWindowHeight});
    Ref<LiveMediaPlayer> player = root->AddComponent<LiveMediaPlayer>();
    Ref<VodWindowView> window = root->AddComponent<VodWindowView>();
    window->m_LivingWindowInter = body;
    window->m_MediaPlayer = player;
    Ref<engine::RectTransform> canvas = Canvas(root->transform(), {kWindowWidth + 300, kWindowHeight + 200});
    Graphic<engine::Image>("Bg", canvas, {0, 0}, {kWindowWidth, kWindowHeight}, kPanel);
    const Vector2 video{kWindowWidth - 40, kWindowHeight - 40};
    Ref<engine::RectTransform> film = NewRect("FilmRoot", canvas, {0, 0}, video);
    window->m_FilmRoot = film->sceneObject();
    Ref<engine::RectTransform> protectedCanvas = NewRect("ProtectCanvas", film, {0, 0}, video);
    Ref<engine::RectTransform> plainCanvas = NewRect("NoProtectCanvas", film, {0, 0}, video);
    protectedCanvas->sceneObject()->SetLayer(CaptureBehaviourBase::ProtectedLayer);
    Display("ProtectVideo", protectedCanvas, {0, 0}, video, player)
        ->sceneObject()
        ->SetLayer(CaptureBehaviourBase::ProtectedLayer);
    Display("Video", plainCanvas, {0, 0}, video, player);
    window->m_ProtectCanvasObj = protectedCanvas->sceneObject();
    window->m_NoProtectCanvasObj = plainCanvas->sceneObject();
    window->m_BgIcon = Graphic<engine::Image>("BgIcon", canvas, {0, 0}, video, Color(0.12f, 0.12f, 0.15f, 1));
    window->m_CloudLoadingObj = Label("CloudLoading", window->m_BgIcon->transform(), {0, 0}, {600, 60}, 34, "Loading…")->sceneObject();
    window->m_CloudCloseObj = Label("CloudClose", window->m_BgIcon->transform(), {0, 0}, {600, 60}, 34, "Loading failed")->sceneObject();
    window->m_MoveBarUIView = Bar(canvas, kWindowHeight / 2 + 45, kWindowWidth, body);
    Ref<engine::RectTransform> board =
        NewRect("OperationBoard", canvas, {0, -kWindowHeight / 2 + 80}, {kWindowWidth - 40, 140});
    window->m_OperationBoardObj = board->sceneObject();
    Graphic<engine::Image>("BoardBg", board, {0, 0}, {kWindowWidth - 40, 140}, Color(0, 0, 0, 0.6f));
    window->m_BackOffBtn = Button("BackOffBtn", board, {-kWindowWidth / 2 + 80, -20}, {90, 80}, "-15");
    window->m_PlayBtn = Button("PlayBtn", board, {-kWindowWidth / 2 + 190, -20}, {90, 80}, "Play");
    window->m_PauseBtn = Button("PauseBtn", board, {-kWindowWidth / 2 + 190, -20}, {90, 80}, "II");
    window->m_BackForwardBtn = Button("BackForwardBtn", board, {-kWindowWidth / 2 + 300, -20}, {90, 80}, "+15");
    window->m_FilmCurrentTime = Label("FilmCurrentTime", board, {-kWindowWidth / 2 + 440, -20}, {140, 50}, 26, "00:00");
    window->m_FilmDurationTime = Label("FilmDurationTime", board, {kWindowWidth / 2 - 100, -20}, {140, 50}, 26, "00:00");
    const float track = kWindowWidth - 720;
    Ref<engine::Image> bar = Graphic<engine::Image>("Slider", board, {60, -20}, {track, 16}, Color(1, 1, 1, 0.25f), true);
    Ref<engine::Image> fill = Graphic<engine::Image>("Fill", bar->transform(), {0, 0}, {track, 16}, kAccent);
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    window->m_Slider = bar->sceneObject()->AddComponent<CustomSlider>();
    window->m_Slider->m_Fill = fill;
    bar->sceneObject()->AddComponent<ARInteractiveItem>();
    BuildSpeedPanel(window, board, player);
    window->m_ReplayBtn = Button("ReplayBtn", canvas, {0, 0}, {200, 200}, "Replay");
    window->m_OperateTitleObj = Label("OperateTitle", canvas, {0, kWindowHeight / 2 - 50}, {800, 50}, 28, "")->sceneObject();
    window->m_OperateTitleObj->SetActive(false);
    window->m_MoveGuideTipObj =
        Label("MoveGuideTip", canvas, {0, -kWindowHeight / 2 - 50}, {900, 50}, 28, "Pull the trigger to drop the window")->sceneObject();
    window->m_MoveGuideTipObj->SetActive(false);
    Ref<engine::Image> layoutArea =
        Graphic<engine::Image>("LayoutArea", canvas, {kWindowWidth / 2 + 80, 0}, {140, 420}, Color(1, 1, 1, 0.04f), true);
    window->m_LayoutInter = layoutArea->sceneObject()->AddComponent<ARInteractiveItem>();
    window->m_MoveInter = window->m_MoveBarUIView->m_MoveBtn;
    Ref<engine::RectTransform> layout = NewRect("CollectRoot", canvas, {kWindowWidth / 2 + 80, 0}, {120, 380});
    window->m_CollectRootObj = layout->sceneObject();
    window->m_TheatherBtn = Button("TheatherBtn", layout, {0, 0}, {110, 110}, "Theatre");
    window->m_ExitTheatherBtn = Button("ExitTheatherBtn", layout, {0, 0}, {110, 110}, "Exit");
    layout->sceneObject()->SetActive(false);
    window->m_CloseBtn = window->m_MoveBarUIView->m_CloseBtn;
    window->m_MoveBtn = window->m_MoveBarUIView->m_MoveBtn;
    BuildVodSidePanels(window, canvas);
    BuildAdvertLayer(window, canvas);
    return root;
}

Ref<SceneObject> BuildProgramWindow() {
    const Vector2 size{LiveTemplates::kCardWidth + 80, kWindowHeight * 1.6f};
    Ref<SceneObject> root = SceneObject::Create("LivingProgramWindow");
    Ref<ARInteractiveItem> body = Body(root, size);
    Ref<LivingProgramWindow> window = root->AddComponent<LivingProgramWindow>();
    window->m_WindowInter = body;
    Ref<engine::RectTransform> canvas = Canvas(root->transform(), {size.x + 300, size.y + 200});
    Graphic<engine::Image>("Bg", canvas, {0, 0}, size, kPanel);
    window->m_LivePreviewRootObj =
        NewRect("LivePreviewRoot", canvas, {0, 0}, {LiveTemplates::kCardWidth, size.y})->sceneObject();
    window->m_MoveBarUIView = Bar(canvas, size.y / 2 + 45, size.x, body);
    window->m_CloseBtn = window->m_MoveBarUIView->m_CloseBtn;
    Ref<engine::RectTransform> board = NewRect("OperationBoard", canvas, {size.x / 2 + 80, 0}, {140, 420});
    window->m_OperationBoardObj = board->sceneObject();
    LayoutButtons layout = BuildLayoutButtons(board, {0, 0});
    window->m_SmartBtn = layout.smart;
    window->m_SmartLayoutImage = layout.smartImage;
    window->m_TheatherBtn = layout.theatre;
    window->m_ExitTheatherBtn = layout.exitTheatre;
    window->m_AddBtn = layout.add;
    window->m_MoveGuideTipObj =
        Label("MoveGuideTip", canvas, {0, -size.y / 2 - 50}, {900, 50}, 28, "Pull the trigger to drop the window")->sceneObject();
    window->m_MoveGuideTipObj->SetActive(false);
    window->m_HangingPointObj = SceneObject::Create("HangingPoint", root->transform());
    window->m_HangingPointObj->transform()->SetLocalPosition(Vector3((size.x / 2 + 450) * kUnit, 0, 0));
    return root;
}

// The slots of the layouts, in the layout view's own units; a window's scale is 200 times its
// slot's, under the view's scale of 4: 4 × 200 × 0.0316² makes a laid-out window 0.8 of its size.
constexpr float kSlotScale = 0.0316f;

void Slot(std::vector<Ref<Transform>>& list, const Ref<Transform>& parent, Vector3 at, float scale = kSlotScale) {
    Ref<SceneObject> slot = SceneObject::Create("Slot" + std::to_string(list.size()), parent);
    slot->transform()->SetLocalPosition(at);
    slot->transform()->SetLocalScale(Vector3::one * scale);
    list.push_back(slot->transform());
}

Ref<SceneObject> BuildCollectItem() {
    Ref<SceneObject> slot = SceneObject::Create("CollectViewItem");
    slot->transform()->SetLocalScale(Vector3::one * (kSlotScale * 0.6f));
    return slot;
}

Ref<SceneObject> BuildCollectView() {
    Ref<SceneObject> root = SceneObject::Create("CollectView");
    Ref<engine::BoxCollider> collider = root->AddComponent<engine::BoxCollider>();
    collider->SetCenter(Vector3(0, 0, 0.05f));
    collider->SetSize(Vector3(1.2f, 0.6f, 0.01f));
    root->AddComponent<MoveablePhysicsObject>();
    Ref<ARInteractiveItem> item = root->AddComponent<ARInteractiveItem>();
    Ref<CollectView> view = root->AddComponent<CollectView>();
    view->m_ARInter = item;
    Ref<engine::RectTransform> canvas = NewRect("Canvas", root->transform(), {0, 0}, {1300, 700});
    canvas->SetLocalScale(Vector3::one * kUnit);
    canvas->sceneObject()->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    view->m_SmartLayoutObj = Graphic<engine::Image>("SmartFrame", canvas, {0, 0}, {1300, 700}, Color(1, 1, 1, 0.05f))->sceneObject();
    view->m_TheatherModeObj = Graphic<engine::Image>("TheatreFrame", canvas, {0, 0}, {1300, 700}, Color(1, 1, 1, 0.05f))->sceneObject();
    view->m_GuideTipObj = Label("GuideTip", canvas, {0, -380}, {1000, 50}, 30, "Pull the trigger to place the windows")->sceneObject();
    view->m_TheatherGuideTipObj =
        Label("TheatreTip", canvas, {0, -380}, {1000, 50}, 30, "Pull the trigger to place the theatre")->sceneObject();
    const Ref<Transform> t = root->transform();
    const float w = 0.3f, h = 0.17f;
    Slot(view->TwoTransList, t, {-w / 2 - 0.01f, 0, 0});
    Slot(view->TwoTransList, t, {w / 2 + 0.01f, 0, 0});
    Slot(view->ThreeTransList, t, {0, 0, 0});
    Slot(view->ThreeTransList, t, {-w - 0.02f, 0, -0.05f});
    Slot(view->ThreeTransList, t, {w + 0.02f, 0, -0.05f});
    Slot(view->FourTransList, t, {-w / 2 - 0.01f, h / 2 + 0.01f, 0});
    Slot(view->FourTransList, t, {w / 2 + 0.01f, h / 2 + 0.01f, 0});
    Slot(view->FourTransList, t, {-w / 2 - 0.01f, -h / 2 - 0.01f, 0});
    Slot(view->FourTransList, t, {w / 2 + 0.01f, -h / 2 - 0.01f, 0});
    Slot(view->FiveTransList, t, {0, 0, 0});
    Slot(view->FiveTransList, t, {-w - 0.02f, h / 2, -0.05f});
    Slot(view->FiveTransList, t, {w + 0.02f, h / 2, -0.05f});
    Slot(view->FiveTransList, t, {-w - 0.02f, -h / 2, -0.05f});
    Slot(view->FiveTransList, t, {w + 0.02f, -h / 2, -0.05f});
    Slot(view->ModeFiveTransList, t, {0, 0.04f, 0}, kSlotScale * 1.3f);
    Ref<SceneObject> content = SceneObject::Create("Content", t);
    content->transform()->SetLocalPosition(Vector3(0, -0.2f, 0));
    view->m_Content = content;
    view->m_ItemSpacing = 0.14f;
    view->m_SmartLayoutObj->SetActive(false);
    view->m_TheatherModeObj->SetActive(false);
    view->m_GuideTipObj->SetActive(false);
    view->m_TheatherGuideTipObj->SetActive(false);
    return root;
}

void Register(const char* path, engine::Templates::Builder builder) {
    if (!engine::Templates::Exists(path)) engine::Templates::Register(path, std::move(builder));
}

}  // namespace

void LiveTemplates::Register() {
    dirudu::Register(LivingWindow::Template, BuildLivingWindow);
    dirudu::Register(LivingProgramWindow::Template, BuildProgramWindow);
    dirudu::Register(VodWindowView::Template, BuildVodWindow);
    dirudu::Register(LivePreviewRoot::Template, BuildPreviewRoot);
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
    WatchNowTemplates::Register();
    YoutubeTemplates::Register();
}

namespace {

// The channel choice of the TV-show and movie tabs, at the panel's top left.
void BuildChannelButtons(const Ref<LiveProgramMainView>& view, const Ref<engine::RectTransform>& tv) {
    const char* names[] = {"CONtv", "Bloody Disgusting"};
    Ref<BtnHandleView>* fields[] = {&view->m_ContvBtn, &view->m_BloodyBtn};
    for (int i = 0; i < 2; ++i) {
        const Vector2 at{-tv->sizeDelta().x / 2 + 140 + 280.0f * static_cast<float>(i), tv->sizeDelta().y / 2 - 40};
        Ref<MXTweenButton> button = Button(names[i], tv, at, {260, 56}, "", Color(1, 1, 1, 0.08f));
        Ref<BtnHandleView> handle = button->sceneObject()->AddComponent<BtnHandleView>();
        handle->m_Btn = button;
        handle->m_ARInter = button;
        handle->m_SeletedText = Label("Selected", button->transform(), {0, 0}, {260, 56}, 26, names[i]);
        handle->m_SeletedText->SetColor(kAccent);
        handle->m_UnSeletedText = Label("UnSelected", button->transform(), {0, 0}, {260, 56}, 24, names[i]);
        *fields[i] = handle;
    }
}

// The search panel: the text input, the history and collapse buttons, the title, the no-result
// text and the list under them.
Ref<QueryHandleView> BuildQueryPanel(const Ref<Transform>& parent, Vector2 position, float height) {
    const float width = 480;
    Ref<engine::RectTransform> root = NewRect("QueryHandleView", parent, position, {width, height});
    Ref<engine::CanvasGroup> group = root->sceneObject()->AddComponent<engine::CanvasGroup>();
    Ref<QueryHandleView> panel = root->sceneObject()->AddComponent<QueryHandleView>();
    panel->m_Group = group;
    const float top = height / 2;
    Ref<engine::Image> field = Graphic<engine::Image>("QueryInput", root, {-60, top - 40}, {340, 56}, Color(1, 1, 1, 0.12f), true);
    Ref<engine::Text> text = Label("Text", field->transform(), {0, 0}, {320, 50}, 24, "", engine::TextAnchor::MiddleLeft);
    Ref<engine::Text> placeholder = Label("Placeholder", field->transform(), {0, 0}, {320, 50}, 24, "Search films",
                                          engine::TextAnchor::MiddleLeft);
    placeholder->SetColor(Color(1, 1, 1, 0.5f));
    Ref<engine::InputField> input = field->sceneObject()->AddComponent<engine::InputField>();
    input->SetTextComponent(text);
    input->SetPlaceholder(placeholder);
    Ref<QueryInputHanle> handle = field->sceneObject()->AddComponent<QueryInputHanle>();
    handle->m_InputField = input;
    handle->m_Interactive = field->sceneObject()->AddComponent<ARInteractiveItem>();
    handle->m_QueryHandleView = panel;
    panel->m_HistoryBtn = Button("HistoryBtn", root, {160, top - 40}, {100, 56}, "History");
    panel->m_CollapseBtn = Button("CollapseBtn", root, {width / 2 - 30, top - 40}, {50, 56}, "^");
    panel->m_HistoryTitle = Label("Title", root, {0, top - 100}, {width, 40}, 26, "", engine::TextAnchor::MiddleLeft);
    Ref<engine::RectTransform> list = NewRect("QueryResultView", root, {0, top - 130}, {width, height - 140});
    // The list collapses towards its top.
    list->SetPivot({0.5f, 1});
    Ref<QueryResultView> results = list->sceneObject()->AddComponent<QueryResultView>();
    Ref<engine::RectTransform> content = NewRect("Content", list, {0, 0}, {width, height - 140});
    // Hung from the list's top, so the list's scroll reset (anchored y 0) shows its first item under the title.
    content->SetAnchorMin({0.5f, 1});
    content->SetAnchorMax({0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    content->sceneObject()->AddComponent<engine::RectMask2D>();
    Ref<engine::VerticalLayoutGroup> rows = content->sceneObject()->AddComponent<engine::VerticalLayoutGroup>();
    rows->SetSpacing(10.0f);
    rows->SetChildAlignment(engine::TextAnchor::UpperCenter);
    rows->SetChildForceExpandHeight(false);
    rows->SetChildControlHeight(false);
    rows->SetChildControlWidth(false);
    results->m_ResultContent = content->sceneObject();
    results->m_RectTran = content;
    panel->m_NoResultText = Label("NoResult", list, {0, -60}, {width, 40}, 24, "");
    panel->m_NoResultText->sceneObject()->SetActive(false);
    results->m_NoResultText = panel->m_NoResultText;
    panel->m_QueryResultView = results;
    return panel;
}

// The film detail card over the search panel's place: texts down its left, the poster at its top
// right and three screenshot slots that change places along its foot.
Ref<PublicityDetailView> BuildDetailCard(const Ref<Transform>& parent, Vector2 position, float height) {
    const float width = 480;
    Ref<engine::RectTransform> root = NewRect("PublicityDetailView", parent, position, {width, height});
    Graphic<engine::Image>("Bg", root, {0, 0}, {width, height}, Color(0.1f, 0.1f, 0.13f, 0.97f));
    Ref<PublicityDetailView> card = root->sceneObject()->AddComponent<PublicityDetailView>();
    const float top = height / 2;
    const float left = -width / 2 + 20;
    auto line = [&](const char* name, float y, float h, int size) {
        Ref<engine::Text> text = Label(name, root, {left + 150, y}, {300, h}, size, "", engine::TextAnchor::UpperLeft);
        text->SetSupportRichText(true);
        return text;
    };
    card->m_VerticalIcon = Graphic<engine::Image>("VerticalIcon", root, {width / 2 - 90, top - 130}, {150, 220}, kWhite);
    card->m_OriginIcon = Graphic<engine::Image>("OriginIcon", root, {width / 2 - 90, top - 130}, {150, 220}, kWhite);
    card->m_FilmName = line("FilmName", top - 40, 50, 30);
    card->m_FilmName->rectTransform()->SetAnchoredPosition({left + 130, top - 40});
    card->m_FilmName->rectTransform()->SetSizeDelta({260, 50});
    const char* boxes[] = {"RatingFirst", "RatingSecond"};
    Ref<SceneObject>* boxFields[] = {&card->m_FilmRatingObjFirst, &card->m_FilmRatingObjSecond};
    Ref<engine::Text>* textFields[] = {&card->m_FilmRatingFirst, &card->m_FilmRatingSecond};
    for (int i = 0; i < 2; ++i) {
        Ref<engine::Image> box = Graphic<engine::Image>(boxes[i], root, {left + 40 + 90.0f * static_cast<float>(i), top - 95}, {80, 34},
                                                        Color(1, 1, 1, 0.15f));
        *boxFields[i] = box->sceneObject();
        *textFields[i] = Label("Code", box->transform(), {0, 0}, {80, 34}, 20, "");
    }
    card->m_FilmCategoryText = line("FilmCategory", top - 125, 34, 22);
    card->m_FilmDurationText = line("FilmDuration", top - 160, 34, 22);
    card->m_FilmDirectoryText = line("FilmDirector", top - 195, 34, 20);
    card->m_StarringName = line("FilmCast", top - 230, 60, 20);
    card->m_FilmDetailText = Label("FilmDetail", root, {0, top - 350}, {width - 40, 150}, 22, "", engine::TextAnchor::UpperLeft);
    // The three screenshot places, the front one largest.
    Ref<engine::RectTransform> shots = NewRect("Screenshots", root, {0, -height / 2 + 140}, {width, 240});
    const Vector3 places[] = {{0, 0, 0}, {-130, 10, 0}, {130, 10, 0}};
    const float scales[] = {1.0f, 0.7f, 0.7f};
    std::vector<Ref<Transform>> markers;
    for (int i = 0; i < 3; ++i) {
        Ref<SceneObject> marker = SceneObject::Create("PosterPos" + std::to_string(i), shots);
        marker->transform()->SetLocalPosition(places[i]);
        marker->transform()->SetLocalScale(Vector3::one * scales[i]);
        markers.push_back(marker->transform());
    }
    Ref<engine::Image>* icons[] = {&card->m_PosterIcon0, &card->m_PosterIcon1, &card->m_PosterIcon2};
    for (int i = 0; i < 3; ++i) {
        Ref<engine::Image> shot = Graphic<engine::Image>("PosterIcon" + std::to_string(i), shots, {0, 0}, {260, 150}, kWhite);
        *icons[i] = shot;
        Ref<PosterHandle> slot = shot->sceneObject()->AddComponent<PosterHandle>();
        slot->m_PosterPosList = markers;
        card->m_PosterHandleList.push_back(slot);
    }
    return card;
}

}  // namespace

void LiveTemplates::BuildMainViewCanvas(const Ref<LiveProgramMainView>& view) {
    const Vector2 size{1700, 1000};
    Ref<engine::RectTransform> canvas = Canvas(view->transform(), size, kMainViewUnit);
    Graphic<engine::Image>("Bg", canvas, {0, 0}, size, kPanel);
    // The bars stand above the panel.
    Ref<VodMoveWidgetBarUIView> bar = Bar(canvas, size.y / 2 + 45, size.x, nullptr);
    bar->SetBtnState(false, false);
    view->m_MoveBarUIView = bar->sceneObject();
    Ref<VodMoveWidgetBarUIView> watchNowBar = Bar(canvas, size.y / 2 + 45, size.x, nullptr);
    watchNowBar->SetBtnState(false, false);
    view->m_WatchNowMoveBarUIView = watchNowBar->sceneObject();
    // The tabs along the top.
    const char* tabs[] = {"Watch now", "Live TV", "TV shows", "Movies", "YouTube"};
    Ref<BtnHandleView>* fields[] = {&view->m_WathchNowBtn, &view->m_TVProgramBtn, &view->m_TVShowBtn, &view->m_MoviesBtn,
                                    &view->m_YoutubeBtn};
    for (int i = 0; i < 5; ++i) {
        Ref<MXTweenButton> button = Button(tabs[i], canvas, {-600.0f + 300.0f * static_cast<float>(i), size.y / 2 - 70}, {260, 70}, "",
                                           Color(1, 1, 1, 0.08f));
        Ref<BtnHandleView> handle = button->sceneObject()->AddComponent<BtnHandleView>();
        handle->m_Btn = button;
        handle->m_ARInter = button;
        handle->m_SeletedText = Label("Selected", button->transform(), {0, 0}, {260, 70}, 32, tabs[i]);
        handle->m_SeletedText->SetColor(kAccent);
        handle->m_UnSeletedText = Label("UnSelected", button->transform(), {0, 0}, {260, 70}, 30, tabs[i]);
        *fields[i] = handle;
    }
    view->m_ChannelObj = NewRect("ChannelObj", canvas, {0, 0}, {10, 10})->sceneObject();
    view->m_YoutubeChannelObj = NewRect("YoutubeChannelObj", canvas, {0, 0}, {10, 10})->sceneObject();
    auto panel = [&canvas, &size](const char* name) {
        Ref<engine::RectTransform> rect = NewRect(name, canvas, {0, -60}, {size.x - 40, size.y - 160});
        rect->sceneObject()->AddComponent<engine::CanvasGroup>();
        rect->sceneObject()->AddComponent<ShowHandleView>();
        return rect;
    };
    Ref<engine::RectTransform> living = panel("LivingRootView");
    view->m_LivingRootView = living->sceneObject();
    for (int i = 0; i < kMainViewCards; ++i) {
        const float x = (static_cast<float>(i) - (kMainViewCards - 1) * 0.5f) * (kCardWidth + 40.0f);
        view->m_LivePreviewList.push_back(BuildCard(living, {x, 0}));
    }
    Ref<engine::RectTransform> tv = panel("TvRootView");
    view->m_TvRootView = tv->sceneObject();
    Ref<engine::RectTransform> youtube = panel("YoutubeRootView");
    view->m_YoutubeRootView = youtube->sceneObject();
    YoutubeTemplates::BuildTab(youtube);
    // The posters stand in metres before the panel, outside its canvas's units.
    Ref<WatchNowViewHandle> watchNow = WatchNowTemplates::BuildTab(view->transform());
    watchNow->transform()->SetLocalPosition(Vector3(0, -0.04f, -0.05f));
    view->m_WatchnowView = watchNow->sceneObject();
    auto child = [](const char* name, const Ref<Transform>& parent) { return SceneObject::Create(name, parent); };
    view->m_VodProgramRoot = child("VodProgramRoot", tv);
    // The category bar under the channel buttons and the two grids under it, left of the search panel.
    const float gridLeft = -tv->sizeDelta().x / 2 + 20;
    const float barY = tv->sizeDelta().y / 2 - 110;
    Ref<engine::RectTransform> barArea = NewRect("CategoryBar", tv, {gridLeft + kGridWidth / 2, barY}, {kGridWidth, 56});
    barArea->sceneObject()->AddComponent<engine::RectMask2D>();
    Ref<engine::Image> barHit = barArea->sceneObject()->AddComponent<engine::Image>();
    barHit->SetColor(Color(1, 1, 1, 0.01f));
    barArea->sceneObject()->AddComponent<ARInteractiveItem>();
    Ref<engine::ScrollRect> barScroll = barArea->sceneObject()->AddComponent<engine::ScrollRect>();
    Ref<engine::RectTransform> barContent = NewRect("Content", barArea, {-kGridWidth / 2, 0}, {kGridWidth * 3, 56});
    barContent->SetPivot({0, 0.5f});
    barScroll->SetContent(barContent);
    barScroll->SetVertical(false);
    barScroll->SetMovementType(engine::ScrollRect::MovementType::Elastic);
    Ref<TVCategoryItem> categories = barArea->sceneObject()->AddComponent<TVCategoryItem>();
    categories->m_Content = barContent;
    categories->m_CategoryItem = VodProgramCategoryItem::Template;
    categories->m_StandardTrans = NewRect("StandardTrans", barArea, {-kGridWidth / 2, 0}, {1, 1});
    const float gridHeight = tv->sizeDelta().y - 160 - 10;
    const Vector2 gridAt{gridLeft + kGridWidth / 2, barY - 28 - gridHeight / 2 - 10};
    categories->m_Handle = BuildCategoryGrid("CategoryItemRoot", tv, gridAt, gridHeight, false);
    categories->m_TrandHandle = BuildCategoryGrid("TrandCategoryItemRoot", tv, gridAt, gridHeight, true);
    view->m_TVCategoryItem = categories;
    view->m_CategoryItemRoot = categories->m_Handle->sceneObject();
    view->m_TrandCategoryItemRoot = categories->m_TrandHandle->sceneObject();
    view->m_ProgramRoot = child("ProgramRoot", tv);
    view->m_CategoryMaskObj = child("CategoryMaskObj", tv);
    view->m_NoNetObj = Label("NoNetObj", canvas, {0, -60}, {900, 60}, 34, "No network")->sceneObject();
    BuildChannelButtons(view, tv);
    view->m_QueryHandleView = BuildQueryPanel(tv, {tv->sizeDelta().x / 2 - 250, 0}, tv->sizeDelta().y);
    Ref<PublicityDetailView> card = BuildDetailCard(tv, {tv->sizeDelta().x / 2 - 250, 0}, tv->sizeDelta().y - 20);
    card->m_QueryHandleView = view->m_QueryHandleView;
    view->m_PublicityView = categories->m_TrandHandle->m_ProgramTrans->sceneObject()->GetComponent<PublicityView>();
    view->m_PublicityView->m_PubDetailView = card;
    for (const Ref<CategroyFilmItemsHandle>& grid : {categories->m_Handle, categories->m_TrandHandle}) grid->m_PubDetailView = card;
    // The trends list's scroll bar, at its right.
    Ref<engine::Image> track = Graphic<engine::Image>("CateScrollBarObj", tv, {gridAt.x + kGridWidth / 2 + 12, gridAt.y}, {12, gridHeight},
                                                      Color(1, 1, 1, 0.08f), true);
    Ref<engine::Image> thumb = Graphic<engine::Image>("Handle", track->transform(), {0, 0}, {12, gridHeight}, Color(1, 1, 1, 0.5f));
    thumb->rectTransform()->SetAnchorMin({0, 0});
    thumb->rectTransform()->SetAnchorMax({1, 1});
    thumb->rectTransform()->SetSizeDelta({0, 0});
    Ref<engine::Scrollbar> scrollbar = track->sceneObject()->AddComponent<engine::Scrollbar>();
    scrollbar->SetHandleRect(thumb->rectTransform());
    scrollbar->SetDirection(engine::Scrollbar::Direction::TopToBottom);
    track->sceneObject()->AddComponent<ARInteractiveItem>();
    categories->m_TrandHandle->m_Scrollbar = scrollbar;
    if (view->m_CateScrollBarObj) engine::Object::Destroy(view->m_CateScrollBarObj);
    view->m_CateScrollBarObj = track->sceneObject();
}

}  // namespace dirudu
