#include "apps/media/online/YoutubeTemplates.h"

#include <string>

#include "apps/media/online/QueryItemHandle.h"
#include "apps/media/online/YoutubeHandle.h"
#include "apps/media/online/YoutubeHoverHandleRoot.h"
#include "apps/media/online/YoutubeItem.h"
#include "apps/media/online/YoutubeItemTweenHandle.h"
#include "apps/media/online/YoutubeLeftQueryItem.h"
#include "apps/media/online/YoutubeMainView.h"
#include "apps/media/online/YoutubePlayHistoryScrollView.h"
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
const Vector2 kViewSize{1800, 1100};

const Color kPanel(0.07f, 0.07f, 0.09f, 0.94f);
const Color kButton(0.22f, 0.22f, 0.26f, 1.0f);
const Color kAccent(0.85f, 0.16f, 0.16f, 1.0f);
const Color kWhite(1, 1, 1, 1);
const Color kTile(0.18f, 0.18f, 0.21f, 1.0f);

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

Ref<MXTweenButton> Button(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size,
                          const std::string& text, const Color& colour = kButton) {
    Ref<engine::Image> image = Graphic<engine::Image>(name, parent, position, size, colour, true);
    Label("Label", image->transform(), {0, 0}, size, static_cast<int>(size.y * 0.42f), text);
    return image->sceneObject()->AddComponent<MXTweenButton>();
}

struct Category {
    const char* name;
    YoutubeLeftQueryType type;
};

const Category kCategories[] = {
    {"Science", YoutubeLeftQueryType::Science},   {"Education", YoutubeLeftQueryType::Education},
    {"Travel", YoutubeLeftQueryType::Travel},     {"Film", YoutubeLeftQueryType::Film},
    {"Music", YoutubeLeftQueryType::Music},       {"Sports", YoutubeLeftQueryType::Sports},
    {"Gaming", YoutubeLeftQueryType::Gaming},     {"Entertainment", YoutubeLeftQueryType::Entertainment},
    {"News", YoutubeLeftQueryType::News},
};

Ref<YoutubeLeftQueryItem> BuildCategoryButton(const Category& category, const Ref<Transform>& parent, Vector2 at) {
    const Vector2 size{230, 78};
    Ref<MXTweenButton> button = Button(std::string("Category") + category.name, parent, at, size, "", Color(1, 1, 1, 0.02f));
    Ref<YoutubeLeftQueryItem> item = button->sceneObject()->AddComponent<YoutubeLeftQueryItem>();
    item->ItemType = category.type;
    item->m_ClickQueryBtn = button;
    item->m_Inter = button;
    item->m_IconObj = Graphic<engine::Image>("Icon", button->transform(), {0, 0}, size, kButton)->sceneObject();
    item->m_SelectedIconObj = Graphic<engine::Image>("SelectedIcon", button->transform(), {0, 0}, size, kAccent)->sceneObject();
    item->m_SelectedIconObj->SetActive(false);
    Label("Name", button->transform(), {0, 0}, size, 30, category.name);
    item->m_ItemText = Label("Id", button->transform(), {0, 0}, size, 10, "");
    item->m_ItemText->sceneObject()->SetActive(false);
    return item;
}

// A chip: its two looks, each a background sized to the label, and the press area.
Ref<QueryItemHandle> BuildChip(int slot, const Ref<Transform>& parent, Vector2 at) {
    const Vector2 size{230, 50};
    Ref<MXTweenButton> button = Button("QueryItem" + std::to_string(slot), parent, at, size, "", Color(1, 1, 1, 0.01f));
    Ref<QueryItemHandle> chip = button->sceneObject()->AddComponent<QueryItemHandle>();
    chip->m_QueryBtn = button;
    auto look = [&](const char* name, const Color& colour, Ref<engine::RectTransform>& background, Ref<engine::Text>& label) {
        Ref<engine::RectTransform> root = NewRect(name, button->transform(), {0, 0}, size);
        background = Graphic<engine::Image>("Bg", root, {0, 0}, size, colour)->rectTransform();
        label = Label("Text", root, {0, 0}, size, 24, "");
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
    const Vector2 size{600, 200};
    Ref<engine::RectTransform> root = NewRect("HoverHandleRoot", item, {0, -55}, size);
    Graphic<engine::Image>("Bg", root, {0, 0}, size, Color(0.02f, 0.02f, 0.03f, 0.88f));
    Ref<YoutubeHoverHandleRoot> panel = root->sceneObject()->AddComponent<YoutubeHoverHandleRoot>();
    Ref<YoutubeItemTweenHandle> tween = root->sceneObject()->AddComponent<YoutubeItemTweenHandle>();
    panel->m_TweenHandle = tween;
    tween->OriginLocalPos = Vector3(0, -55, -10);

    Ref<engine::RectTransform> profile = NewRect("Profile", root, {-250, 40}, {80, 80});
    tween->Profile = profile->sceneObject();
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
        part->SetLocalPosition(part->localPosition() + rise);
        part->SetLocalScale(Vector3::one * 0.85f);
    }
    root->sceneObject()->SetActive(false);
    return panel;
}

Ref<YoutubeItem> BuildItem(const std::string& name, const Ref<Transform>& row, Vector2 at) {
    const Vector2 size{620, 320};
    Ref<MXTweenButton> body = Button(name, row, at, size, "", kTile);
    Ref<YoutubeItem> item = body->sceneObject()->AddComponent<YoutubeItem>();
    item->m_ItemClickBtn = body;
    item->m_Inter = body;
    // The picture leaves the pointer to the item's body.
    item->m_ItemIcon = Graphic<engine::RawImage>("Icon", body->transform(), {0, 0}, {560, 315}, Color(0.3f, 0.3f, 0.34f, 1));
    item->m_IconClickBtn = Button("IconBtn", body->transform(), {240, 120}, {70, 50}, ">", Color(0, 0, 0, 0.6f));
    item->m_ClickBtn = Button("PlayBtn", body->transform(), {-240, 120}, {90, 50}, "Play", Color(0, 0, 0, 0.6f));
    item->m_HoverHandle = BuildHoverPanel(body->transform());
    return item;
}

Ref<SceneObject> BuildRow() {
    Ref<engine::RectTransform> root =
        NewRect("YoutubeSearchedItemRoot", {}, {0, 0}, {YoutubeTemplates::kGridWidth, YoutubeTemplates::kRowHeight});
    // The list places its rows from the content's top left corner.
    root->SetAnchorMin({0, 1});
    root->SetAnchorMax({0, 1});
    Ref<YoutubeSearchedItemRoot> row = root->sceneObject()->AddComponent<YoutubeSearchedItemRoot>();
    row->m_ItemList.push_back(BuildItem("LeftItem", root, {-325, 0}));
    row->m_ItemList.push_back(BuildItem("RightItem", root, {325, 0}));
    return root->sceneObject();
}

// A vertical recycling list of rows of the template in a masked, touch-scrolled area.
struct ScrollList {
    Ref<engine::RectTransform> root, viewport, content;
    Ref<engine::ScrollRect> scroll;
    Ref<ScrollViewOptimizationTool> tool;
};

ScrollList BuildScrollList(const char* name, const Ref<Transform>& parent, Vector2 at, Vector2 size, float rowHeight,
                           const char* rowTemplate) {
    ScrollList list;
    list.root = NewRect(name, parent, at, size);
    list.viewport = NewRect("ItemRoot", list.root, {0, 0}, size);
    list.viewport->sceneObject()->AddComponent<engine::RectMask2D>();
    Graphic<engine::Image>("Area", list.viewport, {0, 0}, size, Color(1, 1, 1, 0.01f), true);
    list.scroll = list.viewport->sceneObject()->AddComponent<engine::ScrollRect>();
    list.content = NewRect("Content", list.viewport, {0, 0}, {0, 0});
    list.content->SetAnchorMin({0.0f, 1.0f});
    list.content->SetAnchorMax({0.0f, 1.0f});
    list.content->SetPivot({0.0f, 1.0f});
    Ref<engine::GridLayoutGroup> grid = list.content->sceneObject()->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({size.x, rowHeight});
    grid->SetSpacing({0, 10});
    grid->SetPadding(engine::RectOffset(0, 0, 10, 10));
    grid->SetConstraintCount(1);
    // The list places its rows itself.
    grid->SetEnabled(false);
    list.scroll->SetContent(list.content);
    list.scroll->SetHorizontal(false);
    list.scroll->SetMovementType(engine::ScrollRect::MovementType::Elastic);
    Ref<SceneObject> focus = SceneObject::Create("Focus", list.viewport);
    focus->AddComponent<engine::BoxCollider>()->SetSize(Vector3(size.x, size.y, 10.0f));
    Ref<ScrollViewFocusReceiver> receiver = list.viewport->sceneObject()->AddComponent<ScrollViewFocusReceiver>();
    receiver->scrollView = list.scroll;
    receiver->focusTrigger = focus->AddComponent<FocusTrigger>();
    list.tool = list.viewport->sceneObject()->AddComponent<ScrollViewOptimizationTool>();
    list.tool->fixedCount = static_cast<int>(size.y / rowHeight) + 3;
    list.tool->itemPrefab = rowTemplate;
    return list;
}

Ref<YoutubeSearchedItemsHandle> BuildGrid(const Ref<Transform>& parent, Vector2 at, Ref<SceneObject>& itemRoot) {
    const ScrollList list = BuildScrollList("SearchedItemHandle", parent, at, {YoutubeTemplates::kGridWidth, YoutubeTemplates::kGridHeight},
                                            YoutubeTemplates::kRowHeight, YoutubeSearchedItemRoot::Template);
    Ref<YoutubeSearchedItemsHandle> handle = list.root->sceneObject()->AddComponent<YoutubeSearchedItemsHandle>();
    handle->m_Tool = list.tool;
    handle->m_Content = list.content->sceneObject();
    handle->m_ScrollRect = list.scroll;
    handle->m_RectTran = list.content;
    itemRoot = list.viewport->sceneObject();
    return handle;
}

// A row of the play history: one video, played in place when clicked.
Ref<SceneObject> BuildHistoryRow() {
    Ref<engine::RectTransform> root = NewRect("YoutubePlayHistoryItemRoot", {}, {0, 0}, {640, YoutubeTemplates::kRowHeight});
    root->SetAnchorMin({0, 1});
    root->SetAnchorMax({0, 1});
    Ref<YoutubePlayHistoryItemRoot> row = root->sceneObject()->AddComponent<YoutubePlayHistoryItemRoot>();
    Ref<YoutubeItem> item = BuildItem("Item", root, {0, 0});
    item->IsPlayView = true;
    row->m_ItemList.push_back(item);
    return root->sceneObject();
}

Ref<SceneObject> BuildMainView() {
    Ref<SceneObject> root = SceneObject::Create("YoutubeMainView");
    Ref<engine::BoxCollider> collider = root->AddComponent<engine::BoxCollider>();
    collider->SetCenter(Vector3(0, 0, 0.01f));
    collider->SetSize(Vector3(kViewSize.x * kUnit, kViewSize.y * kUnit, 0.005f));
    root->AddComponent<MoveablePhysicsObject>();
    Ref<ARInteractiveItem> body = root->AddComponent<ARInteractiveItem>();
    Ref<YoutubeMainView> view = root->AddComponent<YoutubeMainView>();

    Ref<engine::RectTransform> canvas = NewRect("Canvas", root->transform(), {0, 0}, kViewSize);
    canvas->SetLocalScale(Vector3::one * kUnit);
    canvas->sceneObject()->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->sceneObject()->AddComponent<engine::GraphicRaycaster>();
    canvas->sceneObject()->AddComponent<CanvasRaycastTarget>();
    Graphic<engine::Image>("Bg", canvas, {0, 0}, kViewSize, kPanel);

    // The move bar above the panel carries the view.
    Ref<engine::RectTransform> barObject = NewRect("MoveBarUIObj", canvas, {0, kViewSize.y / 2 + 40}, {kViewSize.x, 60});
    Ref<VodMoveWidgetBarUIView> bar = barObject->sceneObject()->AddComponent<VodMoveWidgetBarUIView>();
    bar->m_ViewBarUIRoot = NewRect("Root", barObject, {0, 0}, {kViewSize.x, 60})->sceneObject();
    bar->m_InterItem = body;
    bar->m_MoveBtn = Button("MoveBtn", bar->m_ViewBarUIRoot->transform(), {0, 0}, {260, 22}, "", Color(1, 1, 1, 0.6f));
    view->m_MoveBarUIObj = barObject->sceneObject();

    // The search bar grows open when the view starts.
    const float top = kViewSize.y / 2 - 70;
    Ref<engine::RectTransform> topRoot = NewRect("TopRoot", canvas, {0, top}, {kViewSize.x, 100});
    topRoot->SetLocalScale(Vector3(1, 0, 1));
    view->m_TopRoot = topRoot;
    view->m_BackBtn = Button("BackBtn", topRoot, {-kViewSize.x / 2 + 70, 0}, {100, 70}, "<");
    Ref<engine::Image> field = Graphic<engine::Image>("InputField", topRoot, {-100, 0}, {820, 70}, Color(1, 1, 1, 0.12f), true);
    Ref<engine::Text> text = Label("Text", field->transform(), {0, 0}, {790, 60}, 30, "", engine::TextAnchor::MiddleLeft);
    Ref<engine::Text> placeholder =
        Label("Placeholder", field->transform(), {0, 0}, {790, 60}, 30, "Search videos", engine::TextAnchor::MiddleLeft);
    placeholder->SetColor(Color(1, 1, 1, 0.45f));
    Ref<engine::InputField> input = field->sceneObject()->AddComponent<engine::InputField>();
    input->SetTextComponent(text);
    input->SetPlaceholder(placeholder);
    field->sceneObject()->AddComponent<ARInteractiveItem>();
    view->m_InputField = input;
    view->m_QueryBtn = Button("QueryBtn", topRoot, {400, 0}, {160, 70}, "Search", kAccent);

    // The category column at the left.
    for (std::size_t i = 0; i < std::size(kCategories); ++i) {
        const Vector2 at{-kViewSize.x / 2 + 150, top - 130 - 92.0f * static_cast<float>(i)};
        view->m_LeftQueryItems.push_back(BuildCategoryButton(kCategories[i], canvas, at));
    }

    // The chip ring: two rows of five under the search bar.
    for (int slot = 0; slot < YoutubeMainView::kQueryItemCount; ++slot) {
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
    view->m_SearchedItemHandle = BuildGrid(canvas, {140, -140}, itemRoot);
    view->m_ItemRoot = itemRoot;
    return root;
}

void Register(const char* path, engine::Templates::Builder builder) {
    if (!engine::Templates::Exists(path)) engine::Templates::Register(path, std::move(builder));
}

}  // namespace

void YoutubeTemplates::Register() {
    dirudu::Register(YoutubeMainView::Template, BuildMainView);
    dirudu::Register(YoutubeSearchedItemRoot::Template, BuildRow);
    dirudu::Register(HistoryRowTemplate, BuildHistoryRow);
}

Ref<YoutubePlayHistoryScrollView> YoutubeTemplates::BuildHistoryList(const Ref<Transform>& parent, Vector2 at, Vector2 size) {
    const ScrollList list = BuildScrollList("YoutubePlayHistoryScrollView", parent, at, size, kRowHeight, HistoryRowTemplate);
    Ref<YoutubePlayHistoryScrollView> history = list.root->sceneObject()->AddComponent<YoutubePlayHistoryScrollView>();
    history->m_Tool = list.tool;
    history->m_Content = list.content->sceneObject();
    history->m_ScrollRect = list.scroll;
    history->m_RectTran = list.content;
    return history;
}

Ref<YoutubeHandle> YoutubeTemplates::BuildTab(const Ref<Transform>& panel) {
    Ref<MXTweenButton> button = Button("YoutubeBtn", panel, {0, 0}, {520, 150}, "Open YouTube", kAccent);
    Ref<YoutubeHandle> handle = button->sceneObject()->AddComponent<YoutubeHandle>();
    handle->m_LoginBtn = button;
    Ref<YoutubeBtnTip> tip = button->sceneObject()->AddComponent<YoutubeBtnTip>();
    tip->m_Inter = button;
    tip->m_TipTextObj = Label("Tip", button->transform(), {0, 120}, {900, 50}, 30, "Browse and search online videos")->sceneObject();
    return handle;
}

}  // namespace dirudu
