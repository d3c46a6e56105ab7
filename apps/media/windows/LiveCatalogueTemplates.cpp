// The catalogue of the TV-show and movie tabs: result items, category buttons and grids, the
// featured strip, the search panel and detail card, and the main view's canvas.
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
namespace live_templates {

using engine::NewRect;
using engine::Vector3;

// A film of a result list: its picture, its name on its own canvas (drawn over its neighbours
// while pointed at) and the watched share.
Ref<SceneObject> BuildQueryResultItem() {
    const Vector2 size{460, 120};
    Ref<engine::RectTransform> root = NewRect("QueryResultItem", {}, {0, 0}, size);
    Ref<QueryResultItem> item = root->sceneObject()->AddComponent<QueryResultItem>();
    Ref<engine::Image> body = Graphic<engine::Image>("Body", root, {0, 0}, size, kButton, true);
    item->m_ClickBtn = body->sceneObject()->AddComponent<MXTweenButton>();
    // Click and hover both come from the one button on the body, so no second interactive item has
    // to cover the same area.
    item->m_Inter = item->m_ClickBtn;
    // The picture is centred at -230 + 100 = -130 and spans x -220 to -40; the name and the
    // slider, centred at 90 and 250 wide, span -35 to 215. A wider picture therefore needs both of
    // them moved.
    item->m_ResultIcon = Graphic<engine::Image>("Icon", root, {-size.x / 2 + 100, 0}, {180, 100}, Color(0.2f, 0.2f, 0.24f, 1));
    item->m_ResultText = Label("Name", root, {90, 12}, {250, 50}, 24, "", engine::TextAnchor::MiddleLeft);
    item->m_ResultText->sceneObject()->AddComponent<engine::Canvas>();
    Ref<engine::Image> track = Graphic<engine::Image>("Slider", root, {90, -32}, {250, 8}, Color(1, 1, 1, 0.25f));
    Ref<engine::Image> fill = Graphic<engine::Image>("Fill", track->transform(), {0, 0}, {250, 8}, kAccent);
    // A filled image draws a share of its picture and leaves its rectangle alone, so the watched
    // share can change while the fill stays 250 wide over its track.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
    item->m_Slider = track->sceneObject()->AddComponent<CustomSlider>();
    item->m_Slider->m_Fill = fill;
    // The fill is a child of the track, so both start hidden together. The track has to be
    // activated before a share can be seen.
    track->sceneObject()->SetActive(false);
    return root->sceneObject();
}

constexpr float kGridWidth = 1100.0f;
constexpr float kGridRowHeight = 330.0f;
// Four steps of 275 make the grid's width of 1100; with posters 250 wide, 25 stays free between
// neighbours. The three values belong together: a change to the width or the step moves the outer
// posters against the row's edges.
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
    // The button's own label is empty because the handle's two labels carry the text. Both start
    // active, and a call to the handle's SetTextObjState leaves just one showing, so it is needed
    // before the item is seen.
    Ref<MXTweenButton> button = Button("Btn", root, {size.x / 2, 0}, size, "", Color(1, 1, 1, 0.06f));
    Ref<BtnHandleView> handle = button->sceneObject()->AddComponent<BtnHandleView>();
    handle->m_Btn = button;
    handle->m_ARInter = button;
    handle->m_SeletedText = Label("Selected", button->transform(), {0, 0}, size, 24, "");
    handle->m_SeletedText->SetColor(kAccent);
    handle->m_UnSeletedText = Label("UnSelected", button->transform(), {0, 0}, size, 22, "");
    // The item reaches its texts, its chosen state and its click action through this handle, whose
    // SetText writes the same string to both labels.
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
        // The offsets are centred on the row: i = 0 to 3 gives x -412.5, -137.5, 137.5 and 412.5.
        // The outer posters end at 537.5 on either side, inside the row's half width of 550.
        const Vector2 at{(static_cast<float>(i) - 1.5f) * kPosterStep, 0};
        Ref<engine::RectTransform> poster = NewRect("CategoryFilmItemView" + std::to_string(i), root, at, {250, kGridRowHeight - 10});
        Ref<CategoryFilmItemView> view = poster->sceneObject()->AddComponent<CategoryFilmItemView>();
        // The picture spans y -115 to 155 and the title, centred at -165 + 20 = -145, spans -162
        // to -128. Both stay within the row's half height of 165, so neighbouring rows do not run
        // into each other.
        Ref<engine::Image> icon = Graphic<engine::Image>("Icon", poster, {0, 20}, {250, 270}, Color(0.2f, 0.2f, 0.24f, 1), true);
        view->m_Icon = icon;
        view->m_Btn = icon->sceneObject()->AddComponent<MXTweenButton>();
        view->m_ARInter = view->m_Btn;
        view->m_Text = Label("Title", poster, {0, -kGridRowHeight / 2 + 20}, {250, 34}, 22, "");
        // Pushed from left to right, so an index into m_ItemList is also the column of the poster.
        row->m_ItemList.push_back(view);
    }
    return root->sceneObject();
}

// The page, the featured item, the strip and the top padding of the trends grid are all computed
// from this height, so a change here moves the rows below the strip along with it.
constexpr float kStripHeight = 400.0f;

// A page is a bare frame of the strip's full size without any picture; the featured item is a
// separate template, smaller by 20 in height and 40 in width.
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
    // The item is 1060 by 380, so the picture is centred at -530 + 150 = -380 and spans x -500 to
    // -260. The name's dark ground, 760 wide around 120, begins exactly there and ends at 500; the
    // name itself keeps 10 free at both of its ends.
    item->m_Icon = Graphic<engine::Image>("Icon", root, {-size.x / 2 + 150, 0}, {240, size.y - 40}, kWhite);
    Ref<engine::Image> shade = Graphic<engine::Image>("NameBg", root, {120, -size.y / 2 + 40}, {size.x - 300, 60}, Color(0, 0, 0, 0.6f));
    (void)shade;
    item->m_NameStr = Label("Name", root, {120, -size.y / 2 + 40}, {size.x - 320, 60}, 32, "", engine::TextAnchor::MiddleLeft);
    // Lets markup inside the film's name style the text instead of being shown as characters.
    item->m_NameStr->SetSupportRichText(true);
    return root->sceneObject();
}

// The strip of featured films above the trends rows, inside the list's content so it scrolls with
// them: a paged view of three pages, one featured item each.
Ref<PublicityView> BuildFeaturedStrip(const Ref<engine::RectTransform>& content) {
    // The centre lies at (550, -210) from the content's upper left corner, so the strip spans y
    // -10 to -410. The trends grid's top padding of 420 leaves another 10 before the first row.
    Ref<engine::RectTransform> strip = NewRect("PublicityView", content, {kGridWidth / 2, -kStripHeight / 2 - 10}, {kGridWidth, kStripHeight});
    strip->SetAnchorMin({0, 1});
    strip->SetAnchorMax({0, 1});
    Ref<InfiniteScrollPageView> pages = strip->sceneObject()->AddComponent<InfiniteScrollPageView>();
    pages->scrollDirection = InfiniteScrollPageView::ScrollDirection::Horizontal;
    pages->pagesContainter = strip;
    pages->pagePrefab = kPublicityPage;
    // Pointers to the view's fields let one loop fill them. Their order matters, as the index also
    // sets the place: m_Anchor_0 is the leftmost and m_Anchor_4 the rightmost.
    Ref<engine::Transform>* anchors[] = {&pages->m_Anchor_0, &pages->m_Anchor_1, &pages->m_Anchor_2, &pages->m_Anchor_3, &pages->m_Anchor_4};
    for (int i = 0; i < 5; ++i) {
        Ref<SceneObject> anchor = SceneObject::Create("Anchor_" + std::to_string(i), strip);
        // The places are one page width apart around the strip's centre: x -2200, -1100, 0, 1100
        // and 2200. Any other step would leave a gap between pages or let them overlap.
        anchor->transform()->SetLocalPosition(Vector3((static_cast<float>(i) - 2.0f) * kGridWidth, 0, 0));
        *anchors[i] = anchor->transform();
    }
    Ref<PublicityView> view = strip->sceneObject()->AddComponent<PublicityView>();
    view->scrollPageView = pages;
    // Two templates are in play here: pagePrefab is the empty frame that gets scrolled, m_ItemObj
    // the featured film.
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
    // Nearly transparent, yet still a graphic: it gives the pointer a surface to hit in the gaps
    // between posters too, so the list can be dragged from there.
    area->SetColor(Color(1, 1, 1, 0.01f));
    viewport->sceneObject()->AddComponent<ARInteractiveItem>();
    Ref<engine::ScrollRect> scroll = viewport->sceneObject()->AddComponent<engine::ScrollRect>();
    // The content starts with no size. Anchors and pivot both sit at the upper left corner, so its
    // origin is the corner from which the rows and the strip are measured, and growing to the
    // right and down leaves them in place.
    Ref<engine::RectTransform> content = NewRect("Content", viewport, {0, 0}, {0, 0});
    content->SetAnchorMin({0.0f, 1.0f});
    content->SetAnchorMax({0.0f, 1.0f});
    content->SetPivot({0.0f, 1.0f});
    content->sceneObject()->AddComponent<engine::CanvasGroup>();
    Ref<engine::GridLayoutGroup> grid = content->sceneObject()->AddComponent<engine::GridLayoutGroup>();
    // One cell is a whole row of four posters, not one poster. With the spacing of 10, rows follow
    // each other every 340.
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
    // Rows are reused, so only a fixed number exists. For the main view's height of 670, 670 / 330
    // truncates to 2, and 5 rows are kept; at a step of 340 at most 3 of them can be in view at
    // once, which leaves 2 to spare.
    tool->fixedCount = static_cast<int>(height / kGridRowHeight) + 3;
    tool->itemPrefab = CategoryFilmItemRoot::Template;
    handle->m_Tool = tool;
    handle->m_Content = content;
    // A child of the root rather than of the content, so the tip stays in the middle and neither
    // scrolls nor is clipped with the rows.
    handle->m_TipText = KeyedLabel("TipText", root, {0, 0}, {kGridWidth, 50}, 28, "media_no_films")->sceneObject();
    handle->m_TipText->SetActive(false);
    if (trends) {
        Ref<PublicityView> strip = BuildFeaturedStrip(content);
        // Set for the trends grid alone; BuildMainViewCanvas later finds the featured view through
        // this transform.
        handle->m_ProgramTrans = strip->transform();
        // The strip's own place above the content's top corner, in this canvas's metres.
        handle->m_ProgramOffsetY = (-kStripHeight / 2 - 10) * kMainViewUnit;
    }
    return handle;
}


// The channel choice of the TV-show and movie tabs, at the panel's top left.
void BuildChannelButtons(const Ref<LiveProgramMainView>& view, const Ref<engine::RectTransform>& tv) {
    const char* names[] = {"CONtv", "Bloody Disgusting"};
    // Listed in the order of the names, since one index picks both the text and the field. A new
    // channel needs an entry in both arrays and a higher loop bound.
    Ref<BtnHandleView>* fields[] = {&view->m_ContvBtn, &view->m_BloodyBtn};
    for (int i = 0; i < 2; ++i) {
        // On the main view's panel of 1660 by 840 the buttons stand at x -690 and -410, y 380. At
        // 260 wide and 280 apart they keep 20 between them.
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
    Ref<engine::InputField> input = TextField("QueryInput", root, {-60, top - 40}, {340, 56}, {320, 50}, 24, "media_search_films", 0.5f);
    // The handler gets the field, the pointer item and the panel it belongs to, which is how the
    // text input reaches the search panel.
    Ref<QueryInputHanle> handle = input->sceneObject()->AddComponent<QueryInputHanle>();
    handle->m_InputField = input;
    handle->m_Interactive = input->sceneObject()->AddComponent<ARInteractiveItem>();
    handle->m_QueryHandleView = panel;
    panel->m_HistoryBtn = KeyedButton("HistoryBtn", root, {160, top - 40}, {100, 56}, "media_history");
    panel->m_CollapseBtn = IconButton("CollapseBtn", root, {width / 2 - 30, top - 40}, {50, 56}, "media_collapse");
    panel->m_HistoryTitle = Label("Title", root, {0, top - 100}, {width, 40}, 26, "", engine::TextAnchor::MiddleLeft);
    // With its pivot at the top, the list hangs from 130 below the panel's top. For a height of
    // 840 it runs from y 290 down 700 to -410, which leaves 10 at the foot.
    Ref<engine::RectTransform> list = NewRect("QueryResultView", root, {0, top - 130}, {width, height - 140});
    // The list collapses towards its top.
    list->SetPivot({0.5f, 1});
    Ref<QueryResultView> results = list->sceneObject()->AddComponent<QueryResultView>();
    Ref<engine::RectTransform> content = NewRect("Content", list, {0, 0}, {width, height - 140});
    // Hung from the list's top, so the list's scroll reset (anchored y 0) shows its first item under the title.
    content->SetAnchorMin({0.5f, 1});
    content->SetAnchorMax({0.5f, 1});
    content->SetPivot({0.5f, 1});
    // Set after the anchors and the pivot, because an anchored position is measured between these
    // two and would mean another place if they changed afterwards.
    content->SetAnchoredPosition({0, 0});
    StackRows(content);
    results->m_ResultContent = content->sceneObject();
    // The content, not the list itself: it is the part whose anchored position is reset and that
    // moves under the title.
    results->m_RectTran = content;
    panel->m_NoResultText = Label("NoResult", list, {0, -60}, {width, 40}, 24, "");
    panel->m_NoResultText->sceneObject()->SetActive(false);
    // The panel and the result list share one text object, so whatever either of them does to it
    // shows for both. It is a sibling of the content and therefore not one of the stacked rows.
    results->m_NoResultText = panel->m_NoResultText;
    panel->m_QueryResultView = results;
    return panel;
}

// The film detail card over the search panel's place: texts down its left, the poster at its top
// right and three screenshot slots that change places along its foot.
Ref<PublicityDetailView> BuildDetailCard(const Ref<Transform>& parent, Vector2 position, float height) {
    // The same width as the search panel, so that the card, placed at the same x, covers it from
    // side to side.
    const float width = 480;
    Ref<engine::RectTransform> root = NewRect("PublicityDetailView", parent, position, {width, height});
    Graphic<engine::Image>("Bg", root, {0, 0}, {width, height}, Color(0.1f, 0.1f, 0.13f, 0.97f));
    Ref<PublicityDetailView> card = root->sceneObject()->AddComponent<PublicityDetailView>();
    const float top = height / 2;
    const float left = -width / 2 + 20;
    // The given y is the line's centre, not its top. Category and duration, 34 high at 125 and 160
    // below the card's top, are thus 1 apart; a taller line must be moved down by half of what it
    // gains.
    auto line = [&](const char* name, float y, float h, int size) {
        Ref<engine::Text> text = Label(name, root, {left + 150, y}, {300, h}, size, "", engine::TextAnchor::UpperLeft);
        text->SetSupportRichText(true);
        return text;
    };
    card->m_VerticalIcon = Graphic<engine::Image>("VerticalIcon", root, {width / 2 - 90, top - 130}, {150, 220}, kWhite);
    // Shares its rectangle with the vertical picture above, so a new place or size for one has to
    // be given to the other as well.
    card->m_OriginIcon = Graphic<engine::Image>("OriginIcon", root, {width / 2 - 90, top - 130}, {150, 220}, kWhite);
    card->m_FilmName = line("FilmName", top - 40, 50, 30);
    // The name is the largest line and gets a narrower box: 260 wide around -90 it spans x -220 to
    // 40. That keeps the left edge of the other lines and stays 35 clear of the poster, which
    // begins at 75.
    card->m_FilmName->rectTransform()->SetAnchoredPosition({left + 130, top - 40});
    card->m_FilmName->rectTransform()->SetSizeDelta({260, 50});
    const char* boxes[] = {"RatingFirst", "RatingSecond"};
    Ref<SceneObject>* boxFields[] = {&card->m_FilmRatingObjFirst, &card->m_FilmRatingObjSecond};
    Ref<engine::Text>* textFields[] = {&card->m_FilmRatingFirst, &card->m_FilmRatingSecond};
    for (int i = 0; i < 2; ++i) {
        // Each code is a label inside its box, so hiding the box hides its code too. The boxes are
        // centred at x -180 and -90 and, being 80 wide, leave 10 between them.
        Ref<engine::Image> box = Graphic<engine::Image>(boxes[i], root, {left + 40 + 90.0f * static_cast<float>(i), top - 95}, {80, 34},
                                                        Color(1, 1, 1, 0.15f));
        *boxFields[i] = box->sceneObject();
        *textFields[i] = Label("Code", box->transform(), {0, 0}, {80, 34}, 20, "");
    }
    card->m_FilmCategoryText = line("FilmCategory", top - 125, 34, 22);
    card->m_FilmDurationText = line("FilmDuration", top - 160, 34, 22);
    card->m_FilmDirectoryText = line("FilmDirector", top - 195, 34, 20);
    card->m_StarringName = line("FilmCast", top - 230, 60, 20);
    // The poster ends 240 below the card's top and this text begins at 275, so from here on the
    // text can take the full width less a margin of 20 on each side.
    card->m_FilmDetailText = Label("FilmDetail", root, {0, top - 350}, {width - 40, 150}, 22, "", engine::TextAnchor::UpperLeft);
    // The three screenshot places, the front one largest.
    Ref<engine::RectTransform> shots = NewRect("Screenshots", root, {0, -height / 2 + 140}, {width, 240});
    const Vector3 places[] = {{0, 0, 0}, {-130, 10, 0}, {130, 10, 0}};
    // Matched to the places by index. A side shot shrinks from 260 to 182 wide and spans x -221 to
    // -39; the front one covers it from -130 on, so 91 of it stays visible.
    const float scales[] = {1.0f, 0.7f, 0.7f};
    std::vector<Ref<Transform>> markers;
    // The markers are bare objects that hold nothing but a place and a scale. The pictures are
    // made separately below, all at the centre and at full size.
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
        // Every slot gets the whole list in the same order, so an index means the same place to
        // all three while they change places.
        slot->m_PosterPosList = markers;
        // Slot i of this list sits on the picture in m_PosterIcon with the same number, as both
        // are filled in the same turn of the loop.
        card->m_PosterHandleList.push_back(slot);
    }
    return card;
}

}  // namespace live_templates

using namespace live_templates;

// Builds from the outside in: bars and tabs first, then the panels, then what stands in the TV
// panel. The order matters near the end, since the links between grids, search panel, detail card
// and featured strip need all of these to exist.
void LiveTemplates::BuildMainViewCanvas(const Ref<LiveProgramMainView>& view) {
    const Vector2 size{1700, 1000};
    Ref<engine::RectTransform> canvas = Canvas(view->transform(), size, kMainViewUnit);
    Graphic<engine::Image>("Bg", canvas, {0, 0}, size, kPanel);
    // The bars stand above the panel.
    Ref<VodMoveWidgetBarUIView> bar = Bar(canvas, size.y / 2 + 45, size.x, nullptr);
    bar->SetBtnState(false, false);
    view->m_MoveBarUIView = bar->sceneObject();
    // Both bars are centred at y 500 + 45 = 545, one over the other. Each goes into its own field
    // of the view, so the two can be switched separately.
    Ref<VodMoveWidgetBarUIView> watchNowBar = Bar(canvas, size.y / 2 + 45, size.x, nullptr);
    watchNowBar->SetBtnState(false, false);
    view->m_WatchNowMoveBarUIView = watchNowBar->sceneObject();
    // The tabs along the top.
    // The tabs' texts in the current language; the online-video service keeps its own name.
    const char* tabs[] = {"media_watch_now", "media_live_tv", "media_tv_shows", "media_movies", ""};
    // The order follows the tab texts above and also the values of ClickTVType, from WathchNow = 0
    // to Youtube = 4. A tab moved in one list has to be moved in the others.
    Ref<BtnHandleView>* fields[] = {&view->m_WathchNowBtn, &view->m_TVProgramBtn, &view->m_TVShowBtn, &view->m_MoviesBtn,
                                    &view->m_YoutubeBtn};
    for (int i = 0; i < 5; ++i) {
        // The tabs stand at x -600, -300, 0, 300 and 600, which leaves 40 between buttons 260
        // wide. Centred at y 430 they reach down to 395, and the panels begin at 360.
        Ref<MXTweenButton> button = Button(tabs[i], canvas, {-600.0f + 300.0f * static_cast<float>(i), size.y / 2 - 70}, {260, 70}, "",
                                           Color(1, 1, 1, 0.08f));
        Ref<BtnHandleView> handle = button->sceneObject()->AddComponent<BtnHandleView>();
        handle->m_Btn = button;
        handle->m_ARInter = button;
        const bool keyed = *tabs[i] != '\0';
        handle->m_SeletedText = keyed ? KeyedLabel("Selected", button->transform(), {0, 0}, {260, 70}, 32, tabs[i])
                                      : Label("Selected", button->transform(), {0, 0}, {260, 70}, 32, "YouTube");
        handle->m_SeletedText->SetColor(kAccent);
        handle->m_UnSeletedText = keyed ? KeyedLabel("UnSelected", button->transform(), {0, 0}, {260, 70}, 30, tabs[i])
                                        : Label("UnSelected", button->transform(), {0, 0}, {260, 70}, 30, "YouTube");
        *fields[i] = handle;
    }
    view->m_ChannelObj = NewRect("ChannelObj", canvas, {0, 0}, {10, 10})->sceneObject();
    view->m_YoutubeChannelObj = NewRect("YoutubeChannelObj", canvas, {0, 0}, {10, 10})->sceneObject();
    auto panel = [&canvas, &size](const char* name) {
        Ref<engine::RectTransform> rect = NewRect(name, canvas, {0, -60}, {size.x - 40, size.y - 160});
        // The group must be there before ShowHandleView, whose Awake looks it up on the same
        // object and sets its alpha to 0. The panel then stays unseen until OnShow fades it in;
        // without a group, OnShow and OnHide return at once.
        rect->sceneObject()->AddComponent<engine::CanvasGroup>();
        rect->sceneObject()->AddComponent<ShowHandleView>();
        return rect;
    };
    Ref<engine::RectTransform> living = panel("LivingRootView");
    view->m_LivingRootView = living->sceneObject();
    for (int i = 0; i < kMainViewCards; ++i) {
        // Centres the row whatever the number of cards: with 3 the factors are -1, 0 and 1, with 2
        // they are -0.5 and 0.5. The step is one card's width and a gap of 40.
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
    // The parent is the view itself and not the scaled canvas, so these are metres: 4 cm down and
    // 5 cm along negative z.
    watchNow->transform()->SetLocalPosition(Vector3(0, -0.04f, -0.05f));
    view->m_WatchnowView = watchNow->sceneObject();
    auto child = [](const char* name, const Ref<Transform>& parent) { return SceneObject::Create(name, parent); };
    view->m_VodProgramRoot = child("VodProgramRoot", tv);
    // The category bar under the channel buttons and the two grids under it, left of the search panel.
    const float gridLeft = -tv->sizeDelta().x / 2 + 20;
    // 420 - 110 = 310, so the bar, 56 high, spans y 282 to 338. The channel buttons end at 352, 14
    // above it.
    const float barY = tv->sizeDelta().y / 2 - 110;
    Ref<engine::RectTransform> barArea = NewRect("CategoryBar", tv, {gridLeft + kGridWidth / 2, barY}, {kGridWidth, 56});
    barArea->sceneObject()->AddComponent<engine::RectMask2D>();
    Ref<engine::Image> barHit = barArea->sceneObject()->AddComponent<engine::Image>();
    barHit->SetColor(Color(1, 1, 1, 0.01f));
    barArea->sceneObject()->AddComponent<ARInteractiveItem>();
    Ref<engine::ScrollRect> barScroll = barArea->sceneObject()->AddComponent<engine::ScrollRect>();
    // The content is three times as wide as the bar and starts at its left end, x -550 from the
    // centre. The mask on the bar cuts off what lies beyond 1100, and dragging brings it in.
    Ref<engine::RectTransform> barContent = NewRect("Content", barArea, {-kGridWidth / 2, 0}, {kGridWidth * 3, 56});
    barContent->SetPivot({0, 0.5f});
    barScroll->SetContent(barContent);
    barScroll->SetVertical(false);
    barScroll->SetMovementType(engine::ScrollRect::MovementType::Elastic);
    Ref<TVCategoryItem> categories = barArea->sceneObject()->AddComponent<TVCategoryItem>();
    categories->m_Content = barContent;
    categories->m_CategoryItem = VodProgramCategoryItem::Template;
    // Marks the bar's left end, where the content starts. As a child of the bar and not of the
    // content, it stays in place while the buttons scroll, so it can serve as a fixed point to
    // measure against.
    categories->m_StandardTrans = NewRect("StandardTrans", barArea, {-kGridWidth / 2, 0}, {1, 1});
    const float gridHeight = tv->sizeDelta().y - 160 - 10;
    // With a grid height of 840 - 170 = 670 the centre is at 310 - 28 - 335 - 10 = -63. The grid
    // spans y -398 to 272, 10 under the bar and 22 above the panel's foot.
    const Vector2 gridAt{gridLeft + kGridWidth / 2, barY - 28 - gridHeight / 2 - 10};
    categories->m_Handle = BuildCategoryGrid("CategoryItemRoot", tv, gridAt, gridHeight, false);
    // Both grids fill the same rectangle, so they are meant to be shown in turn; the view gets the
    // root of each in a field of its own.
    categories->m_TrandHandle = BuildCategoryGrid("TrandCategoryItemRoot", tv, gridAt, gridHeight, true);
    view->m_TVCategoryItem = categories;
    view->m_CategoryItemRoot = categories->m_Handle->sceneObject();
    view->m_TrandCategoryItemRoot = categories->m_TrandHandle->sceneObject();
    view->m_ProgramRoot = child("ProgramRoot", tv);
    view->m_CategoryMaskObj = child("CategoryMaskObj", tv);
    // A child of the canvas and not of one panel, so the message does not fade or hide with the
    // tab it appears over.
    view->m_NoNetObj = KeyedLabel("NoNetObj", canvas, {0, -60}, {900, 60}, 34, "media_no_network")->sceneObject();
    BuildChannelButtons(view, tv);
    // Centred at 830 - 250 = 580 and 480 wide, the panel spans x 340 to 820. The grids end at 290,
    // and the scroll bar between them spans 296 to 308.
    view->m_QueryHandleView = BuildQueryPanel(tv, {tv->sizeDelta().x / 2 - 250, 0}, tv->sizeDelta().y);
    Ref<PublicityDetailView> card = BuildDetailCard(tv, {tv->sizeDelta().x / 2 - 250, 0}, tv->sizeDelta().y - 20);
    // The card knows the search panel it covers, and the featured strip and both grids get the
    // card below, so a film picked in any of these places can use this one card.
    card->m_QueryHandleView = view->m_QueryHandleView;
    // Works because the trends grid was built with trends set to true: only then is m_ProgramTrans
    // filled, and BuildFeaturedStrip put the PublicityView on that same object.
    view->m_PublicityView = categories->m_TrandHandle->m_ProgramTrans->sceneObject()->GetComponent<PublicityView>();
    view->m_PublicityView->m_PubDetailView = card;
    for (const Ref<CategroyFilmItemsHandle>& grid : {categories->m_Handle, categories->m_TrandHandle}) grid->m_PubDetailView = card;
    // The trends list's scroll bar, at its right.
    Ref<engine::Image> track = Graphic<engine::Image>("CateScrollBarObj", tv, {gridAt.x + kGridWidth / 2 + 12, gridAt.y}, {12, gridHeight},
                                                      Color(1, 1, 1, 0.08f), true);
    Ref<engine::Image> thumb = Graphic<engine::Image>("Handle", track->transform(), {0, 0}, {12, gridHeight}, Color(1, 1, 1, 0.5f));
    thumb->rectTransform()->SetAnchorMin({0, 0});
    thumb->rectTransform()->SetAnchorMax({1, 1});
    // With the anchors at the track's corners, a size of 0 means exactly as large as the anchored
    // area. The thumb then follows its anchors when the scroll bar moves them, and the size given
    // at its creation no longer counts.
    thumb->rectTransform()->SetSizeDelta({0, 0});
    Ref<engine::Scrollbar> scrollbar = track->sceneObject()->AddComponent<engine::Scrollbar>();
    scrollbar->SetHandleRect(thumb->rectTransform());
    scrollbar->SetDirection(engine::Scrollbar::Direction::TopToBottom);
    track->sceneObject()->AddComponent<ARInteractiveItem>();
    // The trends grid alone gets a scroll bar; the plain grid is scrolled by dragging.
    categories->m_TrandHandle->m_Scrollbar = scrollbar;
    // The field may already hold a bar. It has to be destroyed before the new one is stored, or it
    // would stay in the scene with this reference to it lost.
    if (view->m_CateScrollBarObj) engine::Object::Destroy(view->m_CateScrollBarObj);
    view->m_CateScrollBarObj = track->sceneObject();
}

}  // namespace dirudu
