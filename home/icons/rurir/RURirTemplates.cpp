#include "home/icons/rurir/RURirTemplates.h"

#include "engine/core/SceneObject.h"
#include "engine/templates/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "home/icons/rurir/UICompAppDetail.h"
#include "home/icons/rurir/UICompRURir.h"
#include "home/icons/rurir/UICompRURirAppIcon.h"
#include "home/icons/rurir/RURirLocalization.h"
#include "home/icons/rurir/UICompRURirAppLst.h"
#include "home/icons/rurir/UICompRURirSearchBar.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"
#include "ui/localization/TextLocalizationTarget.h"
#include "ui/views/paging/MXPageView.h"

namespace dirudu {

namespace {

engine::Ref<engine::RectTransform> Rect(const char* name, const engine::Ref<engine::Transform>& parent,
                                       engine::Vector2 position, engine::Vector2 size) {
    engine::Ref<engine::RectTransform> rect = engine::SceneObject::Create(name, parent)->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

engine::Ref<engine::Text> Label(const char* name, const engine::Ref<engine::Transform>& parent, engine::Vector2 position,
                                engine::Vector2 size, int fontSize) {
    engine::Ref<engine::Text> text = Rect(name, parent, position, size)->sceneObject()->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(engine::Color::white);
    text->SetAlignment(engine::TextAnchor::MiddleLeft);
    return text;
}

// A tag in the picture's top right corner, off until a feed switches it on.
engine::Ref<engine::SceneObject> Tag(const char* name, const engine::Ref<engine::Transform>& parent,
                                     engine::Vector2 position, const engine::Color& colour) {
    engine::Ref<engine::Image> image = Rect(name, parent, position, {48, 24})->sceneObject()->AddComponent<engine::Image>();
    image->SetColor(colour);
    image->SetRaycastTarget(false);
    image->sceneObject()->SetActive(false);
    return image->sceneObject();
}

// A catalogue icon: the moving root holds the picture button, the tags and the texts. The
// banner look is a wide picture with the name below it; the normal one a square picture with
// the name and a line of description below, seven to a row of the catalogue's pages. Sizes in
// thousandths of a metre.
engine::Ref<engine::SceneObject> MakeAppIcon(bool banner) {
    const char* name = banner ? RURirTemplates::UI_MR_LAB_APP_ICON_BANNER : RURirTemplates::UI_MR_LAB_APP_ICON;
    const engine::Vector2 size = banner ? engine::Vector2(560, 300) : engine::Vector2(170, 200);
    engine::Ref<engine::RectTransform> root = Rect(name, nullptr, {0, 0}, size);
    root->transform()->SetLocalScale(engine::Vector3::one * 0.001f);
    engine::Ref<UICompRURirAppIcon> icon = root->sceneObject()->AddComponent<UICompRURirAppIcon>();
    engine::Ref<engine::RectTransform> moving = Rect("IconRoot", root->transform(), {0, 0}, size);
    const engine::Vector2 picture = banner ? engine::Vector2(560, 240) : engine::Vector2(120, 120);
    const engine::Vector2 picturePosition = banner ? engine::Vector2(0, 30) : engine::Vector2(0, 35);
    engine::Ref<engine::RectTransform> button = Rect("IconBtn", moving->transform(), picturePosition, picture);
    button->sceneObject()->AddComponent<engine::Image>()->SetColor(engine::Color(0.35f, 0.35f, 0.4f, 1.0f));
    icon->iconBtn = button->sceneObject()->AddComponent<engine::Button>();
    const engine::Vector2 corner(picturePosition.x + picture.x / 2 - 28, picturePosition.y + picture.y / 2 - 16);
    icon->installedTag = Tag("InstalledTag", moving->transform(), corner, engine::Color(0.2f, 0.7f, 0.3f, 1.0f));
    icon->updateTag = Tag("UpdateTag", moving->transform(), {corner.x, corner.y - 28}, engine::Color(0.95f, 0.6f, 0.1f, 1.0f));
    if (banner) {
        icon->txtName = Label("TxtName", moving->transform(), {0, -120}, {540, 40}, 26);
    } else {
        icon->txtName = Label("TxtName", moving->transform(), {0, -45}, {166, 30}, 20);
        icon->txtName->SetAlignment(engine::TextAnchor::MiddleCenter);
        icon->txtDesc = Label("TxtDesc", moving->transform(), {0, -78}, {166, 36}, 13);
        icon->txtDesc->SetAlignment(engine::TextAnchor::UpperCenter);
    }
    icon->m_IconRoot = moving->transform();
    return root->sceneObject();
}

// The root of a view: a world-space canvas the laser reaches, built inactive so that its
// components wake once the template has wired them.
engine::Ref<engine::RectTransform> ViewRoot(const char* name, engine::Vector2 size) {
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create(name);
    object->SetActive(false);
    engine::Ref<engine::RectTransform> root = object->AddComponent<engine::RectTransform>();
    root->SetSizeDelta(size);
    object->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    object->AddComponent<engine::GraphicRaycaster>();
    object->AddComponent<CanvasRaycastTarget>();
    object->transform()->SetLocalScale(engine::Vector3::one * 0.001f);
    return root;
}

engine::Ref<engine::Image> Panel(const char* name, const engine::Ref<engine::Transform>& parent, engine::Vector2 position,
                                 engine::Vector2 size, const engine::Color& colour) {
    engine::Ref<engine::Image> image = Rect(name, parent, position, size)->sceneObject()->AddComponent<engine::Image>();
    image->SetColor(colour);
    return image;
}

// A text that follows the language.
engine::Ref<engine::Text> Localised(const char* name, const engine::Ref<engine::Transform>& parent, engine::Vector2 position,
                                    engine::Vector2 size, int fontSize, const char* key) {
    engine::Ref<engine::Text> text = Label(name, parent, position, size, fontSize);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetText(RURirLocalization::GetText(key));
    text->SetRaycastTarget(false);
    text->sceneObject()->AddComponent<TextLocalizationTarget>()->languageKey = key;
    return text;
}

// A button with its face and label, reached by the laser.
engine::Ref<engine::Button> TextButton(const char* name, const engine::Ref<engine::Transform>& parent, engine::Vector2 position,
                                       engine::Vector2 size, const engine::Color& colour, const char* key) {
    engine::Ref<engine::Image> face = Panel(name, parent, position, size, colour);
    face->sceneObject()->AddComponent<ARInteractiveItem>();
    engine::Ref<engine::Button> button = face->sceneObject()->AddComponent<engine::Button>();
    Localised("Label", face->transform(), {0, 0}, size, 24, key);
    return button;
}

const engine::Color k_Panel(0.08f, 0.09f, 0.12f, 0.92f);
const engine::Color k_Accent(0.2f, 0.55f, 1.0f, 1.0f);
const engine::Color k_Quiet(0.3f, 0.32f, 0.38f, 1.0f);

// A page of the catalogue's lists: icons in a grid, left to right and top to bottom.
engine::Ref<engine::SceneObject> MakePage(engine::Vector2 cell, int columns) {
    engine::Ref<engine::RectTransform> page = Rect("Page", nullptr, {0, 0}, {1200, 600});
    engine::Ref<engine::GridLayoutGroup> grid = page->sceneObject()->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize(cell);
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(columns);
    grid->SetChildAlignment(engine::TextAnchor::UpperCenter);
    return page->sceneObject();
}

// One list of the catalogue: the page view over the list's area and its offline page.
engine::Ref<UICompRURirAppLst> MakeList(const char* name, const engine::Ref<engine::Transform>& parent, bool banner) {
    engine::Ref<engine::RectTransform> area = Rect(name, parent, {0, -40}, {1200, 600});
    area->sceneObject()->AddComponent<engine::RectMask2D>();
    // The page view's origin is its left edge, where the page view keeps the content's.
    engine::Ref<engine::RectTransform> view = Rect("PageView", area->transform(), {-600, 0}, {1200, 600});
    view->SetPivot({0, 0.5f});
    view->sceneObject()->SetActive(false);
    engine::Ref<engine::ScrollRect> scroll = view->sceneObject()->AddComponent<engine::ScrollRect>();
    engine::Ref<engine::RectTransform> content = Rect("Content", view->transform(), {0, 0}, {0, 0});
    content->SetAnchorMin({0, 0});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 0.5f});
    scroll->SetContent(content);
    scroll->SetVertical(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    scroll->SetInertia(false);
    engine::Ref<MXPageView> pages = view->sceneObject()->AddComponent<MXPageView>();
    pages->m_PagePrefab = banner ? RURirTemplates::UI_MR_LAB_BANNER_PAGE : RURirTemplates::UI_MR_LAB_PAGE;
    view->sceneObject()->SetActive(true);

    engine::Ref<UICompRURirAppLst> list = area->sceneObject()->AddComponent<UICompRURirAppLst>();
    list->m_MXPageView = pages;
    list->m_BigMode = banner;
    list->m_MaxPageItemCount = banner ? RURirTemplates::BANNER_PAGE_ITEMS : UICompRURirAppLst::DEFAULT_PAGE_ITEMS;
    list->m_AppIconPrefab = banner ? RURirTemplates::UI_MR_LAB_APP_ICON_BANNER : RURirTemplates::UI_MR_LAB_APP_ICON;
    engine::Ref<engine::Image> offline = Panel("OfflinePage", area->transform(), {0, 0}, {1200, 600}, k_Panel);
    Localised("Message", offline->transform(), {0, 60}, {900, 60}, 30, "rurir_offline");
    list->m_BtnRefresh = TextButton("BtnRefresh", offline->transform(), {0, -40}, {240, 70}, k_Accent, "common_refresh");
    offline->sceneObject()->SetActive(false);
    list->m_OfflinePage = offline->sceneObject();
    return list;
}

engine::Ref<engine::Toggle> Tab(const char* name, const engine::Ref<engine::Transform>& parent, float x,
                                const engine::Ref<engine::ToggleGroup>& group, const char* key) {
    engine::Ref<engine::Image> face = Panel(name, parent, {x, 300}, {200, 64}, k_Quiet);
    face->sceneObject()->AddComponent<ARInteractiveItem>();
    engine::Ref<engine::Image> mark = Panel("Checkmark", face->transform(), {0, -28}, {180, 6}, k_Accent);
    mark->SetRaycastTarget(false);
    Localised("Label", face->transform(), {0, 4}, {200, 50}, 26, key);
    engine::Ref<engine::Toggle> toggle = face->sceneObject()->AddComponent<engine::Toggle>();
    toggle->SetGraphic(mark);
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetGroup(group);
    return toggle;
}

// The catalogue view: tabs and search bar across the top, the four lists below.
engine::Ref<engine::SceneObject> MakeCatalogue() {
    engine::Ref<engine::RectTransform> root = ViewRoot(RURirTemplates::UI_MR_LAB, {1228.8f, 691.2f});
    Panel("Background", root->transform(), {0, 0}, {1228.8f, 691.2f}, k_Panel)->SetRaycastTarget(false);
    engine::Ref<engine::ToggleGroup> group = root->sceneObject()->AddComponent<engine::ToggleGroup>();
    group->SetAllowSwitchOff(true);
    engine::Ref<UICompRURir> view = root->sceneObject()->AddComponent<UICompRURir>();
    view->m_toggleRecommend = Tab("ToggleRecommend", root->transform(), -470, group, "rurir_tab_foryou");
    view->m_toggleGame = Tab("ToggleGame", root->transform(), -260, group, "rurir_tab_games");
    view->m_toggleApp = Tab("ToggleApp", root->transform(), -50, group, "rurir_tab_apps");

    engine::Ref<engine::Image> bar = Panel("SearchBar", root->transform(), {380, 300}, {420, 64}, k_Quiet);
    bar->sceneObject()->AddComponent<ARInteractiveItem>();
    engine::Ref<engine::Text> typed = Label("Text", bar->transform(), {0, 0}, {390, 56}, 24);
    typed->SetRaycastTarget(false);
    engine::Ref<engine::Text> hint = Localised("Placeholder", bar->transform(), {0, 0}, {390, 56}, 24, "rurir_search_hint");
    hint->SetAlignment(engine::TextAnchor::MiddleLeft);
    hint->SetColor(engine::Color(1, 1, 1, 0.5f));
    engine::Ref<engine::InputField> field = bar->sceneObject()->AddComponent<engine::InputField>();
    field->SetTextComponent(typed);
    field->SetPlaceholder(hint);
    engine::Ref<UICompRURirSearchBar> search = bar->sceneObject()->AddComponent<UICompRURirSearchBar>();
    search->m_InputField = field;
    search->m_Interactive = bar->sceneObject()->GetComponent<ARInteractiveItem>();
    view->m_searchBar = search;

    view->m_recommendAppsComp = MakeList("RecommendApps", root->transform(), true);
    view->m_gameAppsComp = MakeList("GameApps", root->transform(), false);
    view->m_normalAppsComp = MakeList("NormalApps", root->transform(), false);
    view->m_searchAppsComp = MakeList("SearchApps", root->transform(), false);
    root->sceneObject()->SetActive(true);
    return root->sceneObject();
}

// The detail panel: picture and texts on the left, the state's buttons on the right under them.
engine::Ref<engine::SceneObject> MakeDetailPanel() {
    engine::Ref<engine::RectTransform> root = ViewRoot(RURirTemplates::UI_MR_LAB_DETAIL_PANEL, {600, 540});
    Panel("Background", root->transform(), {0, 0}, {600, 540}, k_Panel)->SetRaycastTarget(false);
    engine::Ref<UICompAppDetail> view = root->sceneObject()->AddComponent<UICompAppDetail>();
    view->iconSprite = Panel("Icon", root->transform(), {-180, 150}, {180, 180}, k_Quiet);
    view->iconSprite->SetRaycastTarget(false);
    view->appTitleTxt = Label("Title", root->transform(), {90, 200}, {340, 50}, 32);
    view->appAuthorTxt = Label("Author", root->transform(), {90, 145}, {340, 36}, 20);
    view->appSizeTxt = Label("Size", root->transform(), {90, 105}, {340, 36}, 20);
    view->appReleaseDateTxt = Label("Date", root->transform(), {90, 65}, {340, 36}, 20);

    engine::Ref<engine::Transform> buttons = Rect("Buttons", root->transform(), {0, -120}, {560, 260})->transform();
    view->btnsParent = buttons;
    view->getBtn = TextButton("GetBtn", buttons, {0, 60}, {300, 76}, k_Accent, "rurir_detail_get");
    view->installBtn = TextButton("InstallBtn", buttons, {0, 60}, {300, 76}, k_Accent, "rurir_detail_install");
    view->updateBtn = TextButton("UpdateBtn", buttons, {-160, 60}, {260, 76}, k_Accent, "rurir_detail_update");
    view->openBtn = TextButton("OpenBtn", buttons, {160, 60}, {260, 76}, k_Accent, "rurir_detail_open");
    view->downloadingBtn = TextButton("DownloadingBtn", buttons, {-160, 60}, {260, 76}, k_Quiet, "rurir_detail_downloading");
    view->cancelBtn = TextButton("CancelBtn", buttons, {160, 60}, {260, 76}, k_Quiet, "common_cancel");
    view->resumeBtn = TextButton("ResumeBtn", buttons, {0, 60}, {300, 76}, k_Accent, "rurir_detail_resume");
    engine::Ref<engine::RectTransform> tip = Rect("DownloadTip", buttons, {0, -50}, {540, 120});
    engine::Ref<engine::Image> track = Panel("ProgressTrack", tip->transform(), {0, 20}, {500, 16}, k_Quiet);
    track->SetRaycastTarget(false);
    view->processImg = Panel("Progress", tip->transform(), {0, 20}, {500, 16}, view->downloadingColor);
    view->processImg->SetRaycastTarget(false);
    view->processImg->SetType(engine::Image::Type::Filled);
    view->processImg->SetFillMethod(engine::Image::FillMethod::Horizontal);
    view->processImg->SetFillAmount(0.0f);
    view->processTxt = Label("ProgressText", tip->transform(), {220, -15}, {100, 30}, 18);
    view->downloadingTipTxt = Label("Tip", tip->transform(), {-60, -15}, {400, 30}, 18);
    view->downloadTip = tip->sceneObject();
    view->HideBtns();
    root->sceneObject()->SetActive(true);
    return root->sceneObject();
}

}  // namespace

void RURirTemplates::Register() {
    engine::Templates::Register(UI_MR_LAB_APP_ICON, [] { return MakeAppIcon(false); });
    engine::Templates::Register(UI_MR_LAB_APP_ICON_BANNER, [] { return MakeAppIcon(true); });
    engine::Templates::Register(UI_MR_LAB_PAGE, [] { return MakePage({170, 200}, 7); });
    engine::Templates::Register(UI_MR_LAB_BANNER_PAGE, [] { return MakePage({580, 300}, 2); });
    engine::Templates::Register(UI_MR_LAB, [] { return MakeCatalogue(); });
    engine::Templates::Register(UI_MR_LAB_DETAIL_PANEL, [] { return MakeDetailPanel(); });
}

}  // namespace dirudu
