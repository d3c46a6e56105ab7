/*
 * Builds the browser home page and its two kinds of tile in code, as trees of scene objects with
 * their components already wired together. Register ties each builder to a template name; the
 * layouts later instantiate tiles by those same names. BuildBookmarkItem and BuildRecentItem both
 * start from Tile and then rearrange its parts for their own look. BuildHomePage stacks the search
 * row, the incognito notice, the recent pages and the bookmarks in one scrolling column, and hands
 * the parts to WebViewHomePageUI and its fade-in effect. The builders only assign references and
 * sizes; data and event handlers are attached later by the components themselves.
 */
#include "apps/browser/homepage/HomePageTemplates.h"

#include <string>
#include <vector>

#include "apps/browser/BrowserTemplateParts.h"
#include "apps/browser/homepage/CommonSearchBarUI.h"
#include "apps/browser/homepage/WebSquareMXButton.h"
#include "apps/browser/homepage/WebViewBookmarkLayout.h"
#include "apps/browser/homepage/WebViewHomePageUI.h"
#include "apps/browser/homepage/WebViewHomePageUIPool.h"
#include "apps/browser/homepage/WebViewRecentlyBrowsedLayout.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/NewRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/interaction/FocusTrigger.h"
#include "sdk/input/interaction/ScrollViewFocusReceiver.h"
#include "ui/localization/TextLocalizationTarget.h"
#include "ui/pictures/Picture.h"

namespace dirudu {

namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Sizes in the window's thousandth space: the page is the default 1120 x 700.
constexpr float kPageWidth = 1120.0f;
constexpr float kPageHeight = 700.0f;
// Narrower than the page by 60, so the centred column leaves 30 free on either side.
constexpr float kListWidth = 1060.0f;
constexpr float kTitleHeight = 50.0f;
constexpr Vector2 kRecentTile{250.0f, 180.0f};
constexpr Vector2 kBookmarkTile{160.0f, 160.0f};
constexpr float kGap = 20.0f;

// Taken from the layouts' own constants, so the name a builder is registered under and the name a
// layout instantiates cannot drift apart.
constexpr const char* BOOKMARK_ITEM = WebViewBookmarkLayout::ITEM_TEMPLATE;
constexpr const char* RECENT_ITEM = WebViewRecentlyBrowsedLayout::ITEM_TEMPLATE;

using engine::NewRect;

// Stretches the rect over its whole parent: the anchors sit on opposite corners and zero offsets
// leave no margin. The size given when the rect was made no longer matters after this.
void Fill(const Ref<engine::RectTransform>& rect) {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
}

// Anchored at the parent's top left, so that an anchored x of half its width lines it up there.
void TopLeft(const Ref<engine::RectTransform>& rect, float y) {
    // The size must be set before this call, since x comes from the current width. A title 1060
    // wide gets x = 530 with its pivot in the middle, which puts its left edge at 0. The fade-in
    // effect slides titles back to this same x, half the list width.
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({rect->sizeDelta().x * 0.5f, y});
}

using browser_templates::ImageAt;
using browser_templates::TextAt;

// The title is a child of the very container that lays out the tiles, so it has to opt out of that
// layout; otherwise it would take up the first place in the row or grid. Being ignored, it keeps
// the position TopLeft gives it, and the effect can move it sideways without the layout group
// pulling it back.
Ref<engine::Text> Title(const std::string& name, const Ref<Transform>& parent, const std::string& key) {
    Ref<engine::Text> text = TextAt(name, parent, {0, 0}, {kListWidth, kTitleHeight}, 28, engine::TextAnchor::MiddleLeft);
    text->sceneObject()->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
    TopLeft(text->rectTransform(), 0);
    text->sceneObject()->AddComponent<TextLocalizationTarget>()->languageKey = key;
    return text;
}

// A tile: the face that takes the laser, the growing and the sinking roots, the picture, icon,
// name and the close button in the upper right corner.
Ref<WebSquareMXButton> Tile(const Ref<SceneObject>& root, const Vector2& size, const Vector2& pictureSize, float pictureY) {
    Ref<engine::Image> face = root->AddComponent<engine::Image>();
    // Almost invisible, yet still an image over the full tile for the laser to hit. The panel,
    // picture and icon above it turn their raycast target off so that they don't take the hit
    // instead.
    face->SetColor(Color(1, 1, 1, 0.01f));
    Ref<WebSquareMXButton> button = root->AddComponent<WebSquareMXButton>();
    button->m_InteractiveItem = root->AddComponent<ARInteractiveItem>();
    // Two nested roots let hovering and pressing scale the tile independently: the hover tween
    // works on the outer one, the press tween on the inner one, and neither overwrites the other's
    // scale. The face stays on the unscaled root, so the area that reacts does not change size
    // while the tile animates.
    Ref<engine::RectTransform> first = NewRect("FirstRoot", root->transform(), {0, 0}, size);
    Ref<engine::RectTransform> second = NewRect("SecondRoot", first, {0, 0}, size);
    button->m_FirstRoot = first;
    button->m_SecondRoot = second;
    Ref<engine::Image> panel = ImageAt("Panel", second, {0, 0}, size, "button_panel");
    panel->SetRaycastTarget(false);
    // The mask keeps the picture inside its frame while WebSquareMXButton enlarges it and shifts
    // it after the pointer. The picture must stay a direct child of the frame, because the pointer
    // offset is measured in the parent's space.
    Ref<engine::RectTransform> frame = NewRect("PictureFrame", second, {0, pictureY}, pictureSize);
    frame->sceneObject()->AddComponent<engine::RectMask2D>();
    Ref<engine::RawImage> picture =
        NewRect("Picture", frame, {0, 0}, pictureSize)->sceneObject()->AddComponent<engine::RawImage>();
    picture->SetRaycastTarget(false);
    button->m_MainImg = picture;
    // Icon and name share a line at the bottom. On a 250 x 180 tile the icon is centred at (-99,
    // -68) and spans x from -113 to -85; the name is centred at x = 20 with a width of 190 and
    // spans -75 to 115, so 10 stay free between them.
    Ref<engine::RawImage> icon = NewRect("Icon", second, {-size.x / 2 + 26, -size.y / 2 + 22}, {28, 28})
                                     ->sceneObject()
                                     ->AddComponent<engine::RawImage>();
    icon->SetRaycastTarget(false);
    button->m_IconImg = icon;
    button->m_NameTxt = TextAt("Name", second, {20, -size.y / 2 + 22}, {size.x - 60, 30}, 20, engine::TextAnchor::MiddleLeft);
    // Keeps its raycast target, unlike the other images on the tile, and has an interactive item
    // of its own, so a click on it is told apart from a click on the tile. On a 250 x 180 tile its
    // centre is (107, 72), which leaves 3 to the top and right edges.
    Ref<engine::Image> close = ImageAt("CloseBtn", second, {size.x / 2 - 18, size.y / 2 - 18}, {30, 30}, "close");
    button->m_CloseBtn = close->sceneObject();
    button->m_CloseBtnInteractiveItem = close->sceneObject()->AddComponent<ARInteractiveItem>();
    return button;
}

// Tile lays its parts out for a snapshot with a caption, so the icon and name are moved and
// resized here afterwards. The picture frame is 144 x 110 around y = 17 and reaches from -38 to
// 72; the name below it is centred at -60 and reaches from -75 to -45, clear of the frame.
Ref<SceneObject> BuildBookmarkItem() {
    Ref<SceneObject> root = SceneObject::Create("WebView_BookmarkItem");
    root->AddComponent<engine::RectTransform>()->SetSizeDelta(kBookmarkTile);
    Ref<WebViewBookmarkItem> item = root->AddComponent<WebViewBookmarkItem>();
    // The site icon stands large in the middle; the picture is the tile's own face.
    item->itemButton = Tile(root, kBookmarkTile, {kBookmarkTile.x - 16, kBookmarkTile.y - 50}, 17);
    Ref<engine::RectTransform> icon = item->itemButton->m_IconImg->rectTransform();
    icon->SetAnchoredPosition({0, 17});
    icon->SetSizeDelta({72, 72});
    item->itemButton->m_NameTxt->rectTransform()->SetAnchoredPosition({0, -kBookmarkTile.y / 2 + 20});
    item->itemButton->m_NameTxt->rectTransform()->SetSizeDelta({kBookmarkTile.x - 16, 30});
    item->itemButton->m_NameTxt->SetAlignment(engine::TextAnchor::MiddleCenter);
    // WebViewBookmarkItem sets only the icon and the name, so this picture stays a faint plain
    // area that still grows and follows the pointer.
    item->itemButton->m_MainImg->SetColor(Color(1, 1, 1, 0.06f));
    return root;
}

Ref<SceneObject> BuildRecentItem() {
    Ref<SceneObject> root = SceneObject::Create("WebView_RecentlyBrowsedItem");
    root->AddComponent<engine::RectTransform>()->SetSizeDelta(kRecentTile);
    Ref<WebViewRecentlyBrowsedItem> item = root->AddComponent<WebViewRecentlyBrowsedItem>();
    // A 16:9 picture with a margin of 6 at the sides and top: 238 wide gives 133.875 high. Its
    // centre is at 90 - 6 - 66.9375 = 17.0625, so it ends at -49.875, just above the caption,
    // which begins at -53.
    const Vector2 snapshot{kRecentTile.x - 12, (kRecentTile.x - 12) * 9.0f / 16.0f};
    item->itemButton = Tile(root, kRecentTile, snapshot, kRecentTile.y / 2 - 6 - snapshot.y / 2);
    // Without a snapshot the picture keeps this colour under the placeholder.
    item->itemButton->m_MainImg->SetColor(Color(0.55f, 0.6f, 0.7f, 1));
    Ref<engine::Image> placeholder =
        ImageAt("PlaceHold", item->itemButton->m_MainImg->transform()->parent(), {0, 0}, {64, 64}, "web_page");
    // The placeholder hangs in the picture's frame rather than on the picture, so it is masked
    // like the picture but neither grows with it nor follows the pointer.
    placeholder->SetRaycastTarget(false);
    item->placeHoldIconGo = placeholder->sceneObject();
    // The texture behind the placeholder's sprite also serves as the default site icon. If the
    // sprite is not found, the field is left unset.
    if (auto sprites = Picture::Sprites(placeholder, {"web_page"}); !sprites.empty() && sprites.front())
        item->defaultFaviconTexture = sprites.front()->texture();
    return root;
}

Ref<SceneObject> BuildHomePage() {
    Ref<SceneObject> root = SceneObject::Create("WebView_HomePageUI");
    Ref<engine::RectTransform> rootRect = root->AddComponent<engine::RectTransform>();
    rootRect->SetSizeDelta({kPageWidth, kPageHeight});
    Ref<WebViewHomePageUI> page = root->AddComponent<WebViewHomePageUI>();
    Ref<engine::Image> background = root->AddComponent<engine::Image>();
    // SetBrowseMode puts one of these two sprites into the background on each change of mode, so
    // both are filled, here with the same one. The image itself is shown separately below, before
    // a mode has been set.
    if (auto sprites = Picture::Sprites(background, {"dialog_panel"}); !sprites.empty()) {
        page->normalModeBgSprite = sprites.front();
        page->incognitoModeBgSprite = sprites.front();
    }
    Picture::Show(background, "dialog_panel");
    page->backgroundImg = background;

    // The scroll view over the whole page; the touch pad scrolls it while the laser is on it.
    Ref<engine::RectTransform> viewport = NewRect("ScrollView", rootRect, {0, 0}, {0, 0});
    Fill(viewport);
    viewport->sceneObject()->AddComponent<engine::RectMask2D>();
    Ref<engine::ScrollRect> scroll = viewport->sceneObject()->AddComponent<engine::ScrollRect>();
    Ref<engine::RectTransform> content = NewRect("Content", viewport, {0, 0}, {kListWidth, kPageHeight});
    // Anchored and pivoted at the top middle, so the column grows downwards from the top edge of
    // the viewport as rows are added.
    content->SetAnchorMin({0.5f, 1});
    content->SetAnchorMax({0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    Ref<engine::VerticalLayoutGroup> column = content->sceneObject()->AddComponent<engine::VerticalLayoutGroup>();
    // The column only places its children and leaves their sizes alone: each row keeps the size it
    // was made with, and the bookmark grid the height its own fitter works out.
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    column->SetChildAlignment(engine::TextAnchor::UpperLeft);
    column->SetSpacing(kGap);
    column->SetPadding(engine::RectOffset(0, 0, 30, 40));
    // The content's height follows its children, which replaces the page height it was created
    // with and gives the scroll view its range. An inactive child takes no room, so hiding the
    // bookmarks or swapping the search row for the notice closes up the column.
    content->sceneObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    Ref<SceneObject> focus = SceneObject::Create("Focus", viewport);
    // The collider covers the whole page and is a child of the viewport, not of the content, so it
    // stays in place while the content scrolls.
    focus->AddComponent<engine::BoxCollider>()->SetSize(Vector3(kPageWidth, kPageHeight, 10.0f));
    Ref<ScrollViewFocusReceiver> receiver = viewport->sceneObject()->AddComponent<ScrollViewFocusReceiver>();
    receiver->scrollView = scroll;
    receiver->focusTrigger = focus->AddComponent<FocusTrigger>();
    page->scrollViewFocusReceiver = receiver;

    // The search row, or the incognito notice in its place.
    Ref<engine::RectTransform> searchRow = NewRect("SearchBarLayout", content, {0, 0}, {kListWidth, 80});
    // The row, not the field inside it, is what SetBrowseMode shows and hides. The field is the
    // part that the fade-in effect turns, which the column does not disturb because it lays out
    // only the row.
    page->searchBarLayoutGo = searchRow->sceneObject();
    Ref<engine::Image> field = ImageAt("SearchBar", searchRow, {0, 0}, {720, 70}, "field_panel");
    field->rectTransform()->SetAnchorMin({0.5f, 0.5f});
    field->rectTransform()->SetAnchorMax({0.5f, 0.5f});
    Ref<engine::Image> glyph = ImageAt("Glyph", field->transform(), {-320, 0}, {40, 40}, "search");
    glyph->SetRaycastTarget(false);
    // The field is 720 wide, from -360 to 360. The glyph covers -340 to -300 and the input -270 to
    // 330, so typed text never runs under the glyph.
    Ref<engine::RectTransform> fieldRect = NewRect("InputField", field->transform(), {30, 0}, {600, 60});
    Ref<engine::Text> fieldText = TextAt("Text", fieldRect, {0, 0}, {600, 60}, 28, engine::TextAnchor::MiddleLeft);
    Ref<engine::Text> placeholder =
        TextAt("Placeholder", fieldRect, {0, 0}, {600, 60}, 28, engine::TextAnchor::MiddleLeft);
    placeholder->SetColor(Color(1, 1, 1, 0.5f));
    placeholder->sceneObject()->AddComponent<TextLocalizationTarget>()->languageKey = "widget_search_hint";
    Ref<engine::InputField> input = fieldRect->sceneObject()->AddComponent<engine::InputField>();
    input->SetTextComponent(fieldText);
    input->SetPlaceholder(placeholder);
    Ref<CommonSearchBarUI> searchBar = field->sceneObject()->AddComponent<CommonSearchBarUI>();
    // The search bar component sits on the outer panel while the input field is a child, so the
    // reference has to be handed over here.
    searchBar->m_InputField = input;
    searchBar->m_Interactive = field->sceneObject()->AddComponent<ARInteractiveItem>();
    page->searchBar = searchBar;

    Ref<engine::RectTransform> tipRow = NewRect("IncognitoTipLayout", content, {0, 0}, {kListWidth, 80});
    Ref<engine::Image> tipIcon = ImageAt("Icon", tipRow, {-340, 0}, {48, 48}, "web_incognito");
    tipIcon->SetRaycastTarget(false);
    Ref<engine::Text> tip = TextAt("Tip", tipRow, {30, 0}, {660, 60}, 26, engine::TextAnchor::MiddleLeft);
    tip->sceneObject()->AddComponent<TextLocalizationTarget>()->languageKey = "web_home_page_incognito_tip";
    // The search row and this notice have the same height, and SetBrowseMode makes exactly one of
    // them active. Starting with the notice hidden matches the normal mode.
    tipRow->sceneObject()->SetActive(false);
    page->incognitoTipLayoutGo = tipRow->sceneObject();

    // The recent pages: a row of four under its title.
    Ref<engine::RectTransform> recent =
        NewRect("RecentlyBrowsedLayout", content, {0, 0}, {kListWidth, kTitleHeight + kRecentTile.y});
    Ref<engine::HorizontalLayoutGroup> row = recent->sceneObject()->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    // Shares the width left by four tiles among the three gaps: (1060 - 1000) / 3 = 20.
    row->SetSpacing((kListWidth - 4 * kRecentTile.x) / 3);
    // The row is 230 high and the tiles are 180; aligned to the bottom, they leave the upper 50
    // for the title.
    row->SetChildAlignment(engine::TextAnchor::LowerLeft);
    Ref<engine::Text> recentTitle = Title("Title", recent, "web_home_page_layout_title_recent");
    Ref<WebViewRecentlyBrowsedLayout> recentLayout = recent->sceneObject()->AddComponent<WebViewRecentlyBrowsedLayout>();
    recentLayout->itemsContainer = recent;
    recentLayout->itemTemplate = RECENT_ITEM;
    page->recentlyBrowsedLayout = recentLayout;

    // The bookmarks: a grid of six a row under its title, as high as its rows.
    Ref<engine::RectTransform> bookmarks =
        NewRect("BookmarkLayout", content, {0, 0}, {kListWidth, kTitleHeight + kBookmarkTile.y});
    Ref<engine::GridLayoutGroup> grid = bookmarks->sceneObject()->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize(kBookmarkTile);
    // Six tiles take 960 of 1060, so the five gaps are 20 each, the same as the gap between rows.
    grid->SetSpacing({(kListWidth - 6 * kBookmarkTile.x) / 5, kGap});
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(6);
    // The top padding reserves the title's strip, since the title itself is ignored by the grid.
    // Seven bookmarks make two rows and a height of 50 + 160 + 20 + 160 = 390.
    grid->SetPadding(engine::RectOffset(0, 0, static_cast<int>(kTitleHeight), 0));
    bookmarks->sceneObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    Ref<engine::Text> bookmarksTitle = Title("Title", bookmarks, "web_home_page_layout_title_bookmarks");
    Ref<WebViewBookmarkLayout> bookmarkLayout = bookmarks->sceneObject()->AddComponent<WebViewBookmarkLayout>();
    bookmarkLayout->itemsContainer = bookmarks;
    bookmarkLayout->itemTemplate = BOOKMARK_ITEM;
    // Hidden until there is a bookmark; WebViewBookmarkLayout activates this object when it is
    // filled or gets its first tile.
    bookmarks->sceneObject()->SetActive(false);
    page->bookmarkLayout = bookmarkLayout;

    // The titles are passed separately from the lists that contain them because the effect moves
    // the two in from opposite sides.
    Ref<WebViewHomePageFadeInEffect> effect = root->AddComponent<WebViewHomePageFadeInEffect>();
    effect->searchBar = field->rectTransform();
    effect->recentlyBrowsedTitle = recentTitle->rectTransform();
    effect->recentlyBrowsedLayout = recent;
    effect->bookmarksTitle = bookmarksTitle->rectTransform();
    effect->bookmarksLayout = bookmarks;
    page->fadeInEffect = effect;
    return root;
}

}  // namespace

// Has to run before a home page or tile is instantiated, because the names are looked up at that
// time.
void HomePageTemplates::Register() {
    engine::Templates::Register(WebViewHomePageUIPool::TEMPLATE, &BuildHomePage);
    engine::Templates::Register(BOOKMARK_ITEM, &BuildBookmarkItem);
    engine::Templates::Register(RECENT_ITEM, &BuildRecentItem);
}

}  // namespace dirudu
