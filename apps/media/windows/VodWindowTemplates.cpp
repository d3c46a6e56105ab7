// The film window's template: its surfaces, bar, control board, side panels, advert layer and
// episode selector.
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
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/pictures/PictureTable.h"
#include "ui/sliders/CustomSlider.h"
#include "ui/views/paging/InfiniteScrollPageView.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"


namespace dirudu {
namespace live_templates {

using engine::NewRect;
using engine::Vector3;


// A group tab of the episode selector.
Ref<SceneObject> BuildEpiItem() {
    // The button has no parent and an empty caption, because the tab draws its own two texts on
    // top of it.
    Ref<MXTweenButton> button = Button("EpiItem", {}, {0, 0}, {100, 40}, "", Color(1, 1, 1, 0.08f));
    Ref<EpiItemHandle> tab = button->sceneObject()->AddComponent<EpiItemHandle>();
    // One component fills both slots, so the click and the pointer events of a tab come from the
    // same button.
    tab->m_Btn = button;
    tab->m_ARInter = button;
    // Both texts cover the whole tab and both start empty. They differ in size, 22 against 20, and
    // in the accent colour. Neither is turned off here, so text written to both would overlap
    // unless one is hidden.
    tab->m_SeletedText = Label("Selected", button->transform(), {0, 0}, {100, 40}, 22, "");
    tab->m_SeletedText->SetColor(kAccent);
    tab->m_UnSeletedText = Label("UnSelected", button->transform(), {0, 0}, {100, 40}, 20, "");
    return button->sceneObject();
}

// An episode button: its number, or the playing marker in its place.
Ref<SceneObject> BuildEpisodesItem() {
    // Nine of these fit the selector's button row: 9 x 48 wide plus 8 gaps of 6 makes 480 of its
    // 500. A wider button or gap has to keep that sum within the row.
    Ref<MXTweenButton> button = Button("EpisodesItem", {}, {0, 0}, {48, 44}, "", Color(1, 1, 1, 0.08f));
    Ref<EpisodesItem> episode = button->sceneObject()->AddComponent<EpisodesItem>();
    episode->m_ClickBtn = button;
    episode->m_EpisodesIndex = Label("Index", button->transform(), {0, 0}, {48, 44}, 22, "");
    episode->m_LivingObj = Graphic<engine::Image>("Living", button->transform(), {0, 0}, {20, 20}, kAccent)->sceneObject();
    // The marker lies in the middle of the number's own rectangle, so it starts hidden and the
    // number shows first.
    episode->m_LivingObj->SetActive(false);
    return button->sceneObject();
}

// A labelled line of the details panel.
Ref<engine::Text> DetailLine(const char* name, const Ref<engine::RectTransform>& panel, float y, float height, int fontSize) {
    // The line is centred in the panel, and its width of 480 leaves 20 free on each side of the
    // 520 wide panel. The value y is measured from the panel's middle, so callers start from
    // panelHeight / 2 to place a line from the top. Text starts at the upper left, and a long
    // value therefore grows downwards within the given height.
    Ref<engine::Text> text = Label(name, panel, {0, y}, {480, height}, fontSize, "", engine::TextAnchor::UpperLeft);
    text->SetSupportRichText(true);
    return text;
}

// The related films on the film window's left and its details on the right, each with the item
// whose first hover shows the hint, and the hint group itself.
void BuildVodSidePanels(const Ref<VodWindowView>& window, const Ref<engine::RectTransform>& canvas) {
    const float panelHeight = kWindowHeight;
    // Half the panel's width is 260, so a centre 290 beyond the window's left edge leaves a gap of
    // 30.
    Ref<engine::RectTransform> related = NewRect("RelatedView", canvas, {-kWindowWidth / 2 - 290, 0}, {520, panelHeight});
    Graphic<engine::Image>("Bg", related, {0, 0}, {520, panelHeight}, kPanel);
    // The title strip doubles as the hover item. The last argument is true for this graphic, as
    // for the others here that are given an ARInteractiveItem.
    Ref<engine::Image> relatedTip = Graphic<engine::Image>("RelateTipItem", related, {0, panelHeight / 2 - 40}, {500, 60},
                                                           Color(1, 1, 1, 0.04f), true);
    KeyedLabel("Title", relatedTip->transform(), {0, 0}, {480, 60}, 28, "media_related");
    window->m_RelateTipInter = relatedTip->sceneObject()->AddComponent<ARInteractiveItem>();
    // The list begins 90 below the panel's top edge, which is 20 under the title strip, and ends
    // 10 above the bottom edge. The offset of -40 and the height cut of 100 belong together:
    // changing one alone moves both margins.
    Ref<engine::RectTransform> content = NewRect("Content", related, {0, -40}, {500, panelHeight - 100});
    StackRows(content);
    window->m_RelatedView = related->sceneObject()->AddComponent<RelatedView>();
    // The view gets the stacked content object itself, not the panel, so rows put there stay clear
    // of the background and the title strip.
    window->m_RelatedView->m_ResultContent = content->sceneObject();

    // The centre lies 440 beyond the window's right edge, and with half a width of 260 this leaves
    // a gap of 180, much wider than the 30 on the left.
    Ref<engine::RectTransform> details = NewRect("FilmDetailInfoView", canvas, {kWindowWidth / 2 + 440, 0}, {520, panelHeight});
    Graphic<engine::Image>("Bg", details, {0, 0}, {520, panelHeight}, kPanel);
    Ref<FilmDetailInfoView> info = details->sceneObject()->AddComponent<FilmDetailInfoView>();
    Ref<engine::Image> filmTip = Graphic<engine::Image>("FilmTipItem", details, {0, panelHeight / 2 - 40}, {500, 60},
                                                        Color(1, 1, 1, 0.04f), true);
    window->m_FilmTipInter = filmTip->sceneObject()->AddComponent<ARInteractiveItem>();
    // The film's name is a child of the hover strip and fills nearly all of it, so the name line
    // is what the pointer meets.
    info->m_FilmName = Label("FilmName", filmTip->transform(), {0, 0}, {480, 60}, 32, "");
    // The lines hang from the top edge in steps of 50. The cast line is 70 high instead of 40 and
    // so is centred 60 below the director's, which leaves 5 between them.
    info->m_FilmCategory = DetailLine("FilmCategory", details, panelHeight / 2 - 110, 40, 24);
    // Each rating is a box with its text inside, and both are handed over, so a box can be hidden
    // together with its text. Centres at -180 and -60 with a width of 110 leave 10 between the
    // two.
    info->m_FilmRatingObjFirst = NewRect("RatingFirst", details, {-180, panelHeight / 2 - 160}, {110, 40})->sceneObject();
    info->m_FilmRatingFirst = Label("Text", info->m_FilmRatingObjFirst->transform(), {0, 0}, {110, 40}, 22, "");
    info->m_FilmRatingObjSecond = NewRect("RatingSecond", details, {-60, panelHeight / 2 - 160}, {110, 40})->sceneObject();
    info->m_FilmRatingSecond = Label("Text", info->m_FilmRatingObjSecond->transform(), {0, 0}, {110, 40}, 22, "");
    info->m_FilmDate = DetailLine("FilmDate", details, panelHeight / 2 - 210, 40, 24);
    info->m_FilmDirector = DetailLine("FilmDirector", details, panelHeight / 2 - 260, 40, 24);
    info->m_FilmCast = DetailLine("FilmCast", details, panelHeight / 2 - 320, 70, 24);
    // Unlike the lines above, the description is placed from the panel's middle and reaches from
    // 150 above it to 270 below. Changing kWindowHeight therefore moves the other lines against
    // it: the cast line ends 355 below the top, so the two just meet at a height of 1010.
    info->m_FilmDescribe = DetailLine("FilmDescribe", details, -60, 420, 22);
    info->m_EpisodesObj = NewRect("Episodes", details, {0, -panelHeight / 2 + 60}, {500, 100})->sceneObject();
    // The episode selector under the details, tabs above their nine buttons.
    Ref<engine::RectTransform> selector = NewRect("EpisodesViewHandle", details, {0, -panelHeight / 2 + 60}, {500, 100});
    Ref<EpisodesViewHandle> episodes = selector->sceneObject()->AddComponent<EpisodesViewHandle>();
    // The tabs take the heights from 10 to 50 and the buttons below them those from -42 to 2, so
    // both rows stay inside the selector's 100 with 8 between them.
    Ref<engine::RectTransform> tabs = NewRect("EpisodesContent", selector, {0, 30}, {500, 40});
    Ref<engine::HorizontalLayoutGroup> tabRow = tabs->sceneObject()->AddComponent<engine::HorizontalLayoutGroup>();
    tabRow->SetSpacing(8.0f);
    // With expansion and width control both off, the items keep the width they were built with and
    // the spacing stays fixed. Otherwise a short row would be stretched or spread over the full
    // 500.
    tabRow->SetChildForceExpandWidth(false);
    tabRow->SetChildControlWidth(false);
    Ref<engine::RectTransform> buttons = NewRect("EpiInfoContent", selector, {0, -20}, {500, 44});
    Ref<engine::HorizontalLayoutGroup> buttonRow = buttons->sceneObject()->AddComponent<engine::HorizontalLayoutGroup>();
    buttonRow->SetSpacing(6.0f);
    buttonRow->SetChildForceExpandWidth(false);
    buttonRow->SetChildControlWidth(false);
    episodes->m_EpisodesContent = tabs;
    // The handle receives an item constant and a content row for each of the two levels. No tab or
    // button is created here, so both rows start empty.
    episodes->m_EpiItemObj = kEpiItem;
    episodes->m_EpiInfoContent = buttons;
    episodes->m_EpiInfoItemObj = kEpisodesItem;
    info->m_EpisodesViewHandle = selector->sceneObject();
    window->m_FilmDetailInfoView = info;

    Ref<engine::RectTransform> tips = NewRect("RelateTipGroup", canvas, {0, kWindowHeight / 2 + 140}, {900, 60});
    // Both hints sit under one CanvasGroup, so a single alpha fades whichever is showing.
    window->m_RelateTipGroup = tips->sceneObject()->AddComponent<engine::CanvasGroup>();
    window->m_RelateTipObj =
        KeyedLabel("RelateTip", tips, {0, 0}, {900, 60}, 26, "media_related_tip")->sceneObject();
    // This hint has the same place and size as the one before it, so only one of the two should be
    // active while the group is shown.
    window->m_FilmTipObj = KeyedLabel("FilmTip", tips, {0, 0}, {900, 60}, 26, "media_details_tip")->sceneObject();
    // Only the group is turned off. The hints keep their own active state, and activating the
    // group brings back those that are on.
    tips->sceneObject()->SetActive(false);
}

// The film window's advert layer over the film: its own player and surfaces, its control board,
// the countdown box with the film's picture, the skip button, and its cover.
void BuildAdvertLayer(const Ref<VodWindowView>& window, const Ref<engine::RectTransform>& canvas) {
    // The size is the same as the film's surface in BuildVodWindow, the window less 20 on each
    // side, so the layer covers the film exactly. Change the two together.
    const Vector2 video{kWindowWidth - 40, kWindowHeight - 40};
    Ref<engine::RectTransform> layer = NewRect("AdvertHandle", canvas, {0, 0}, video);
    Ref<SceneObject> object = layer->sceneObject();
    // The advert plays on a player of its own, so the film's player on the window's root keeps its
    // own state.
    Ref<LiveMediaPlayer> player = object->AddComponent<LiveMediaPlayer>();
    Ref<AdvertHandle> advert = object->AddComponent<AdvertHandle>();
    advert->m_VodWindowView = window;
    advert->m_MediaPlayer = player;
    Ref<engine::RectTransform> protectedCanvas = NewRect("ProtectCanvas", layer, {0, 0}, video);
    Ref<engine::RectTransform> plainCanvas = NewRect("NoProtectCanvas", layer, {0, 0}, video);
    // The protected layer is set on the canvas and again on its display below, while the plain
    // pair is left on the layer it was built with.
    protectedCanvas->sceneObject()->SetLayer(CaptureBehaviourBase::ProtectedLayer);
    // Until the advert's first picture the surfaces show the advert cover.
    const Ref<engine::Sprite> cover = PictureTable::DrawingOf("advert_cover", kCoverPixels);
    Ref<MediaPlayerDisplay> protectedVideo = Display("ProtectVideo", protectedCanvas, {0, 0}, video, player);
    protectedVideo->sceneObject()->SetLayer(CaptureBehaviourBase::ProtectedLayer);
    Ref<MediaPlayerDisplay> plainVideo = Display("Video", plainCanvas, {0, 0}, video, player);
    // Without a cover the displays keep the idle picture they were built with. With one, both
    // share a single texture, so it makes no difference which surface is chosen.
    if (cover) {
        protectedVideo->m_Idle = engine::Ref<engine::Texture>(cover->texture());
        plainVideo->m_Idle = protectedVideo->m_Idle;
    }
    advert->m_ProtectCanvasObj = protectedCanvas->sceneObject();
    advert->m_NoProtectCanvasObj = plainCanvas->sceneObject();
    // The cover is created after the two surfaces and so is drawn over them. The loading and
    // failure texts are its children and share one spot: hiding the cover hides both, and while it
    // shows, one of them has to be off.
    window->m_AdBgIcon = Graphic<engine::Image>("AdBgIcon", layer, {0, 0}, video, kWhite);
    window->m_AdBgIcon->SetSprite(cover);
    window->m_AdCloudLoadingObj = KeyedLabel("AdCloudLoading", window->m_AdBgIcon->transform(), {0, 0}, {600, 60}, 34, "media_loading")->sceneObject();
    window->m_AdCloudCloseObj =
        KeyedLabel("AdCloudClose", window->m_AdBgIcon->transform(), {0, 0}, {600, 60}, 34, "media_loading_failed")->sceneObject();
    // The box ends 20 inside the video's right edge, as 170 less half its width of 300 is 20. Its
    // lower edge is 170 above the window's bottom edge, 20 clear of the control board, whose top
    // is at 150.
    Ref<engine::Image> box = Graphic<engine::Image>("CountDownBox", layer, {video.x / 2 - 170, -video.y / 2 + 210}, {300, 120},
                                                    Color(0, 0, 0, 0.7f));
    advert->m_FilmRootObj = box->sceneObject();
    advert->m_FilmIcon = Graphic<engine::Image>("FilmIcon", box->transform(), {-80, 0}, {120, 100}, Color(0.2f, 0.2f, 0.24f, 1));
    advert->m_TimeText = Label("TimeText", box->transform(), {70, 0}, {140, 100}, 48, "5");
    // The skip button has exactly the countdown box's place and size, so it takes the box's place
    // on screen and, being created later, covers it when both are active.
    advert->m_SkipBtn = KeyedButton("SkipBtn", layer, {video.x / 2 - 170, -video.y / 2 + 210}, {300, 120}, "media_skip_ad");
    Ref<engine::RectTransform> board = NewRect("AdOperationBoard", layer, {0, -kWindowHeight / 2 + 80}, {kWindowWidth - 40, 140});
    advert->m_OperationBoardObj = board->sceneObject();
    Graphic<engine::Image>("BoardBg", board, {0, 0}, {kWindowWidth - 40, 140}, Color(0, 0, 0, 0.6f));
    // Play and pause share one place, so only one of them should be active at a time.
    advert->m_PlayBtn = IconButton("AdPlayBtn", board, {-kWindowWidth / 2 + 190, -20}, {90, 80}, "media_play");
    advert->m_PauseBtn = IconButton("AdPauseBtn", board, {-kWindowWidth / 2 + 190, -20}, {90, 80}, "media_pause");
    advert->m_FilmCurrentTime = Label("AdCurrentTime", board, {-kWindowWidth / 2 + 440, -20}, {140, 50}, 26, "00:00");
    advert->m_FilmDurationTime = Label("AdDurationTime", board, {kWindowWidth / 2 - 100, -20}, {140, 50}, 26, "00:00");
    const float track = kWindowWidth - 720;
    // This bar is given no ARInteractiveItem and no true as last argument, unlike the film's own
    // progress bar.
    Ref<engine::Image> bar = Graphic<engine::Image>("AdSlider", board, {60, -20}, {track, 16}, Color(1, 1, 1, 0.25f));
    Ref<engine::Image> fill = Graphic<engine::Image>("Fill", bar->transform(), {0, 0}, {track, 16}, Color(0.95f, 0.75f, 0.2f, 1));
    // The fill's rectangle always spans the whole track; the filled type shows only a part of it
    // along the horizontal. Progress therefore changes the fill amount and not the width.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    advert->m_Slider = bar->sceneObject()->AddComponent<CustomSlider>();
    advert->m_Slider->m_Fill = fill;
    Ref<engine::RectTransform> collect = NewRect("AdCollectRoot", layer, {kLayoutAreaX, 0}, {120, 380});
    advert->m_CollectRootObj = collect->sceneObject();
    advert->m_TheatherBtn = IconButton("AdTheatherBtn", collect, {0, 0}, {110, 110}, "media_theatre");
    advert->m_ExitTheatherBtn = IconButton("AdExitTheatherBtn", collect, {0, 0}, {110, 110}, "media_exit_theatre");
    // The theatre column starts hidden, and its two buttons share one place, so showing the column
    // does not by itself choose between entering and leaving.
    collect->sceneObject()->SetActive(false);
    advert->m_MoveBtn = IconButton("AdMoveBtn", board, {kWindowWidth / 2 - 220, -20}, {90, 80}, "move");
    advert->m_MoveInter = advert->m_MoveBtn;
    // The reference is taken over at this moment, so the window's m_LayoutInter has to be set
    // before this function runs. A later change in the window does not reach the advert.
    advert->m_LayoutInter = window->m_LayoutInter;
    window->m_AdvertHandle = advert;
}

// The speed button of the film window's board and, above it, its five speeds, which pop out while
// the laser rests on the button or on them.
void BuildSpeedPanel(const Ref<VodWindowView>& window, const Ref<engine::RectTransform>& board, const Ref<LiveMediaPlayer>& player) {
    // The area is nearly transparent but still a graphic, which lets it take the pointer. The
    // button and the speeds are its children.
    Ref<engine::Image> area = Graphic<engine::Image>("DoubleSpeedBtnView", board, {kWindowWidth / 2 - 235, -20}, {90, 80},
                                                     Color(1, 1, 1, 0.01f), true);
    Ref<DoubleSpeedBtnView> pop = area->sceneObject()->AddComponent<DoubleSpeedBtnView>();
    pop->m_Inter = area->sceneObject()->AddComponent<ARInteractiveItem>();
    pop->m_BgObj = Graphic<engine::Image>("Bg", area->transform(), {0, 0}, {90, 80}, Color(1, 1, 1, 0.15f))->sceneObject();
    // The button's own background is fully transparent, so the separate Bg object behind it is the
    // only backing and can be switched without touching the button.
    window->m_DoubleSpeedBtn = KeyedButton("DoubleSpeedBtn", area->transform(), {0, 0}, {90, 80}, "media_speed", Color(0, 0, 0, 0));
    // The word fits the button on one line.
    if (Ref<engine::Text> label = window->m_DoubleSpeedBtn->GetComponentInChildren<engine::Text>()) label->SetFontSize(24);
    // The root has no height and sits at 40, the top edge of the 80 high area, so the heights of
    // the speeds below are counted upwards from the button's edge.
    Ref<engine::RectTransform> items = NewRect("DoubleSpeedItemRoot", area->transform(), {0, 40}, {90, 0});
    pop->m_DoubleSpeedItemRootObj = items->sceneObject();
    Ref<DoubleSpeedHandle> speeds = items->sceneObject()->AddComponent<DoubleSpeedHandle>();
    speeds->m_MediaPlayer = player;
    // The handle is given no number for a speed, only the caption and the position in its list:
    // 0.5x is entry 0 and 1x is entry 2. Changing the order or the number of captions affects the
    // loop's bound and whatever reads the list by position.
    const char* labels[] = {"0.5x", "0.75x", "1x", "1.5x", "2x"};
    for (int i = 0; i < 5; ++i) {
        const Vector2 size{90, 46};
        // The centres rise by 50 from 30 to 230, so 0.5x is nearest the button and 2x at the top.
        // With a height of 46 there is a gap of 4 between neighbours, and the lowest starts 7
        // above the button.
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
    // The canvas is larger than the window, by 150 at each side and 100 above and below. Several
    // parts are placed even beyond that, such as the two side panels.
    Ref<engine::RectTransform> canvas = Canvas(root->transform(), {kWindowWidth + 300, kWindowHeight + 200});
    Graphic<engine::Image>("Bg", canvas, {0, 0}, {kWindowWidth, kWindowHeight}, kPanel);
    const Vector2 video{kWindowWidth - 40, kWindowHeight - 40};
    Ref<engine::RectTransform> film = NewRect("FilmRoot", canvas, {0, 0}, video);
    window->m_FilmRoot = film->sceneObject();
    // The surfaces get the film's player, and the window only receives references to them, so the
    // player has to be on the root before this line.
    SetVideoSurfaces(*window, BuildVideoSurfaces(film, canvas, video, player));
    // The bar is given the window's body item, the same one the window holds as
    // m_LivingWindowInter.
    window->m_MoveBarUIView = Bar(canvas, kBarY, kWindowWidth, body);
    Ref<engine::RectTransform> board =
        NewRect("OperationBoard", canvas, {0, -kWindowHeight / 2 + 80}, {kWindowWidth - 40, 140});
    window->m_OperationBoardObj = board->sceneObject();
    Graphic<engine::Image>("BoardBg", board, {0, 0}, {kWindowWidth - 40, 140}, Color(0, 0, 0, 0.6f));
    // The three button places on the left are 110 apart for a width of 90, which leaves 20 between
    // them. Play and pause share the middle one.
    window->m_BackOffBtn = Button("BackOffBtn", board, {-kWindowWidth / 2 + 80, -20}, {90, 80}, "-15");
    window->m_PlayBtn = IconButton("PlayBtn", board, {-kWindowWidth / 2 + 190, -20}, {90, 80}, "media_play");
    window->m_PauseBtn = IconButton("PauseBtn", board, {-kWindowWidth / 2 + 190, -20}, {90, 80}, "media_pause");
    window->m_BackForwardBtn = Button("BackForwardBtn", board, {-kWindowWidth / 2 + 300, -20}, {90, 80}, "+15");
    window->m_FilmCurrentTime = Label("FilmCurrentTime", board, {-kWindowWidth / 2 + 440, -20}, {140, 50}, 26, "00:00");
    window->m_FilmDurationTime = Label("FilmDurationTime", board, {kWindowWidth / 2 - 100, -20}, {140, 50}, 26, "00:00");
    // Half the track is kWindowWidth / 2 - 360, and its centre is shifted by 60, so its right end
    // lies 300 inside the window's edge. The speed button begins at 280, which leaves 20 between
    // them.
    const float track = kWindowWidth - 720;
    Ref<engine::Image> bar = Graphic<engine::Image>("Slider", board, {60, -20}, {track, 16}, Color(1, 1, 1, 0.25f), true);
    Ref<engine::Image> fill = Graphic<engine::Image>("Fill", bar->transform(), {0, 0}, {track, 16}, kAccent);
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    window->m_Slider = bar->sceneObject()->AddComponent<CustomSlider>();
    window->m_Slider->m_Fill = fill;
    // The item goes on the bar and not on the fill, so the whole track answers the pointer,
    // however little of it is filled.
    bar->sceneObject()->AddComponent<ARInteractiveItem>();
    // The speeds act on the film's player passed in here, so the advert's player is not affected
    // by them.
    BuildSpeedPanel(window, board, player);
    window->m_ReplayBtn = IconButton("ReplayBtn", canvas, {0, 0}, {200, 200}, "media_replay");
    SetWindowTips(*window, BuildWindowTips(canvas));
    Ref<engine::RectTransform> layout = NewRect("CollectRoot", canvas, {kLayoutAreaX, 0}, {120, 380});
    window->m_CollectRootObj = layout->sceneObject();
    window->m_TheatherBtn = IconButton("TheatherBtn", layout, {0, 0}, {110, 110}, "media_theatre");
    window->m_ExitTheatherBtn = IconButton("ExitTheatherBtn", layout, {0, 0}, {110, 110}, "media_exit_theatre");
    // The column is hidden only after both buttons are made and stored, and the window keeps the
    // object to show it again.
    layout->sceneObject()->SetActive(false);
    BuildVodSidePanels(window, canvas);
    // The advert layer comes last for two reasons: as the latest child of the canvas it is drawn
    // over the film, board and replay button, and it reads fields of the window that the steps
    // above fill.
    BuildAdvertLayer(window, canvas);
    return root;
}

}  // namespace live_templates
}  // namespace dirudu
