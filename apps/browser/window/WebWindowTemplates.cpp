/*
 * Builds in code the bar, the bottom row and the side panel of a web window, and registers a
 * builder for each under its template name. A builder makes a root object, adds the part's
 * component, then creates the children and stores them in that component's fields, so a control
 * left out here stays null there. Shared helpers make the buttons, toggles and address fields,
 * which keeps them alike wherever they appear. The bar is anchored to its edges and follows a
 * changed width, while the other two place their controls by fixed offsets from the centre.
 */
#include "apps/browser/window/WebWindowTemplates.h"

#include <string>

#include "apps/browser/BrowserTemplateParts.h"
#include "apps/browser/controls/WebViewFadeSearchPanelElement.h"
#include "apps/browser/controls/WebViewModeToggle.h"
#include "apps/browser/controls/WebViewSearchBar.h"
#include "apps/browser/controls/WebViewStarButton.h"
#include "apps/browser/controls/WebViewWidgetBottomUI.h"
#include "apps/browser/controls/WebViewWidgetRightSideUI.h"
#include "apps/browser/window/VODodIvorWidgetContent.h"
#include "apps/browser/window/WebViewWidgetBarUI.h"
#include "apps/share/ui/ShareTipDotUI.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/NewRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "home/shell/window/WidgetButtonStateTransition.h"
#include "home/shell/window/WidgetFadeMainBarElement.h"
#include "sdk/input/ARInteractiveItem.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/components/MXToggle.h"
#include "ui/pictures/Picture.h"
#include "ui/selection/RowToggleGroupUI.h"

namespace dirudu {

namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Sizes in the window's thousandth space: a page of the default 2240 x 1400 pixels is
// 1120 x 700, with 95 of margin above and below it.
constexpr float kBarWidth = 1120.0f;
constexpr float kBarHeight = 80.0f;
// Half of the 95 margin: a bar 80 high centred here keeps 7.5 clear above and below.
constexpr float kMarginCentre = 47.5f;
constexpr float kButton = 64.0f;
// Counted from centre to centre, so neighbouring buttons, 64 wide, have a gap of 20.
constexpr float kStep = 84.0f;
// The bar's right-hand buttons stand kStep apart from 46 off the edge; the star is the sixth.
constexpr float kStarEdge = 46.0f + 5 * kStep + kButton / 2;
// Measured from the bar's left edge. The private mark, 44 wide and centred on 104, ends at 126,
// which leaves 14 before the title.
constexpr float kTitleLeft = 140.0f;
// Measured from the bar's right edge: 46 + 420 + 32 puts the star's far side at 498, and 10 more
// gives 508. On a bar 1120 wide the title gets 1120 - 140 - 508 = 472.
constexpr float kTitleRight = kStarEdge + 10.0f;

using engine::NewRect;

using browser_templates::ImageAt;

// The window's texts run on past their rects rather than wrap.
Ref<engine::Text> TextAt(const std::string& name, const Ref<Transform>& parent, const Vector2& position,
                         const Vector2& size, int fontSize, engine::TextAnchor alignment) {
    // The qualification matters: an unqualified call here would be this function calling itself
    // without end.
    Ref<engine::Text> text = browser_templates::TextAt(name, parent, position, size, fontSize, alignment);
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    return text;
}

// The address field on its rect: the text and the faint placeholder of the input, and the search
// bar that runs it, which the panel's fade element shows.
Ref<WebViewSearchBar> SearchField(const Ref<engine::RectTransform>& field, const Vector2& textSize, int fontSize,
                                  const Ref<WebViewFadeSearchPanelElement>& fade) {
    // textSize may be zero when the caller stretches both texts afterwards, as the bar does; the
    // side panel gives a fixed size and leaves them at that.
    Ref<engine::Text> text = TextAt("Text", field->transform(), {0, 0}, textSize, fontSize, engine::TextAnchor::MiddleLeft);
    Ref<engine::Text> placeholder = TextAt("Placeholder", field->transform(), {0, 0}, textSize, fontSize, engine::TextAnchor::MiddleLeft);
    placeholder->SetColor(Color(1, 1, 1, 0.5f));
    Ref<engine::InputField> input = field->sceneObject()->AddComponent<engine::InputField>();
    input->SetTextComponent(text);
    input->SetPlaceholder(placeholder);
    Ref<WebViewSearchBar> searchBar = field->sceneObject()->AddComponent<WebViewSearchBar>();
    searchBar->m_Content = field->transform();
    searchBar->m_InputField = input;
    // The fade element must exist before this call, since the search bar is stored in it here. The
    // caller still has to store the returned bar in its own part.
    fade->m_SearchBar = searchBar;
    return searchBar;
}

// A round button of the bar: a faint face that takes the laser, its background and its icon.
Ref<MXTweenButton> BarButton(const std::string& name, const Ref<Transform>& parent, const Vector2& position,
                             const std::string& picture, Ref<engine::Image>* iconOut = nullptr) {
    Ref<engine::Image> face = ImageAt(name, parent, position, {kButton, kButton}, "");
    // Nearly transparent, yet still there to be hit: this face is the button's laser target, and
    // the background and icon give up theirs so that the whole 64 square answers as one.
    face->SetColor(Color(1, 1, 1, 0.01f));
    Ref<SceneObject> object = face->sceneObject();
    Ref<MXTweenButton> button = object->AddComponent<MXTweenButton>();
    Ref<engine::Image> background = ImageAt("IconBg", object->transform(), {0, 0}, {kButton, kButton}, "button_panel");
    background->SetRaycastTarget(false);
    // The icon takes 0.55 of the face, 35.2 of 64, which leaves 14.4 of the background showing on
    // each side.
    Ref<engine::Image> icon = ImageAt("Icon", object->transform(), {0, 0}, {kButton * 0.55f, kButton * 0.55f}, picture);
    icon->SetRaycastTarget(false);
    Ref<WidgetButtonStateTransition> transition = object->AddComponent<WidgetButtonStateTransition>();
    transition->m_Button = button;
    transition->m_Icon = icon->sceneObject();
    transition->m_IconBg = background->sceneObject();
    // A caller needs the icon only if its picture is to be swapped later, as with the two star
    // buttons; the others leave iconOut null.
    if (iconOut) *iconOut = icon;
    return button;
}

// A toggle of the bar: the selected panel behind its icon while on.
Ref<MXToggle> BarToggle(const std::string& name, const Ref<Transform>& parent, const Vector2& position,
                        const std::string& picture, bool isOn) {
    Ref<engine::Image> face = ImageAt(name, parent, position, {kButton, kButton}, "");
    face->SetColor(Color(1, 1, 1, 0.01f));
    Ref<SceneObject> object = face->sceneObject();
    Ref<ARInteractiveItem> item = object->AddComponent<ARInteractiveItem>();
    Ref<engine::Image> off = ImageAt("Off", object->transform(), {0, 0}, {kButton, kButton}, "toggle_panel");
    Ref<engine::Image> on = ImageAt("On", object->transform(), {0, 0}, {kButton, kButton}, "toggle_selected_panel");
    Ref<engine::Image> icon = ImageAt("Icon", object->transform(), {0, 0}, {kButton * 0.55f, kButton * 0.55f}, picture);
    // These three lie over the face that carries the interactive item, and as targets they would
    // take the laser in its place.
    for (const Ref<engine::Image>& image : {off, on, icon}) image->SetRaycastTarget(false);
    Ref<MXToggle> toggle = object->AddComponent<MXToggle>();
    toggle->m_InteractiveItem = item;
    toggle->m_CheckOnMark = on->sceneObject();
    toggle->m_CheckOffMark = off->sceneObject();
    // Both marks are still active at this point. The starting state is only written to the field;
    // this function switches neither mark to match it.
    toggle->m_IsOn = isOn;
    return toggle;
}

// Content, panel and mainBar each stretch over their parent, so a new width set on the root alone
// reaches the controls below. Those hold to the left edge, the right edge or both, and need no
// placing again when the window is resized.
Ref<SceneObject> BuildBar() {
    Ref<SceneObject> root = SceneObject::Create(WebViewWidgetBarUI::OBJECT_NAME);
    Ref<engine::RectTransform> rootRect = root->AddComponent<engine::RectTransform>();
    rootRect->SetSizeDelta({kBarWidth, kBarHeight});
    // Inside the window's top margin, a millimetre before its face.
    root->transform()->SetLocalPosition(Vector3(0, -kMarginCentre, -1));
    Ref<WebViewWidgetBarUI> bar = root->AddComponent<WebViewWidgetBarUI>();

    Ref<engine::RectTransform> content = NewRect("WidgetBarUI", root->transform(), {0, 0}, {kBarWidth, kBarHeight});
    content->SetAnchorMin({0, 0});
    content->SetAnchorMax({1, 1});
    // Needed once the anchors span the parent: the size delta is then added to the parent's size,
    // and the 1120 given at creation would make the content 2240 wide. The panel and mainBar below
    // need the same reset.
    content->SetSizeDelta({0, 0});
    bar->m_Content = content->transform();
    bar->m_MainBarFadeElement = content->sceneObject()->AddComponent<WidgetFadeMainBarElement>();

    Ref<engine::Image> panel = ImageAt("WidgetBarPanel", content->transform(), {0, 0}, {kBarWidth, kBarHeight}, "window_bar_panel");
    panel->rectTransform()->SetAnchorMin({0, 0});
    panel->rectTransform()->SetAnchorMax({1, 1});
    panel->rectTransform()->SetSizeDelta({0, 0});
    Ref<engine::RectTransform> mainBar = NewRect("mainBar", panel->transform(), {0, 0}, {kBarWidth, kBarHeight});
    mainBar->SetAnchorMin({0, 0});
    mainBar->SetAnchorMax({1, 1});
    mainBar->SetSizeDelta({0, 0});
    const Ref<Transform> bar0 = mainBar->transform();

    // Left: share dot, icon, private mark and title under the address panel.
    const auto left = [&](const Ref<engine::RectTransform>& rect, float x) {
        // The anchor is one point halfway up the left edge, and x is the distance from there to
        // the rect's centre. The position passed at creation is replaced.
        rect->SetAnchorMin({0, 0.5f});
        rect->SetAnchorMax({0, 0.5f});
        rect->SetAnchoredPosition({x, 0});
    };
    const auto right = [&](const Ref<engine::RectTransform>& rect, float x) {
        rect->SetAnchorMin({1, 0.5f});
        rect->SetAnchorMax({1, 0.5f});
        // Negated so that callers give a positive distance from the right edge: 46 is placed at
        // -46.
        rect->SetAnchoredPosition({-x, 0});
    };
    Ref<engine::Image> dot = ImageAt("ShareTipDot", bar0, {0, 0}, {16, 16}, "web_share_dot");
    // The dot, 16 wide, spans 6 to 22 and so ends 2 before the icon, which spans 24 to 76.
    left(dot->rectTransform(), 14);
    bar->shareTipDotUI = dot->sceneObject()->AddComponent<ShareTipDotUI>();
    bar->shareTipDotUI->image = dot;
    dot->sceneObject()->SetActive(false);

    Ref<engine::RectTransform> iconHolder = NewRect("IconHolder", bar0, {0, 0}, {52, 52});
    left(iconHolder, 50);
    Ref<engine::Image> icon = ImageAt("Icon", iconHolder->transform(), {0, 0}, {52, 52}, "");
    icon->SetRaycastTarget(false);
    // White until the page's own icon arrives: the globe drawn untinted.
    if (auto sprites = Picture::Sprites(icon, {"web_page"}); !sprites.empty()) icon->SetSprite(sprites.front());
    bar->m_IconImg = icon;

    Ref<engine::Image> incognito = ImageAt("IncognitoIcon", bar0, {0, 0}, {44, 44}, "web_incognito");
    left(incognito->rectTransform(), 104);
    incognito->SetRaycastTarget(false);
    incognito->sceneObject()->SetActive(false);
    bar->m_IncognitoIconImg = incognito;

    // The title and the address panel stretch from the private mark to the star, whatever the
    // window's width.
    const auto stretch = [](const Ref<engine::RectTransform>& rect, float leftInset, float rightInset) {
        rect->SetAnchorMin({0, 0.5f});
        rect->SetAnchorMax({1, 0.5f});
        // Only x is replaced. The y offsets follow from the height given at creation, -40 and 40
        // for the title, -32 and 32 for the address panel; writing 0 for both would flatten the
        // rect.
        rect->SetOffsetMin({leftInset, rect->offsetMin().y});
        rect->SetOffsetMax({-rightInset, rect->offsetMax().y});
    };
    // Unlike stretch, this takes the parent's full height and replaces the y offsets too, so a
    // rect created with no size gets all its extent from the parent.
    const auto fill = [](const Ref<engine::RectTransform>& rect, float inset) {
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetOffsetMin({inset, 0});
        rect->SetOffsetMax({-inset, 0});
    };
    Ref<engine::Text> title = TextAt("Title", bar0, {0, 0}, {0, kBarHeight}, 30, engine::TextAnchor::MiddleLeft);
    stretch(title->rectTransform(), kTitleLeft, kTitleRight);
    bar->m_WidgetTitleTxt = title;

    // The address panel over the title: it fades in while pointed at.
    Ref<engine::Image> searchPanel = ImageAt("SearchPanel", bar0, {0, 0}, {0, kBarHeight - 16}, "field_panel");
    // Starts at 100, which is 40 before the title, so while shown it covers the title's rect and
    // the last 26 of the private mark's place. On the default bar it is 1120 - 100 - 508 = 512
    // wide.
    stretch(searchPanel->rectTransform(), kTitleLeft - 40, kTitleRight);
    Ref<ARInteractiveItem> searchItem = searchPanel->sceneObject()->AddComponent<ARInteractiveItem>();
    searchPanel->sceneObject()->AddComponent<engine::CanvasGroup>();
    Ref<WebViewFadeSearchPanelElement> fade = searchPanel->sceneObject()->AddComponent<WebViewFadeSearchPanelElement>();
    fade->m_Interactive = searchItem;
    Ref<engine::RectTransform> fieldRect = NewRect("SearchBar", searchPanel->transform(), {0, 0}, {0, 0});
    // With 20 off both sides the field is 472 wide on the default bar, as wide as the title but
    // starting at 120 instead of 140.
    fill(fieldRect, 20);
    Ref<WebViewSearchBar> searchBar = SearchField(fieldRect, {0, 0}, 26, fade);
    // The input's two texts were made with no size, so they are stretched here to follow the field
    // as the bar widens.
    fill(searchBar->m_InputField->textComponent()->rectTransform(), 0);
    fill(searchBar->m_InputField->placeholder()->rectTransform(), 0);
    bar->m_SearchPanelFadeElement = fade;
    bar->m_SearchBar = searchBar;

    // Right, from the edge: close, move, maximise, menu, agent and star.
    Ref<engine::RectTransform> rightAnchor = NewRect("barRightAnchor", bar0, {0, 0}, {0, kBarHeight});
    right(rightAnchor, 0);
    // The {0, 0} given to these controls does not last, because right() anchors them to the edge.
    // Their centres run 46, 130, 214, 298, 382 and 466 from it. kStarEdge counts on the star being
    // the last, so a further button would also have to move the title's right end.
    bar->m_CloseBtn = BarButton("CloseBtn", bar0, {0, 0}, "close");
    right(bar->m_CloseBtn->sceneObject()->GetComponent<engine::RectTransform>(), 46);
    bar->m_MoveBtn = BarButton("MoveBtn", bar0, {0, 0}, "move");
    right(bar->m_MoveBtn->sceneObject()->GetComponent<engine::RectTransform>(), 46 + kStep);
    // A child of the move button, so it goes where the button goes. Centred 64 up and 30 high, it
    // spans 49 to 79, above the bar's top at 40.
    Ref<engine::Text> drag = TextAt("TxtDrag", bar->m_MoveBtn->transform(), {0, kButton}, {240, 30}, 20,
                                    engine::TextAnchor::MiddleCenter);
    bar->txtDrag = drag;
    bar->minMaxToggle = BarToggle("MinMaxToggle", bar0, {0, 0}, "maximise", false);
    right(bar->minMaxToggle->sceneObject()->GetComponent<engine::RectTransform>(), 46 + 2 * kStep);
    bar->menuBtn = BarButton("MenuBtn", bar0, {0, 0}, "web_menu");
    right(bar->menuBtn->sceneObject()->GetComponent<engine::RectTransform>(), 46 + 3 * kStep);
    // Built in the on state here and in the side panel alike, so the two controls of this one
    // setting start out equal; a change to one start value needs the other.
    bar->m_UseMobileAgentTgl = BarToggle("UseMobileAgentTgl", bar0, {0, 0}, "web_mobile_agent", true);
    right(bar->m_UseMobileAgentTgl->sceneObject()->GetComponent<engine::RectTransform>(), 46 + 4 * kStep);
    Ref<engine::Image> starIcon;
    Ref<MXTweenButton> starButton = BarButton("StarBtn", bar0, {0, 0}, "web_unstar", &starIcon);
    right(starButton->sceneObject()->GetComponent<engine::RectTransform>(), 46 + 5 * kStep);
    Ref<WebViewStarButton> star = starButton->sceneObject()->AddComponent<WebViewStarButton>();
    star->m_Icon = starIcon;
    // Both pictures or neither: if one is missing, the component gets no sprites and the icon
    // keeps the picture BarButton gave it. The indexes follow the order of the names in the list.
    if (auto sprites = Picture::Sprites(starIcon, {"web_star", "web_unstar"}); sprites.size() == 2) {
        star->m_StarSprite = sprites[0];
        star->m_UnStarSprite = sprites[1];
    }
    star->m_TipText = TextAt("Tip", starButton->transform(), {0, kButton}, {300, 30}, 20, engine::TextAnchor::MiddleCenter);
    star->m_TipText->sceneObject()->SetActive(false);
    bar->m_StarBtn = star;

    // The menu drops under its button.
    Ref<engine::Image> menu = ImageAt("DownMenu", bar0, {0, 0}, {kButton + 20, 2 * kStep + 20}, "window_bar_panel");
    menu->rectTransform()->SetAnchorMin({1, 0.5f});
    menu->rectTransform()->SetAnchorMax({1, 0.5f});
    // The menu is 2 * 84 + 20 = 188 high. Its centre at -(40 + 84 + 10) = -134 puts its top at
    // -40, the bar's lower edge, and the 298 from the right is the menu button's own distance.
    menu->rectTransform()->SetAnchoredPosition({-(46 + 3 * kStep), -(kBarHeight / 2 + kStep + 10)});
    // Half a step up and down from the menu's centre, 42 and -42, sets the two buttons 84 apart
    // like those of the bar.
    bar->downloadBtn = BarButton("DownloadBtn", menu->transform(), {0, kStep / 2}, "web_download");
    bar->scanBtn = BarButton("ScanBtn", menu->transform(), {0, -kStep / 2}, "web_scan");
    bar->downMenu = menu->sceneObject();
    bar->downMenu->SetActive(false);
    return root;
}

// The waterfall's side panel: a column at the window's right edge, from the page's icon and title
// down to the exit button.
Ref<SceneObject> BuildRightSide() {
    constexpr float width = 110.0f;
    constexpr float height = 760.0f;
    Ref<SceneObject> root = SceneObject::Create("WebView_WidgetRightSideUI");
    root->AddComponent<engine::RectTransform>()->SetSizeDelta({width, height});
    // Half the width plus 10: the panel's left edge lies 10 to the right of the parent's origin,
    // and the panel extends outwards from there.
    root->transform()->SetLocalPosition(Vector3(width / 2 + 10, 0, -1));
    Ref<WebViewWidgetRightSideUI> side = root->AddComponent<WebViewWidgetRightSideUI>();
    Ref<engine::Image> panel = ImageAt("Content", root->transform(), {0, 0}, {width, height}, "window_bar_panel");
    side->m_Content = panel->transform();
    side->m_MainBarFadeElement = panel->sceneObject()->AddComponent<WidgetFadeMainBarElement>();
    const Ref<Transform> column = panel->transform();

    // Heights are counted from the column's centre, with the panel's top at 380: the icon spans
    // 304 to 356, the private mark 260 to 300 and the title 215 to 255.
    Ref<engine::RectTransform> iconHolder = NewRect("IconHolder", column, {0, 330}, {52, 52});
    Ref<engine::Image> icon = ImageAt("Icon", iconHolder->transform(), {0, 0}, {52, 52}, "");
    icon->SetRaycastTarget(false);
    // An empty result leaves the image as ImageAt made it.
    if (auto sprites = Picture::Sprites(icon, {"web_page"}); !sprites.empty()) icon->SetSprite(sprites.front());
    side->m_IconImg = icon;
    Ref<engine::Image> incognito = ImageAt("IncognitoIcon", column, {0, 280}, {40, 40}, "web_incognito");
    incognito->SetRaycastTarget(false);
    incognito->sceneObject()->SetActive(false);
    side->m_IncognitoIconImg = incognito;
    side->m_WidgetTitleTxt = TextAt("Title", column, {0, 235}, {width - 10, 40}, 20, engine::TextAnchor::MiddleCenter);

    // The address panel over the title: it fades in while pointed at.
    Ref<engine::Image> searchPanel = ImageAt("SearchPanel", column, {0, 235}, {width - 6, 50}, "field_panel");
    Ref<ARInteractiveItem> searchItem = searchPanel->sceneObject()->AddComponent<ARInteractiveItem>();
    searchPanel->sceneObject()->AddComponent<engine::CanvasGroup>();
    Ref<WebViewFadeSearchPanelElement> fade = searchPanel->sceneObject()->AddComponent<WebViewFadeSearchPanelElement>();
    fade->m_Interactive = searchItem;
    Ref<engine::RectTransform> fieldRect = NewRect("SearchBar", searchPanel->transform(), {0, 0}, {width - 14, 44});
    // The field has a fixed 96 by 44 here, so the texts are given the same size and need no
    // stretching afterwards.
    Ref<WebViewSearchBar> searchBar = SearchField(fieldRect, {width - 14, 44}, 16, fade);
    side->m_SearchPanelFadeElement = fade;
    side->m_SearchBar = searchBar;

    Ref<engine::Image> starIcon;
    // From here down the controls stand one step apart, at 150, 66, -18, -102, -186 and -270. The
    // last ends at -302, well inside the panel's lower edge at -380.
    Ref<MXTweenButton> starButton = BarButton("StarBtn", column, {0, 150}, "web_unstar", &starIcon);
    Ref<WebViewStarButton> star = starButton->sceneObject()->AddComponent<WebViewStarButton>();
    star->m_Icon = starIcon;
    if (auto sprites = Picture::Sprites(starIcon, {"web_star", "web_unstar"}); sprites.size() == 2) {
        star->m_StarSprite = sprites[0];
        star->m_UnStarSprite = sprites[1];
    }
    // Beside the star, since the title stands above it. The rect is 300 wide and centred on -220,
    // so the right-aligned text ends at -70, past the panel's left edge at -55.
    star->m_TipText = TextAt("Tip", starButton->transform(), {-220, 0}, {300, 30}, 20, engine::TextAnchor::MiddleRight);
    star->m_TipText->sceneObject()->SetActive(false);
    side->m_StarBtn = star;
    side->m_UseMobileAgentTgl = BarToggle("UseMobileAgentTgl", column, {0, 150 - kStep}, "web_mobile_agent", true);
    side->m_BackBtn = BarButton("BackBtn", column, {0, 150 - 2 * kStep}, "back");
    side->m_ForwardBtn = BarButton("ForwardBtn", column, {0, 150 - 3 * kStep}, "forward");
    side->m_RefreshBtn = BarButton("RefreshBtn", column, {0, 150 - 4 * kStep}, "refresh");
    side->m_CloseBtn = BarButton("ExitBtn", column, {0, 150 - 5 * kStep}, "close");
    return root;
}

}  // namespace

// The free / surround switch: two toggles in one group, the hovered mode named above them.
Ref<WebViewModeToggle> WebWindowTemplates::BuildModeToggle(const Ref<Transform>& parent) {
    Ref<engine::RectTransform> toggles = NewRect("WebViewModeToggle", parent, {0, 0}, {2 * kStep, kButton});
    // The group has to exist before the loop, which joins both toggles to it so that choosing one
    // switches the other off.
    Ref<engine::ToggleGroup> group = toggles->sceneObject()->AddComponent<engine::ToggleGroup>();
    Ref<RowToggleGroupUI> rowUi = toggles->sceneObject()->AddComponent<RowToggleGroupUI>();
    Ref<engine::Toggle> modes[2];
    // The order ties picture to mode: index 0 is stored below as the free toggle and index 1 as
    // the surround one, so the list and those two lines must change together.
    const char* pictures[] = {"web_free", "web_around"};
    for (int i = 0; i < 2; ++i) {
        // Half a step either way puts the centres at -42 and 42, which leaves 20 between the two
        // faces.
        Ref<engine::Image> face = ImageAt(pictures[i], toggles->transform(), {(i == 0 ? -0.5f : 0.5f) * kStep, 0},
                                          {kButton, kButton * 0.75f}, "toggle_panel");
        Ref<engine::Toggle> toggle = face->sceneObject()->AddComponent<engine::Toggle>();
        Ref<engine::Image> check = ImageAt("Checkmark", face->transform(), {0, 0}, {kButton - 8, kButton * 0.75f - 8},
                                           "toggle_selected_panel");
        check->SetRaycastTarget(false);
        Ref<engine::Image> icon = ImageAt("Icon", face->transform(), {0, 0}, {32, 32}, pictures[i]);
        icon->SetRaycastTarget(false);
        // The graphic is what the toggle shows while on. This one is 56 by 40 on a face of 64 by
        // 48, so a rim of 4 stays visible all round, and the face remains the laser's target.
        toggle->SetGraphic(check);
        toggle->SetGroup(group);
        modes[i] = toggle;
    }
    Ref<WebViewModeToggle> mode = toggles->sceneObject()->AddComponent<WebViewModeToggle>();
    mode->m_ToggleGroupUI = rowUi;
    // Neither toggle is switched on in this method; the starting mode has to be set by the code
    // that uses the switch.
    mode->m_freeToggle = modes[0];
    mode->m_aroundToggle = modes[1];
    mode->m_ToggleModeTxt = TextAt("ModeText", toggles->transform(), {0, kButton}, {300, 30}, 20, engine::TextAnchor::MiddleCenter);
    return mode;
}

namespace {

// The row under the page: page commands on the left, the free / surround switch in the middle,
// new tabs, the waterfall and the share on the right.
Ref<SceneObject> BuildBottom() {
    Ref<SceneObject> root = SceneObject::Create("WebView_WidgetBottomUI");
    root->AddComponent<engine::RectTransform>()->SetSizeDelta({kBarWidth, kBarHeight});
    // Inside the window's bottom margin, a millimetre before its face.
    root->transform()->SetLocalPosition(Vector3(0, kMarginCentre, -1));
    Ref<WebViewWidgetBottomUI> bottom = root->AddComponent<WebViewWidgetBottomUI>();
    Ref<engine::Image> panel = ImageAt("Content", root->transform(), {0, 0}, {kBarWidth, kBarHeight}, "window_bar_panel");
    bottom->m_Content = panel->transform();
    const Ref<Transform> row = panel->transform();
    // The first centre is -560 + 46 = -514, mirrored by 514 at the other end. Steps lead inwards
    // from both, to -346 for refresh and 262 for the plus button, which leaves the middle free for
    // the mode switch.
    const float left = -kBarWidth / 2 + 46;
    bottom->m_BackBtn = BarButton("BackBtn", row, {left, 0}, "back");
    bottom->m_ForwardBtn = BarButton("ForwardBtn", row, {left + kStep, 0}, "forward");
    bottom->m_RefreshBtn = BarButton("RefreshBtn", row, {left + 2 * kStep, 0}, "refresh");

    Ref<WebViewModeToggle> mode = WebWindowTemplates::BuildModeToggle(row);
    bottom->webViewModeToggle = mode;

    const float right = kBarWidth / 2 - 46;
    bottom->m_ShareBtn = BarButton("ShareBtn", row, {right, 0}, "web_share");
    // This finds the button's own face, the nearly transparent laser target, because the
    // background and icon images sit on child objects.
    bottom->m_ShareTriggerArea = bottom->m_ShareBtn->sceneObject()->GetComponent<engine::Image>();
    // It takes the same place as the share button, so the two must not be active together; the row
    // starts with the share button showing.
    bottom->m_ChannelBtn = BarButton("ChannelBtn", row, {right, 0}, "web_channel");
    bottom->m_ChannelBtn->sceneObject()->SetActive(false);
    bottom->m_WaterfallBtn = BarButton("WaterfallBtn", row, {right - kStep, 0}, "web_waterfall");
    bottom->m_IncognitoNewtabBtn = BarButton("IncognitoNewtabBtn", row, {right - 2 * kStep, 0}, "web_incognito");
    bottom->m_NewtabBtn = BarButton("NewtabBtn", row, {right - 3 * kStep, 0}, "plus");
    return root;
}

}  // namespace

// Hands over the builders themselves, so no part is built at this point. It has to run before a
// window asks for one of these templates by name.
void WebWindowTemplates::Register() {
    engine::Templates::Register(WebViewWidgetBarUI::TEMPLATE, &BuildBar);
    engine::Templates::Register(WebViewWidgetBottomUI::TEMPLATE, &BuildBottom);
    engine::Templates::Register(WebViewWidgetRightSideUI::TEMPLATE, &BuildRightSide);
}

}  // namespace dirudu
