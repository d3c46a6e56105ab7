/*
 * Builds the object trees of the online-video screens in code and registers them as templates
 * under path names. Each builder creates nested rectangles, adds the components that run them and
 * stores references to the parts in those components' fields, so behaviour finds its parts through
 * fields filled here. The scrolling lists share one base builder and keep just the path of their
 * row template, which has to be registered under that same path. Parts that appear later, such as
 * selected looks, hover panels and flying texts, are built at once and left inactive. The play
 * view is put together from the same public list builders that the class offers to callers.
 */
#include "apps/media/online/YoutubeTemplates.h"

#include "apps/media/windows/LiveTemplateParts.h"

#include <string>

#include "apps/media/online/QueryItemHandle.h"
#include "apps/media/online/YoutubeHandle.h"
#include "apps/media/online/YoutubeHoverHandleRoot.h"
#include "apps/media/online/YoutubeItem.h"
#include "apps/media/online/YoutubeItemTweenHandle.h"
#include "apps/media/online/YoutubeLeftQueryItem.h"
#include "apps/media/online/YoutubeMainView.h"
#include "apps/media/online/YoutubePlayHistoryScrollView.h"
#include "apps/media/online/YoutubePlayScrollViews.h"
#include "apps/media/online/YoutubePlayView.h"
#include "apps/media/online/YoutubeVideoDetailInfo.h"
#include "apps/media/online/YoutubeSearchedItemsHandle.h"
#include "apps/media/vod/VodMoveWidgetBarUIView.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/NewRect.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/MoveablePhysicsObject.h"
#include "sdk/input/interaction/FocusTrigger.h"
#include "sdk/input/interaction/ScrollViewFocusReceiver.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/views/recycling/ScrollViewOptimizationTool.h"

namespace dirudu {

namespace {

using engine::Color;
using engine::NewRect;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// The view stands 5.5 m out: 1800 units make it 2.16 m wide.
constexpr float kUnit = 0.0012f;
// In canvas units. Children are placed by their centre, measured from the parent's centre with y
// upward, so this panel reaches from -900 to 900 across and from -550 to 550 up.
const Vector2 kViewSize{1800, 1100};

const Color kPanel(0.07f, 0.07f, 0.09f, 0.94f);
const Color kButton(0.22f, 0.22f, 0.26f, 1.0f);
// Marks what is chosen or is the main action: selected categories, chips and tabs, the search
// buttons and the flying texts.
const Color kAccent(0.85f, 0.16f, 0.16f, 1.0f);
const Color kWhite(1, 1, 1, 1);
const Color kTile(0.18f, 0.18f, 0.21f, 1.0f);

using live_templates::Button;
using live_templates::IconButton;
using live_templates::KeyedButton;
using live_templates::KeyedLabel;
using live_templates::Graphic;
using live_templates::Label;

// One button of the main view's left column. The name goes just into the scene object's name, the
// type is what the button's item carries, and the key picks the shown label.
struct Category {
    const char* name;
    YoutubeLeftQueryType type;
    const char* key;
};

// The order here is the order down the column. The first button is centred at y 350 and each next
// one 92 lower, so the ninth is at -386. A tenth would end at -517, still on the panel, while an
// eleventh would reach -609, past the edge at -550.
const Category kCategories[] = {
    {"Science", YoutubeLeftQueryType::Science, "media_category_science"},
    {"Education", YoutubeLeftQueryType::Education, "media_category_education"},
    {"Travel", YoutubeLeftQueryType::Travel, "media_category_travel"},
    {"Film", YoutubeLeftQueryType::Film, "media_category_film"},
    {"Music", YoutubeLeftQueryType::Music, "media_category_music"},
    {"Sports", YoutubeLeftQueryType::Sports, "media_category_sports"},
    {"Gaming", YoutubeLeftQueryType::Gaming, "media_category_gaming"},
    {"Entertainment", YoutubeLeftQueryType::Entertainment, "media_category_entertainment"},
    {"News", YoutubeLeftQueryType::News, "media_category_news"},
};

// Puts the button and its query item on one scene object, with two full-size backgrounds stacked
// in the same place. Selection is shown by which background is active, so both must keep the same
// size and position.
Ref<YoutubeLeftQueryItem> BuildCategoryButton(const Category& category, const Ref<Transform>& parent, Vector2 at) {
    const Vector2 size{230, 78};
    // The button's own graphic is almost clear, since the visible colour comes from the two
    // backgrounds added below.
    Ref<MXTweenButton> button = Button(std::string("Category") + category.name, parent, at, size, "", Color(1, 1, 1, 0.02f));
    Ref<YoutubeLeftQueryItem> item = button->sceneObject()->AddComponent<YoutubeLeftQueryItem>();
    item->ItemType = category.type;
    item->m_ClickQueryBtn = button;
    item->m_Inter = button;
    item->m_IconObj = Graphic<engine::Image>("Icon", button->transform(), {0, 0}, size, kButton)->sceneObject();
    item->m_SelectedIconObj = Graphic<engine::Image>("SelectedIcon", button->transform(), {0, 0}, size, kAccent)->sceneObject();
    item->m_SelectedIconObj->SetActive(false);
    KeyedLabel("Name", button->transform(), {0, 0}, size, 30, category.key);
    // Holds text for the item without showing it: the label starts empty and its object is
    // inactive. The visible name is the separate keyed label above.
    item->m_ItemText = Label("Id", button->transform(), {0, 0}, size, 10, "");
    item->m_ItemText->sceneObject()->SetActive(false);
    return item;
}

// A chip: its two looks, each a background sized to the label, and the press area.
Ref<QueryItemHandle> BuildChip(int slot, const Ref<Transform>& parent, Vector2 at) {
    // Also the size of the main view's flying text, so that the copy matches the chip it lands on.
    // Change both together.
    const Vector2 size{230, 50};
    Ref<MXTweenButton> button = Button("QueryItem" + std::to_string(slot), parent, at, size, "", Color(1, 1, 1, 0.01f));
    Ref<QueryItemHandle> chip = button->sceneObject()->AddComponent<QueryItemHandle>();
    chip->m_QueryBtn = button;
    // Builds one look and fills the two chip fields passed by reference, so a single call sets the
    // background, the label and, through the return value, the look's root object.
    auto look = [&](const char* name, const Color& colour, Ref<engine::RectTransform>& background, Ref<engine::Text>& label) {
        Ref<engine::RectTransform> root = NewRect(name, button->transform(), {0, 0}, size);
        background = Graphic<engine::Image>("Bg", root, {0, 0}, size, colour)->rectTransform();
        label = Label("Text", root, {0, 0}, size, 24, "");
        // The label may run past its 230 units instead of wrapping. The background is handed over
        // as its own rectangle so that it can be resized to the text without touching the label.
        label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
        return root->sceneObject();
    };
    chip->m_NoSelctedObj = look("NoSelected", kButton, chip->m_NoSelectedRectBg, chip->m_QueryItemNoSelectedText);
    chip->m_SelectedObj = look("Selected", kAccent, chip->m_SelectedRectBg, chip->m_QueryItemSelectedText);
    chip->m_SelectedObj->SetActive(false);
    return chip;
}

// The detail panel over the lower part of an item's picture, and its tween parts.
Ref<YoutubeHoverHandleRoot> BuildHoverPanel(const Ref<Transform>& item) {
    // Placed 55 below the item's centre, the panel covers y -155 to 45 of a 320 high item. The
    // item's two corner buttons start at y 95 and so stay uncovered.
    const Vector2 size{600, 200};
    Ref<engine::RectTransform> root = NewRect("HoverHandleRoot", item, {0, -55}, size);
    Graphic<engine::Image>("Bg", root, {0, 0}, size, Color(0.02f, 0.02f, 0.03f, 0.88f));
    Ref<YoutubeHoverHandleRoot> panel = root->sceneObject()->AddComponent<YoutubeHoverHandleRoot>();
    // Sits on the same object as the panel component and shares its parts: the panel gets the
    // texts and the picture to fill, the tween gets the same objects to move, scale and fade.
    Ref<YoutubeItemTweenHandle> tween = root->sceneObject()->AddComponent<YoutubeItemTweenHandle>();
    panel->m_TweenHandle = tween;
    // Repeats the x and y given to the root above, with z 10 units nearer the viewer. If the panel
    // is moved, this value has to follow it.
    tween->OriginLocalPos = Vector3(0, -55, -10);

    Ref<engine::RectTransform> profile = NewRect("Profile", root, {-250, 40}, {80, 80});
    tween->Profile = profile->sceneObject();
    // The profile, number and time parts each get a canvas group, which fades a part with its
    // children as a whole. The title and subtitle are single texts and are handed over as they
    // are.
    tween->CanvasGroup_Profile = profile->sceneObject()->AddComponent<engine::CanvasGroup>();
    panel->m_HeadIcon = Graphic<engine::RawImage>("HeadIcon", profile, {0, 0}, {80, 80}, kWhite);
    Ref<engine::RectTransform> num = NewRect("Num", root, {-250, -30}, {110, 36});
    tween->Num = num->sceneObject();
    tween->CanvasGroup_Num = num->sceneObject()->AddComponent<engine::CanvasGroup>();
    panel->m_NumText = Label("NumText", num, {0, 0}, {110, 36}, 22, "");
    panel->m_TitleText = Label("Title", root, {60, 70}, {460, 44}, 26, "", engine::TextAnchor::MiddleLeft);
    tween->Title = panel->m_TitleText;
    panel->m_InfoText = Label("SubTitle", root, {60, -20}, {460, 120}, 21, "", engine::TextAnchor::UpperLeft);
    tween->SubTitle = panel->m_InfoText;
    Ref<engine::RectTransform> time = NewRect("Time", root, {230, -75}, {120, 34});
    tween->Time = time->sceneObject();
    tween->CanvasGroup_Time = time->sceneObject()->AddComponent<engine::CanvasGroup>();
    Graphic<engine::Image>("TimeBg", time, {0, 0}, {120, 34}, Color(0, 0, 0, 0.7f));
    panel->m_TimeText = Label("TimeText", time, {0, 0}, {120, 34}, 22, "");
    // Each part rises and grows into place.
    const Vector3 rise(0, -24, 0);
    // The targets must be read before the loop below shifts the parts. Read afterwards, they would
    // equal the start positions and nothing would rise.
    tween->TargetPos_Profile = profile->localPosition();
    tween->TargetScale_Profile = Vector3::one;
    tween->TargetPos_Num = num->localPosition();
    tween->TargetScale_Num = Vector3::one;
    tween->TargetPos_Title = panel->m_TitleText->transform()->localPosition();
    tween->TargetScale_Title = Vector3::one;
    tween->TargetPos_SubTitle = panel->m_InfoText->transform()->localPosition();
    tween->TargetScale_SubTitle = Vector3::one;
    tween->TargetPos_Time = time->localPosition();
    tween->TargetScale_Time = Vector3::one;
    for (const Ref<Transform>& part : {profile->transform(), num->transform(), panel->m_TitleText->transform(),
                                       panel->m_InfoText->transform(), time->transform()}) {
        // Sets the start pose. The profile, for example, has its target at y 40, so it starts at y
        // 16 and at 0.85 of its size.
        part->SetLocalPosition(part->localPosition() + rise);
        part->SetLocalScale(Vector3::one * 0.85f);
    }
    // Hidden until the item is hovered; the parts wait in their start pose meanwhile.
    root->sceneObject()->SetActive(false);
    return panel;
}

// Shared by the grid's two-item rows and the one-item rows of the play view. The body button
// doubles as the item's click target and its interaction source, and the item component lives on
// the button's object.
Ref<YoutubeItem> BuildItem(const std::string& name, const Ref<Transform>& row, Vector2 at) {
    const Vector2 size{620, 320};
    Ref<MXTweenButton> body = Button(name, row, at, size, "", kTile);
    Ref<YoutubeItem> item = body->sceneObject()->AddComponent<YoutubeItem>();
    item->m_ItemClickBtn = body;
    item->m_Inter = body;
    // The picture leaves the pointer to the item's body.
    item->m_ItemIcon = Graphic<engine::RawImage>("Icon", body->transform(), {0, 0}, {560, 315}, Color(0.3f, 0.3f, 0.34f, 1));
    // The two small buttons sit in the picture's upper corners, this one at the right and the play
    // button at the left. They are children of the body, so they move with it, but are stored as
    // separate click targets.
    item->m_IconClickBtn = IconButton("IconBtn", body->transform(), {240, 120}, {70, 50}, "forward", Color(0, 0, 0, 0.6f));
    item->m_ClickBtn = IconButton("PlayBtn", body->transform(), {-240, 120}, {90, 50}, "media_play", Color(0, 0, 0, 0.6f));
    item->m_HoverHandle = BuildHoverPanel(body->transform());
    return item;
}

// Makes one grid row with two items. Each is 620 wide and centred 325 from the middle, which
// leaves 30 units between them and 15 at each end of the 1300 wide row.
Ref<SceneObject> BuildRow() {
    Ref<engine::RectTransform> root =
        NewRect("YoutubeSearchedItemRoot", {}, {0, 0}, {YoutubeTemplates::kGridWidth, YoutubeTemplates::kRowHeight});
    // The list places its rows from the content's top left corner.
    root->SetAnchorMin({0, 1});
    // Minimum and maximum anchors are equal, which pins the row to one point and keeps its own
    // size when the content is resized.
    root->SetAnchorMax({0, 1});
    Ref<YoutubeSearchedItemRoot> row = root->sceneObject()->AddComponent<YoutubeSearchedItemRoot>();
    // The left item goes in first, so the list's order matches the reading order.
    row->m_ItemList.push_back(BuildItem("LeftItem", root, {-325, 0}));
    row->m_ItemList.push_back(BuildItem("RightItem", root, {325, 0}));
    return root->sceneObject();
}

// A vertical recycling list of rows of the template in a masked, touch-scrolled area.
struct ScrollList {
    // The root carries the list view component, the viewport carries the mask, scrolling, focus
    // and recycling, and the content is what moves inside the viewport.
    Ref<engine::RectTransform> root, viewport, content;
    Ref<engine::ScrollRect> scroll;
    Ref<ScrollViewOptimizationTool> tool;
};

// Builds the scroll area without any rows. The recycling tool gets the row template's path and the
// number of rows to keep, and the list view added later by BuildList works through it.
ScrollList BuildScrollList(const char* name, const Ref<Transform>& parent, Vector2 at, Vector2 size, float rowHeight,
                           const char* rowTemplate) {
    ScrollList list;
    list.root = NewRect(name, parent, at, size);
    list.viewport = NewRect("ItemRoot", list.root, {0, 0}, size);
    // Clips the rows to the viewport, since rows kept beyond the visible area would otherwise show
    // above and below the list.
    list.viewport->sceneObject()->AddComponent<engine::RectMask2D>();
    Graphic<engine::Image>("Area", list.viewport, {0, 0}, size, Color(1, 1, 1, 0.01f), true);
    list.scroll = list.viewport->sceneObject()->AddComponent<engine::ScrollRect>();
    // Starts with no size because there are no rows yet. Anchors and pivot are all at the top left
    // corner, so the content grows to the right and downward and its first row stays at the top.
    list.content = NewRect("Content", list.viewport, {0, 0}, {0, 0});
    list.content->SetAnchorMin({0.0f, 1.0f});
    list.content->SetAnchorMax({0.0f, 1.0f});
    list.content->SetPivot({0.0f, 1.0f});
    Ref<engine::GridLayoutGroup> grid = list.content->sceneObject()->AddComponent<engine::GridLayoutGroup>();
    // One cell is one row as wide as the list. With the spacing, rows follow each other every
    // rowHeight + 10 units, which is 340 for video rows and 210 for comments.
    grid->SetCellSize({size.x, rowHeight});
    grid->SetSpacing({0, 10});
    grid->SetPadding(engine::RectOffset(0, 0, 10, 10));
    grid->SetConstraintCount(1);
    // The list places its rows itself.
    grid->SetEnabled(false);
    list.scroll->SetContent(list.content);
    list.scroll->SetHorizontal(false);
    list.scroll->SetMovementType(engine::ScrollRect::MovementType::Elastic);
    // A separate child holds the collider and the trigger. The box covers the whole visible area,
    // so focus depends on the viewport and not on where the rows happen to be.
    Ref<SceneObject> focus = SceneObject::Create("Focus", list.viewport);
    focus->AddComponent<engine::BoxCollider>()->SetSize(Vector3(size.x, size.y, 10.0f));
    Ref<ScrollViewFocusReceiver> receiver = list.viewport->sceneObject()->AddComponent<ScrollViewFocusReceiver>();
    receiver->scrollView = list.scroll;
    receiver->focusTrigger = focus->AddComponent<FocusTrigger>();
    list.tool = list.viewport->sceneObject()->AddComponent<ScrollViewOptimizationTool>();
    // Whole rows that fit, plus three spare ones for rows cut at the edges and for scrolling. The
    // grid has 760 / 330, cut to 2, so 5 rows; a 1050 high video list has 3 + 3 = 6, and the
    // comments at 200 a row have 5 + 3 = 8. rowHeight must not be zero.
    list.tool->fixedCount = static_cast<int>(size.y / rowHeight) + 3;
    list.tool->itemPrefab = rowTemplate;
    return list;
}

// A list view of the given kind over a new scroll list.
template <class List>
Ref<List> BuildList(const ScrollList& list) {
    // Added to the list's root, so switching the view's scene object on or off takes the whole
    // list with it, mask and focus box included. The play view's tabs rely on this.
    Ref<List> view = list.root->sceneObject()->template AddComponent<List>();
    view->m_Tool = list.tool;
    // This and m_RectTran below refer to the same content object, once as a scene object and once
    // as its rectangle.
    view->m_Content = list.content->sceneObject();
    view->m_ScrollRect = list.scroll;
    view->m_RectTran = list.content;
    return view;
}

// Goes through BuildScrollList and BuildList itself, because the caller also needs the viewport
// object, which it gets back through itemRoot. The returned view sits one level higher, on the
// list's root.
Ref<YoutubeSearchedItemsHandle> BuildGrid(const Ref<Transform>& parent, Vector2 at, Ref<SceneObject>& itemRoot) {
    const ScrollList list = BuildScrollList("SearchedItemHandle", parent, at, {YoutubeTemplates::kGridWidth, YoutubeTemplates::kGridHeight},
                                            YoutubeTemplates::kRowHeight, YoutubeSearchedItemRoot::Template);
    itemRoot = list.viewport->sceneObject();
    return BuildList<YoutubeSearchedItemsHandle>(list);
}

// A row of the play history, related or search results: one video, played in place when clicked.
template <class Row>
Ref<SceneObject> BuildVideoRow(const char* name) {
    // The row is 640 wide, so the 620 wide item keeps 10 units at each side. The height must equal
    // the row height given to the list that uses the template.
    Ref<engine::RectTransform> root = NewRect(name, {}, {0, 0}, {640, YoutubeTemplates::kRowHeight});
    root->SetAnchorMin({0, 1});
    root->SetAnchorMax({0, 1});
    Ref<Row> row = root->sceneObject()->template AddComponent<Row>();
    Ref<YoutubeItem> item = BuildItem("Item", root, {0, 0});
    // Sets these items apart from the grid's, which are built by the same function but keep the
    // component's default.
    item->IsPlayView = true;
    row->m_ItemList.push_back(item);
    return root->sceneObject();
}

// A comment: the author's picture and name, the time, the text and the likes and dislikes.
Ref<SceneObject> BuildCommentRow() {
    // The comment component sits on a child of the row, as the video items do, so a row is again a
    // root with a list of its items. No button is added here, so a comment offers nothing to
    // press.
    const Vector2 size{640, YoutubeTemplates::kCommentRowHeight};
    Ref<engine::RectTransform> root = NewRect("YoutubeCommentItemRoot", {}, {0, 0}, size);
    root->SetAnchorMin({0, 1});
    root->SetAnchorMax({0, 1});
    Ref<YoutubeCommentItemRoot> row = root->sceneObject()->AddComponent<YoutubeCommentItemRoot>();
    Ref<engine::RectTransform> body = NewRect("YoutubeCommentItem", root, {0, 0}, size);
    Graphic<engine::Image>("Bg", body, {0, 0}, size, kTile);
    Ref<YoutubeCommentItem> comment = body->sceneObject()->AddComponent<YoutubeCommentItem>();
    // An Image here, whereas the video items and the detail panel use a RawImage for their head
    // icons. The field types differ, so loading code can't be shared without care.
    comment->m_HeadIcon = Graphic<engine::Image>("HeadIcon", body, {-270, 50}, {70, 70}, kWhite);
    comment->m_Title = Label("Title", body, {-20, 70}, {400, 36}, 24, "", engine::TextAnchor::MiddleLeft);
    comment->m_PublishTimeText = Label("PublishTime", body, {-20, 38}, {400, 30}, 18, "", engine::TextAnchor::MiddleLeft);
    comment->m_ContentText = Label("Content", body, {40, -20}, {520, 80}, 20, "", engine::TextAnchor::UpperLeft);
    comment->m_UpText = Label("Up", body, {160, -75}, {100, 30}, 20, "", engine::TextAnchor::MiddleLeft);
    comment->m_DownText = Label("Down", body, {260, -75}, {100, 30}, 20, "", engine::TextAnchor::MiddleLeft);
    row->m_ItemList.push_back(comment);
    return root->sceneObject();
}

// Joins the two steps of a play view list: the scroll area and then the view of the wanted kind.
// The four public list builders differ just in view type, name, row height and row template.
template <class List>
Ref<List> BuildPlayList(const char* name, const Ref<Transform>& parent, Vector2 at, Vector2 size, float rowHeight,
                        const char* rowTemplate) {
    return BuildList<List>(BuildScrollList(name, parent, at, size, rowHeight, rowTemplate));
}

// The bar just above a view of the given size whose move button carries the view's body.
Ref<SceneObject> MoveBar(const Ref<engine::RectTransform>& canvas, Vector2 size, const Ref<ARInteractiveItem>& body, Vector2 button) {
    // The bar is 60 high and centred 40 above the view's top edge, so a gap of 10 remains. For the
    // 1100 high main view that is y 560 to 620.
    Ref<engine::RectTransform> object = NewRect("MoveBarUIObj", canvas, {0, size.y / 2 + 40}, {size.x, 60});
    Ref<VodMoveWidgetBarUIView> bar = object->sceneObject()->AddComponent<VodMoveWidgetBarUIView>();
    bar->m_ViewBarUIRoot = NewRect("Root", object, {0, 0}, {size.x, 60})->sceneObject();
    // The bar moves the view through this item, so it must be the body of the same view whose
    // canvas holds the bar.
    bar->m_InterItem = body;
    bar->m_MoveBtn = Button("MoveBtn", bar->m_ViewBarUIRoot->transform(), {0, 0}, button, "", Color(1, 1, 1, 0.6f));
    return object->sceneObject();
}

// The pointable video search field, a bar 70 units high.
Ref<engine::InputField> SearchField(const Ref<Transform>& parent, Vector2 at, float width) {
    // The text area is 30 narrower than the field, for instance 790 in the main view's 820, so
    // width has to be well above 30.
    Ref<engine::InputField> input =
        live_templates::TextField("InputField", parent, at, {width, 70}, {width - 30, 60}, 30, "media_search_videos", 0.45f);
    input->sceneObject()->AddComponent<ARInteractiveItem>();
    return input;
}

// Sets up the main view from top to bottom: move bar, search bar, category column, chips and grid.
// The view component is added before its parts and gets them one after another as they are made.
Ref<SceneObject> BuildMainView() {
    Ref<SceneObject> root = SceneObject::Create("YoutubeMainView");
    Ref<ARInteractiveItem> body = live_templates::Body(root, kViewSize, kUnit);
    Ref<YoutubeMainView> view = root->AddComponent<YoutubeMainView>();

    Ref<engine::RectTransform> canvas = live_templates::Canvas(root->transform(), kViewSize, kUnit);
    Graphic<engine::Image>("Bg", canvas, {0, 0}, kViewSize, kPanel);

    // The move bar above the panel carries the view.
    view->m_MoveBarUIObj = MoveBar(canvas, kViewSize, body, {260, 22});

    // The search bar grows open when the view starts.
    const float top = kViewSize.y / 2 - 70;
    // At y 480 and 100 high, it ends at y 430, just above the first chip row, which reaches up to
    // 410.
    Ref<engine::RectTransform> topRoot = NewRect("TopRoot", canvas, {0, top}, {kViewSize.x, 100});
    // A height scale of 0 flattens the whole bar with its buttons and field. Nothing of it can be
    // seen until the scale is raised to 1.
    topRoot->SetLocalScale(Vector3(1, 0, 1));
    view->m_TopRoot = topRoot;
    view->m_BackBtn = IconButton("BackBtn", topRoot, {-kViewSize.x / 2 + 70, 0}, {100, 70}, "back");
    view->m_InputField = SearchField(topRoot, {-100, 0}, 820);
    view->m_QueryBtn = KeyedButton("QueryBtn", topRoot, {400, 0}, {160, 70}, "media_search", kAccent);

    // The category column at the left.
    for (std::size_t i = 0; i < std::size(kCategories); ++i) {
        // The column is centred 150 in from the left edge, at x -750, and its first button 130
        // below the search bar's centre.
        const Vector2 at{-kViewSize.x / 2 + 150, top - 130 - 92.0f * static_cast<float>(i)};
        view->m_LeftQueryItems.push_back(BuildCategoryButton(kCategories[i], canvas, at));
    }

    // The chip ring: two rows of five under the search bar.
    for (int slot = 0; slot < YoutubeMainView::kQueryItemCount; ++slot) {
        // Slots fill a row from left to right, then the next row. Slot 7 gives column 2 and row 1,
        // so x is -420 + 520 = 100 and y is 385 - 62 = 323.
        const Vector2 at{-420.0f + 260.0f * static_cast<float>(slot % 5), top - 95 - 62.0f * static_cast<float>(slot / 5)};
        Ref<QueryItemHandle> chip = BuildChip(slot, canvas, at);
        view->m_RightQueryItems.push_back(chip);
    }

    // The copy of a submitted text that flies from the field onto its chip.
    Ref<engine::Image> fly = Graphic<engine::Image>("QueryFly", canvas, {-100, top}, {230, 50}, kAccent);
    view->m_QueryFlyTran = fly->rectTransform();
    view->m_QueryFlyText = Label("Text", fly->transform(), {0, 0}, {230, 50}, 24, "");
    view->m_QueryFlyText->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    fly->sceneObject()->SetActive(false);

    Ref<SceneObject> itemRoot;
    // The 760 high grid centred at y -140 reaches up to 240, below the second chip row, and its
    // left edge at x -510 clears the category column, which ends at -635.
    view->m_SearchedItemHandle = BuildGrid(canvas, {140, -140}, itemRoot);
    view->m_ItemRoot = itemRoot;
    return root;
}

// The play view: the web view (0.0005 m a pixel, 3.1 m wide) sits 0.3 m under the window's centre;
// the canvas at 2 mm a unit lays the bar above it, the detail panel under it, the comments at its
// left and the tabbed lists at its right.
constexpr float kPlayUnit = 0.002f;
// Must match the web view's size: 1550 units at 2 mm are the 3.1 m named above. The bar, the
// detail panel and the side lists are all placed from these two constants, so they follow a change
// here.
const Vector2 kScreenSize{1550, 875};
constexpr float kScreenY = -150.0f;

// Lays out the play view around a space left free for the web view, which isn't created here.
// Start states are set too: the history list is the one list of the right side left active.
Ref<SceneObject> BuildPlayView() {
    const Vector2 size{3200, 1500};
    Ref<SceneObject> root = SceneObject::Create("YoutubePlayView");
    Ref<ARInteractiveItem> body = live_templates::Body(root, size, kPlayUnit);
    Ref<YoutubePlayView> view = root->AddComponent<YoutubePlayView>();

    Ref<engine::RectTransform> canvas = live_templates::Canvas(root->transform(), size, kPlayUnit);
    // Behind the web view's screen.
    canvas->SetLocalPosition(Vector3(0, 0, 0.02f));

    view->m_MoveBarUIObj = MoveBar(canvas, size, body, {300, 24});

    // The bar over the screen: back, the search field and its button, the mode buttons.
    const float top = kScreenY + kScreenSize.y / 2 + 70;
    // With the screen's top edge at y 287.5, the bar is centred at 357.5 and its lower edge at
    // 307.5 leaves 20 units free.
    Ref<engine::RectTransform> titleRoot = NewRect("TitleRoot", canvas, {0, top}, {kScreenSize.x, 100});
    Graphic<engine::Image>("Bg", titleRoot, {0, 0}, {kScreenSize.x, 100}, kPanel);
    view->m_TitleRoot = titleRoot->sceneObject();
    view->m_BackBtn = IconButton("BackBtn", titleRoot, {-kScreenSize.x / 2 + 60, 0}, {90, 70}, "back");
    view->m_InputField = SearchField(titleRoot, {-250, 0}, 700);
    view->m_QueryBtn = KeyedButton("QueryBtn", titleRoot, {190, 0}, {150, 70}, "media_search", kAccent);
    Ref<engine::RectTransform> modes = NewRect("ModeBtnRoot", titleRoot, {560, 0}, {420, 80});
    view->m_ModeBtnRoot = modes->sceneObject();
    view->m_TheaterModeBtn = IconButton("TheaterModeBtn", modes, {-110, 0}, {190, 70}, "media_theatre");
    // Lies in the same place as the theatre button, so exactly one of the two should be active.
    // The view starts outside theatre mode, with the exit button hidden.
    view->m_ExitTheaterModeBtn = IconButton("ExitTheaterModeBtn", modes, {-110, 0}, {190, 70}, "media_exit_theatre");
    view->m_ExitTheaterModeBtn->sceneObject()->SetActive(false);
    view->m_FullScreenBtn = IconButton("FullScreenBtn", modes, {105, 0}, {190, 70}, "media_fullscreen");
    // The way back from full screen, over the screen's top left corner.
    Ref<engine::RectTransform> fullBack = NewRect("FullBackBtnGroup", canvas, {-kScreenSize.x / 2 + 90, kScreenY + kScreenSize.y / 2 - 60}, {140, 80});
    // The move of 20 units toward the viewer runs against the canvas's own offset, which lies
    // behind the screen. Without it the button would stay on the canvas plane and be covered by
    // the video.
    fullBack->SetLocalPosition(fullBack->localPosition() + Vector3(0, 0, -20));
    // The group sits on the parent and can fade the button, while the button itself is switched on
    // and off separately. Both have to be right for it to show.
    view->m_FullBackBtnGroup = fullBack->sceneObject()->AddComponent<engine::CanvasGroup>();
    view->m_FullScreenBackBtn = IconButton("FullScreenBackBtn", fullBack, {0, 0}, {140, 80}, "back", Color(0, 0, 0, 0.7f));
    view->m_FullScreenBackBtn->sceneObject()->SetActive(false);

    // The detail panel under the screen.
    const float detailY = kScreenY - kScreenSize.y / 2 - 110;
    // The screen's lower edge is at y -587.5; the panel centred at -697.5 and 200 high starts 10
    // units below it.
    Ref<engine::RectTransform> detail = NewRect("VideoDetailInfo", canvas, {0, detailY}, {kScreenSize.x, 200});
    Graphic<engine::Image>("Bg", detail, {0, 0}, {kScreenSize.x, 200}, kPanel);
    Ref<YoutubeVideoDetailInfo> info = detail->sceneObject()->AddComponent<YoutubeVideoDetailInfo>();
    info->m_VideoName = Label("VideoName", detail, {-150, 60}, {1200, 50}, 34, "", engine::TextAnchor::MiddleLeft);
    info->m_VideoInfo = Label("VideoInfo", detail, {-150, 10}, {1200, 40}, 24, "", engine::TextAnchor::MiddleLeft);
    info->m_UpText = Label("UpText", detail, {580, 10}, {150, 40}, 24, "", engine::TextAnchor::MiddleLeft);
    info->m_DownText = Label("DownText", detail, {700, 10}, {80, 40}, 24, "", engine::TextAnchor::MiddleLeft);
    info->m_HeadIcon = Graphic<engine::RawImage>("HeadIcon", detail, {-700, -55}, {80, 80}, kWhite);
    info->m_BloggerName = Label("BloggerName", detail, {-350, -40}, {600, 40}, 26, "", engine::TextAnchor::MiddleLeft);
    info->m_Subscribers = Label("Subscribers", detail, {-350, -75}, {600, 30}, 20, "", engine::TextAnchor::MiddleLeft);
    view->m_VideoDetailInfo = info;
    view->m_InfoBackBtn = Button("InfoBackBtn", detail, {690, -55}, {140, 60}, "Back");
    // An empty rectangle that marks a place under the detail panel; no component is added to it
    // here.
    view->m_WidgetBarObj = NewRect("WidgetBar", canvas, {0, detailY - 130}, {kScreenSize.x, 40})->sceneObject();

    // Lists and comments beside the screen.
    Ref<engine::RectTransform> side = NewRect("SearchAndCommentRoot", canvas, {0, 0}, size);
    view->m_SearchAndCommentRoot = side->sceneObject();
    // One group over both side panels, so comments and lists can fade together.
    view->m_SearchAndCommentGroup = side->sceneObject()->AddComponent<engine::CanvasGroup>();
    // The centre of each side column, 1175 from the middle. With a width of 700 a column begins at
    // 825, 50 units beyond the screen's edge at 775.
    const float sideX = kScreenSize.x / 2 + 400;
    const Vector2 listSize{700, 1050};

    // The panel is 120 higher than its list. The list is shifted 30 down, which leaves room for a
    // heading line above it; the right panel is divided the same way for its tabs.
    Ref<engine::RectTransform> comments = NewRect("CommentTran", side, {-sideX, -70}, {listSize.x, listSize.y + 120});
    Graphic<engine::Image>("Bg", comments, {0, 0}, {listSize.x, listSize.y + 120}, kPanel);
    view->m_CommentTran = comments;
    view->m_CommentCountText = Label("CommentCount", comments, {0, listSize.y / 2 + 30}, {listSize.x - 40, 50}, 30, "",
                                     engine::TextAnchor::MiddleLeft);
    view->m_CommentScrollView = YoutubeTemplates::BuildCommentList(comments, {0, -30}, listSize);

    Ref<engine::RectTransform> lists = NewRect("HistoryTran", side, {sideX, -70}, {listSize.x, listSize.y + 120});
    Graphic<engine::Image>("Bg", lists, {0, 0}, {listSize.x, listSize.y + 120}, kPanel);
    view->m_HistoryTran = lists;
    Ref<YoutubePlayBtnHandle> tabs = lists->sceneObject()->AddComponent<YoutubePlayBtnHandle>();
    view->m_BtnHandle = tabs;
    // Creates a tab button with its underline and stores both through the references. An empty key
    // gives a button with an empty label, for the search tab, whose text isn't a fixed key. Every
    // underline starts hidden.
    auto tab = [&](const char* name, float x, const std::string& key, Ref<MXTweenButton>& button, Ref<SceneObject>& mark) {
        button = key.empty() ? Button(name, lists, {x, listSize.y / 2 + 30}, {220, 60}, "")
                             : KeyedButton(name, lists, {x, listSize.y / 2 + 30}, {220, 60}, key);
        mark = Graphic<engine::Image>("Selected", button->transform(), {0, -34}, {220, 8}, kAccent)->sceneObject();
        mark->SetActive(false);
    };
    tab("SearchSelectedBtn", -235, "", tabs->m_SearchSelectedBtn, tabs->m_SearchSelectedIconObj);
    // Depends on Button making a child named "Label" with a text component even when the text is
    // empty. If that name changes, this chain breaks when the template is built.
    tabs->m_SearchSelectedText = tabs->m_SearchSelectedBtn->sceneObject()->transform()->Find("Label")->sceneObject()->GetComponent<engine::Text>();
    tabs->m_SearchNoSelectedText = Label("NoSelectedText", tabs->m_SearchSelectedBtn->transform(), {0, 0}, {220, 60}, 22, "");
    tabs->m_SearchNoSelectedText->sceneObject()->SetActive(false);
    // No search has been made yet, so the whole tab is hidden, together with both of its labels.
    // The other two tabs keep their places, as each has a fixed x.
    tabs->m_SearchSelectedBtn->sceneObject()->SetActive(false);
    view->m_SearchSelectedBtnTran = tabs->m_SearchSelectedBtn->transform();
    tab("RelateBtn", 0, "media_related", tabs->m_RelateBtn, tabs->m_RelateSelectedIconObj);
    tab("HistoryBtn", 235, "media_history", tabs->m_HistoryBtn, tabs->m_HistorySelectedIconObj);
    tabs->m_SearchScrollView = YoutubeTemplates::BuildSearchList(lists, {0, -30}, listSize);
    tabs->m_RelateScrollView = YoutubeTemplates::BuildRelateList(lists, {0, -30}, listSize);
    tabs->m_HistoryScrollView = YoutubeTemplates::BuildHistoryList(lists, {0, -30}, listSize);
    for (const Ref<SceneObject>& list : {tabs->m_SearchScrollView->sceneObject(), tabs->m_RelateScrollView->sceneObject()})
        list->SetActive(false);
    // Works because BuildScrollList puts the scroll rect and its focus receiver on the same
    // viewport object. Moving either one elsewhere would break these lookups.
    auto receiver = [](const Ref<engine::ScrollRect>& scroll) { return scroll->sceneObject()->GetComponent<ScrollViewFocusReceiver>(); };
    view->m_SearchReceiver = receiver(tabs->m_SearchScrollView->m_ScrollRect);
    view->m_ReletaReceiver = receiver(tabs->m_RelateScrollView->m_ScrollRect);
    view->m_HistoryReceiver = receiver(tabs->m_HistoryScrollView->m_ScrollRect);
    view->m_CommentReceiver = receiver(view->m_CommentScrollView->m_ScrollRect);

    // The copy of a submitted text that flies from the field onto the search tab.
    Ref<engine::Image> fly = Graphic<engine::Image>("SearchTran", canvas, {-250, top}, {260, 56}, kAccent);
    view->m_SearchTran = fly->transform();
    view->m_SearchTranText = Label("Text", fly->transform(), {0, 0}, {260, 56}, 24, "");
    fly->sceneObject()->SetActive(false);
    return root;
}

// Leaves a path alone when something is already registered for it, so the first builder wins and
// repeated calls change nothing.
void Register(const char* path, engine::Templates::Builder builder) {
    if (!engine::Templates::Exists(path)) engine::Templates::Register(path, std::move(builder));
}

}  // namespace

void YoutubeTemplates::Register() {
    // The namespace is needed: inside this member function a plain Register would find the class's
    // own function, which takes no arguments.
    dirudu::Register(YoutubeMainView::Template, BuildMainView);
    dirudu::Register(YoutubePlayView::Template, BuildPlayView);
    dirudu::Register(YoutubeSearchedItemRoot::Template, BuildRow);
    // The lambdas choose the row component for each path. Related and search rows share an object
    // name but have different components, so they must be told apart by template path.
    dirudu::Register(HistoryRowTemplate, [] { return BuildVideoRow<YoutubePlayHistoryItemRoot>("YoutubePlayHistoryItemRoot"); });
    dirudu::Register(RelateRowTemplate, [] { return BuildVideoRow<YoutubePlayRelateItemRoot>("VideoItemRoot"); });
    dirudu::Register(SearchRowTemplate, [] { return BuildVideoRow<YoutubePlaySearchItemRoot>("VideoItemRoot"); });
    dirudu::Register(CommentRowTemplate, BuildCommentRow);
}

Ref<YoutubePlayRelateScrollView> YoutubeTemplates::BuildRelateList(const Ref<Transform>& parent, Vector2 at, Vector2 size) {
    return BuildPlayList<YoutubePlayRelateScrollView>("YoutubePlayRelateScrollView", parent, at, size, kRowHeight, RelateRowTemplate);
}

Ref<YoutubePlaySearchScrollView> YoutubeTemplates::BuildSearchList(const Ref<Transform>& parent, Vector2 at, Vector2 size) {
    return BuildPlayList<YoutubePlaySearchScrollView>("YoutubePlaySearchScrollView", parent, at, size, kRowHeight, SearchRowTemplate);
}

// Uses the comment row height, unlike the three video lists. That constant also sizes the comment
// row template, which keeps rows and list spacing in step.
Ref<YoutubeCommentScrollView> YoutubeTemplates::BuildCommentList(const Ref<Transform>& parent, Vector2 at, Vector2 size) {
    return BuildPlayList<YoutubeCommentScrollView>("YoutubeCommentScrollView", parent, at, size, kCommentRowHeight, CommentRowTemplate);
}

Ref<YoutubePlayHistoryScrollView> YoutubeTemplates::BuildHistoryList(const Ref<Transform>& parent, Vector2 at, Vector2 size) {
    return BuildPlayList<YoutubePlayHistoryScrollView>("YoutubePlayHistoryScrollView", parent, at, size, kRowHeight, HistoryRowTemplate);
}

// The one button serves three purposes: it carries both components, is the handle's login button
// and is the source of interaction for the tip.
Ref<YoutubeHandle> YoutubeTemplates::BuildTab(const Ref<Transform>& panel) {
    Ref<MXTweenButton> button = KeyedButton("YoutubeBtn", panel, {0, 0}, {520, 150}, "media_open_youtube", kAccent);
    Ref<YoutubeHandle> handle = button->sceneObject()->AddComponent<YoutubeHandle>();
    handle->m_LoginBtn = button;
    Ref<YoutubeBtnTip> tip = button->sceneObject()->AddComponent<YoutubeBtnTip>();
    tip->m_Inter = button;
    // Centred 120 above the button's middle, the 50 high tip starts at 95 and so clears the
    // button's top edge at 75.
    tip->m_TipTextObj = KeyedLabel("Tip", button->transform(), {0, 120}, {900, 50}, 30, "media_browse_videos")->sceneObject();
    return handle;
}

}  // namespace dirudu
