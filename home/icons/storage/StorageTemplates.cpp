/*
 * Builds the drawer's scene objects in code and registers each builder under its template name.
 * The recycle-area builders start from a world-space canvas and add drop buttons; the classic and
 * common ones also assemble the storage view with its panels. Raw icons and pages are templates of
 * their own, which the views hold by name only. Objects with several linked components are mostly
 * switched off first, wired up and then switched on, so the order of steps inside a builder
 * matters.
 */
#include "home/icons/storage/StorageTemplates.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/NewRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "home/icons/storage/AppIconRecycleAreaMask.h"
#include "home/icons/storage/AppIconRecycleButton.h"
#include "home/icons/storage/AppIconsRecycleAreaView.h"
#include "home/icons/storage/AppIconsRecycleAreaView_common.h"
#include "home/icons/storage/AppIconsStorageView.h"
#include "home/icons/storage/AppIconsStorageView_common.h"
#include "home/icons/storage/HomeWebViewIconRecycleButtonHoverEffect.h"
#include "home/icons/storage/RawAppIcon.h"
#include "home/icons/storage/RawAppIconsPanel.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"
#include "ui/components/MXToggle.h"
#include "ui/localization/TMPUGUILocalizationTarget.h"
#include "ui/pictures/Picture.h"
#include "ui/views/paging/MXPageView.h"

namespace dirudu {

namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using T = StorageTemplates;
using Type = AppIconRecycleButton::ButtonType;

// Side of an icon's cell in canvas units; under the root's scale of 0.001 it comes to 0.08 m.
constexpr float kRawIcon = 80.0f;
// Columns times rows, 7 * 3 = 21, has to agree with m_MaxPageItemCount in RawAppIconsPanel, which
// is not set from here. Changing one alone would overfill the pages or leave gaps in them.
constexpr int kColumns = 7;
constexpr int kRows = 3;

using engine::NewRect;

// Returns the image so that callers can add components to its object or take it out of raycasts.
Ref<engine::Image> ImageAt(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size,
                           const std::string& picture) {
    Ref<engine::Image> image = NewRect(name, parent, position, size)->sceneObject()->AddComponent<engine::Image>();
    Picture::Show(image, picture);
    return image;
}

// A world-space canvas root in thousandths of a metre that the laser reaches.
Ref<engine::RectTransform> CanvasRoot(const char* name, Vector2 size) {
    Ref<SceneObject> root = SceneObject::Create(name);
    Ref<engine::RectTransform> rect = root->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    root->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    root->AddComponent<engine::GraphicRaycaster>();
    root->AddComponent<CanvasRaycastTarget>();
    // Sizes stay in canvas units: a root of 700 by 520 measures 0.7 by 0.52 m.
    rect->SetLocalScale(engine::Vector3::one * 0.001f);
    return rect;
}

// A drop target: its face, icon and the mask lit while a carried icon rests on it; its box is
// what the drag ray meets.
Ref<AppIconRecycleButton> RecycleButton(const std::string& name, const Ref<Transform>& parent, Vector2 position,
                                        Type type, const std::string& picture) {
    Ref<engine::Image> face = ImageAt(name, parent, position, {120, 120}, "button_panel");
    Ref<SceneObject> object = face->sceneObject();
    // As wide and high as the face, so the ray meets the target just where it is seen. A new face
    // size has to be repeated here and in the mask.
    object->AddComponent<engine::BoxCollider>()->SetSize({120, 120, 10});
    // The icon lies over the face; outside raycasts it cannot take the laser's hit from it.
    ImageAt("Icon", face->transform(), {0, 0}, {56, 56}, picture)->SetRaycastTarget(false);
    Ref<AppIconRecycleButton> button = object->AddComponent<AppIconRecycleButton>();
    button->buttonType = type;
    Ref<engine::Image> mask = ImageAt("Mask", face->transform(), {0, 0}, {120, 120}, "toggle_selected_panel");
    mask->SetRaycastTarget(false);
    // Starts disabled, so the button is unlit until an icon is carried over it.
    mask->SetEnabled(false);
    Ref<AppIconRecycleAreaMask> lit = object->AddComponent<AppIconRecycleAreaMask>();
    lit->appIconRecycleButton = button;
    lit->maskImg = mask;
    return button;
}

// A paged panel of raw icons, 7 by 3 a page.
Ref<RawAppIconsPanel> RawPanel(const std::string& name, const Ref<Transform>& parent, Vector2 position) {
    // 560 by 260 units: seven columns and three rows of 80, and 20 to spare in height.
    const Vector2 size{kRawIcon * kColumns, kRawIcon * kRows + 20.0f};
    Ref<engine::RectTransform> view = NewRect(name, parent, position, size);
    // Off while the components are added, and on again once the page view and toggle are assigned
    // to the panel.
    view->sceneObject()->SetActive(false);
    Ref<engine::ScrollRect> scroll = view->sceneObject()->AddComponent<engine::ScrollRect>();
    Ref<engine::RectTransform> content = NewRect("Content", view, {0, 0}, {0, 0});
    // Anchored to the left edge over the full height, with the pivot on that edge, so added width
    // extends to the right, along the one direction left to scroll.
    content->SetAnchorMin({0, 0});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 0.5f});
    scroll->SetContent(content);
    scroll->SetVertical(false);
    Ref<MXPageView> pages = view->sceneObject()->AddComponent<MXPageView>();
    // Only the template's name is kept; pages are made when RefreshPanel asks for a position
    // beyond those present.
    pages->m_PagePrefab = T::RAW_ICONS_PAGE;
    Ref<RawAppIconsPanel> panel = view->sceneObject()->AddComponent<RawAppIconsPanel>();
    panel->m_MXPageView = pages;
    Ref<engine::Image> toggleFace = ImageAt("SecondListToggle", view, {0, 0}, {kRawIcon, kRawIcon}, "drawer_open");
    Ref<MXToggle> toggle = toggleFace->sceneObject()->AddComponent<MXToggle>();
    toggle->m_InteractiveItem = toggleFace->sceneObject()->AddComponent<ARInteractiveItem>();
    // Hidden until InitPanel, which shows it exactly when a second list is bound; RefreshPanel
    // then moves it onto a page among the icons.
    toggleFace->sceneObject()->SetActive(false);
    panel->m_SecondListToggle = toggle;
    view->sceneObject()->SetActive(true);
    return panel;
}

Ref<MXToggle> ClassToggle(const std::string& name, const Ref<Transform>& parent, Vector2 position, const std::string& picture) {
    Ref<engine::Image> face = ImageAt(name, parent, position, {100, 60}, "toggle_panel");
    ImageAt("Icon", face->transform(), {0, 0}, {40, 40}, picture)->SetRaycastTarget(false);
    // Made after the icon and as large as the face, so it is drawn over both. The toggle receives
    // it as its mark for the on state.
    Ref<engine::Image> on = ImageAt("On", face->transform(), {0, 0}, {100, 60}, "toggle_selected_panel");
    on->SetRaycastTarget(false);
    Ref<MXToggle> toggle = face->sceneObject()->AddComponent<MXToggle>();
    toggle->m_InteractiveItem = face->sceneObject()->AddComponent<ARInteractiveItem>();
    toggle->m_CheckOnMark = on->sceneObject();
    return toggle;
}

// Has no separate mark for the chosen state as ClassToggle does, only the tinted face.
Ref<engine::Button> ClassButton(const std::string& name, const Ref<Transform>& parent, Vector2 position,
                                const std::string& picture) {
    Ref<engine::Image> face = ImageAt(name, parent, position, {100, 60}, "toggle_panel");
    face->SetColor(Color(0.24f, 0.55f, 1.0f, 0.9f));
    ImageAt("Icon", face->transform(), {0, 0}, {40, 40}, picture)->SetRaycastTarget(false);
    face->sceneObject()->AddComponent<ARInteractiveItem>();
    return face->sceneObject()->AddComponent<engine::Button>();
}

Ref<SceneObject> BuildClassic() {
    Ref<engine::RectTransform> root = CanvasRoot(T::RECYCLE_AREA, {700, 520});
    // Keeps the whole tree inactive until the area view and the storage view have their
    // references; it is switched on as the last step.
    root->sceneObject()->SetActive(false);
    Ref<AppIconsRecycleAreaView> view = root->sceneObject()->AddComponent<AppIconsRecycleAreaView>();
    Ref<SceneObject> icons = NewRect("IconRecyclePanel", root, {0, 200}, {700, 120})->sceneObject();
    view->openPanelBtn = RecycleButton("OpenPanelBtn", icons->transform(), {-140, 0}, Type::OpenPanel, "drawer_open");
    // Shares the open button's place, so the two would cover each other if both were shown; move
    // them together.
    view->closePanelBtn =
        RecycleButton("ClosePanelBtn", icons->transform(), {-140, 0}, Type::ClosePanel, "drawer_close");
    view->hideIconTopBtn = RecycleButton("HideIconTopBtn", icons->transform(), {140, 0}, Type::HideAppIcon, "recycle_hide");
    // Both hide buttons carry the same type, so code that goes by buttonType treats them alike.
    // This one spans -60 to 60 and its neighbours begin at 80 on either side, leaving gaps of 20.
    view->hideIconCenterBtn = RecycleButton("HideIconCenterBtn", icons->transform(), {0, 0}, Type::HideAppIcon, "recycle_hide");
    // Takes the same rectangle as the icon panel, so the two are alternatives and would overlap if
    // shown together.
    Ref<SceneObject> bundles = NewRect("BundleRecyclePanel", root, {0, 200}, {700, 120})->sceneObject();
    // These two are not stored in the view; they hang under the bundle panel and are told apart by
    // their type.
    RecycleButton("DeleteBundleBtn", bundles->transform(), {-80, 0}, Type::DeleteBundle, "recycle_delete");
    RecycleButton("RenameBundleBtn", bundles->transform(), {80, 0}, Type::RenameBundle, "recycle_rename");
    view->iconRecyclePanel = icons;
    view->bundleRecyclePanel = bundles;

    // Centred at -60 and 360 high, the drawer reaches up to 120, while the drop buttons' row at
    // 200 reaches down to 140.
    Ref<engine::RectTransform> drawer = NewRect("AppIconsStorageView", root, {0, -60}, {700, 360});
    ImageAt("Background", drawer, {0, 0}, {700, 360}, "dialog_panel")->SetRaycastTarget(false);
    Ref<AppIconsStorageView> storage = drawer->sceneObject()->AddComponent<AppIconsStorageView>();
    storage->m_RawIconPrefab = T::RAW_ICON;
    storage->m_OptimizedAppsButton = ClassButton("OptimizedAppsButton", drawer, {-60, 150}, "drawer_optimized");
    storage->m_NoneOptimizedAppsButton = ClassButton("NoneOptimizedAppsButton", drawer, {60, 150}, "drawer_phone");
    // The panels are 260 high around -20, so they end at 110, just below the class buttons' lower
    // edge at 120. Both lie in the same place, so one has to be hidden while the other shows.
    storage->m_OptimizedAppsPanel = RawPanel("OptimizedAppsPanel", drawer, {0, -20});
    storage->m_NoneOptimizedAppsPanel = RawPanel("NoneOptimizedAppsPanel", drawer, {0, -20});
    // The drawer's own flag stays off, so switching on the root below shows the drop area with the
    // drawer still closed.
    drawer->sceneObject()->SetActive(false);
    view->iconsStorageView = storage;
    root->sceneObject()->SetActive(true);
    return root->sceneObject();
}

// Differs from the classic area in having a single hide target, no bundle panel, and toggles for
// three classes of application instead of buttons for two.
Ref<SceneObject> BuildCommon() {
    Ref<engine::RectTransform> root = CanvasRoot(T::RECYCLE_AREA_COMMON, {700, 520});
    root->sceneObject()->SetActive(false);
    Ref<AppIconsRecycleAreaView_common> view = root->sceneObject()->AddComponent<AppIconsRecycleAreaView_common>();
    Ref<SceneObject> icons = NewRect("IconRecyclePanel", root, {0, 200}, {700, 120})->sceneObject();
    view->hideIconCenterBtn =
        RecycleButton("HideIconCenterBtn", icons->transform(), {0, 0}, Type::HideAppIcon, "recycle_hide");
    view->iconRecyclePanel = icons;

    Ref<engine::RectTransform> drawer = NewRect("AppIconsStorageView_common", root, {0, -60}, {700, 360});
    ImageAt("Background", drawer, {0, 0}, {700, 360}, "dialog_panel")->SetRaycastTarget(false);
    Ref<AppIconsStorageView_common> storage = drawer->sceneObject()->AddComponent<AppIconsStorageView_common>();
    storage->m_RawIconPrefab = T::RAW_ICON;
    // Toggles 100 wide at steps of 120 leave 20 between them.
    storage->m_OptimizedAppsToggle = ClassToggle("OptimizedAppsToggle", drawer, {-120, 150}, "drawer_optimized");
    storage->m_NoneOptimizedAppsToggle = ClassToggle("NoneOptimizedAppsToggle", drawer, {0, 150}, "drawer_phone");
    storage->m_MRAppsToggle = ClassToggle("MRAppsToggle", drawer, {120, 150}, "drawer_mr");
    storage->m_OptimizedAppsPanel = RawPanel("OptimizedAppsPanel", drawer, {0, -20});
    storage->m_NoneOptimizedAppsPanel = RawPanel("NoneOptimizedAppsPanel", drawer, {0, -20});
    // All three panels share one position; OnToggleTurnedOn keeps them from showing on top of each
    // other.
    storage->m_MRAppsPanel = RawPanel("MRAppsPanel", drawer, {0, -20});
    // Left off when the root is switched on; AppIconsStorageView_common::OnOpen activates it.
    drawer->sceneObject()->SetActive(false);
    view->iconsStorageView = storage;
    root->sceneObject()->SetActive(true);
    return root->sceneObject();
}

Ref<SceneObject> BuildWeb() {
    Ref<engine::RectTransform> root = CanvasRoot(T::RECYCLE_AREA_WEB, {200, 160});
    Ref<AppIconRecycleButton> button = RecycleButton("DeleteWebViewBtn", root, {0, 0}, Type::DeleteWebView, "recycle_delete");
    // The face lights and the label shows while a carried bookmark is over the button.
    Ref<engine::Text> label =
        NewRect("Label", button->transform(), {0, -80}, {200, 30})->sceneObject()->AddComponent<engine::Text>();
    label->SetFontSize(20);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    Ref<TMPUGUILocalizationTarget> text = label->sceneObject()->AddComponent<TMPUGUILocalizationTarget>();
    text->m_TxtPro = label;
    // The label gets its words by key instead of fixed text, and the text it belongs to is
    // assigned before the key is set.
    text->UpdateKey("web_recycle_delete");
    Ref<HomeWebViewIconRecycleButtonHoverEffect> effect = button->sceneObject()->AddComponent<HomeWebViewIconRecycleButtonHoverEffect>();
    effect->m_RecycleButton = button;
    effect->buttonTxt = label;
    // The face that RecycleButton made on the same object, so the tint covers the button but not
    // its icon.
    effect->m_TargetGraphic = button->GetComponent<engine::Image>();
    // White leaves the picture's colours as they are; the highlight multiplies them, turning a
    // white pixel into (1, 0.45, 0.4).
    effect->m_Colors.normalColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    effect->m_Colors.highlightedColor = engine::Color(1.0f, 0.45f, 0.4f, 1.0f);
    return root->sceneObject();
}

Ref<SceneObject> BuildRawIcon() {
    Ref<engine::RectTransform> rect = NewRect("RawAppIcon", nullptr, {0, 0}, {kRawIcon, kRawIcon});
    Ref<SceneObject> object = rect->sceneObject();
    // RawAppIcon::Awake moves the label and button under its root and passes over one that is not
    // set, so the object stays off until both are assigned.
    object->SetActive(false);
    Ref<RawAppIcon> icon = object->AddComponent<RawAppIcon>();
    // The face covers -20 to 36 in height and the label below it -40 to -20, so they meet without
    // overlapping inside the 80-unit cell.
    Ref<engine::Image> face = ImageAt("IconBtn", rect, {0, 8}, {56, 56}, "drawer_phone");
    face->sceneObject()->AddComponent<ARInteractiveItem>();
    icon->iconBtn = face->sceneObject()->AddComponent<engine::Button>();
    Ref<engine::Text> label =
        NewRect("Label", rect, {0, -30}, {kRawIcon, 20})->sceneObject()->AddComponent<engine::Text>();
    label->SetFontSize(14);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    icon->iconLabel = label;
    object->SetActive(true);
    return object;
}

Ref<SceneObject> BuildPage() {
    Ref<engine::RectTransform> page =
        NewRect("RawAppIconsPage", nullptr, {0, 0}, {kRawIcon * kColumns, kRawIcon * kRows});
    Ref<engine::GridLayoutGroup> grid = page->sceneObject()->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({kRawIcon, kRawIcon});
    // Fixing the columns lets the rows follow from the sibling order that RefreshPanel sets: place
    // 7 opens the second row, and place 20 ends the third.
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(kColumns);
    return page->sceneObject();
}

}  // namespace

// Has to run before one of these names is used to make an object, since the storage views and page
// views hold only the names.
void StorageTemplates::Register() {
    engine::Templates::Register(RECYCLE_AREA, &BuildClassic);
    engine::Templates::Register(RECYCLE_AREA_COMMON, &BuildCommon);
    engine::Templates::Register(RECYCLE_AREA_WEB, &BuildWeb);
    engine::Templates::Register(RAW_ICON, &BuildRawIcon);
    engine::Templates::Register(RAW_ICONS_PAGE, &BuildPage);
}

}  // namespace dirudu
