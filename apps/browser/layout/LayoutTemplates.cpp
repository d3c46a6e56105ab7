/*
 * Builds in code the object trees behind four browser templates: the five-slot ring with its add
 * markers, the free grid, a waterfall tab and the waterfall's view. Each builder makes a root,
 * adds the component that runs it, then creates the children and stores them in that component's
 * fields, so the component finds its parts without searching. MarkerButton and UiRect are shared
 * helpers for the flat parts. LayoutTemplates::Register hands the builders to engine::Templates
 * under the names that the components' own code instantiates by. Sizes on canvases are in units
 * that a parent scale turns into millimetres.
 */
#include "apps/browser/layout/LayoutTemplates.h"

#include <cmath>
#include <string>

#include "apps/browser/layout/AddNewWebTab.h"
#include "apps/browser/layout/Layout5.h"
#include "apps/browser/layout/SmartLayoutRoot.h"
#include "apps/browser/layout/WebFlexBrowserView.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "sdk/input/ARInteractiveItem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/settings/AppSettings.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"
#include "ui/buttons/InteractiveAnim_MoveForward.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/pictures/Picture.h"

namespace dirudu {

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

// The ring stands 2.5 m from its origin: the slots' parent scales the radius of 3000 down.
constexpr float kViewingDistance = 2.5f;
// The same number as Layout5::_defaultRadius. Changing only one of them would make the centre slot
// placed here disagree with the layout's own default radius.
constexpr float kRadius = 3000.0f;
// The marker's canvas in millimetres of the world.
constexpr float kMarkerUnit = 0.001f;

// The face takes the pointer and carries the button, while the icon is no raycast target, so a ray
// at the middle still hits the button. The side is 120, so the pair in a marker at y 70 and -70
// covers 10 to 130 and -130 to -10, inside the marker's height of 320 with a gap of 20 between
// them.
Ref<MXTweenButton> MarkerButton(const std::string& name, const Ref<Transform>& parent, float y, const std::string& picture) {
    Ref<SceneObject> object = SceneObject::Create(name, parent);
    Ref<engine::RectTransform> rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({120, 120});
    rect->SetAnchoredPosition({0, y});
    Ref<engine::Image> face = object->AddComponent<engine::Image>();
    Picture::Show(face, "button_panel");
    Ref<MXTweenButton> button = object->AddComponent<MXTweenButton>();
    Ref<SceneObject> iconObject = SceneObject::Create("Icon", object->transform());
    iconObject->AddComponent<engine::RectTransform>()->SetSizeDelta({64, 64});
    Ref<engine::Image> icon = iconObject->AddComponent<engine::Image>();
    icon->SetRaycastTarget(false);
    Picture::Show(icon, picture);
    return button;
}

// Slot number, position in TransList and the marker's posIndex are one and the same index. Layout5
// looks slots up by that number, so the loop has to run upwards and add each slot once.
Ref<SceneObject> BuildLayout5() {
    Ref<SceneObject> root = SceneObject::Create(Layout5::OBJECT_NAME);
    Ref<Layout5> layout = root->AddComponent<Layout5>();
    Ref<SceneObject> slots = SceneObject::Create("Slots", root->transform());
    // The factor is 2.5 / 3000, about 0.00083, and it reaches everything below: a slot at local z
    // 3000 stands 2.5 m away. It shrinks the markers too, which is why their own scale divides it
    // out again.
    slots->transform()->SetLocalScale(Vector3::one * (kViewingDistance / kRadius));
    for (int i = 0; i < Layout5::SlotCount; ++i) {
        Ref<SceneObject> slot = SceneObject::Create("Slot" + std::to_string(i), slots->transform());
        // A window in the slot takes its local scale.
        slot->transform()->SetLocalScale(Vector3::one * AppSettings::DefaultScreenScale());
        // The other four slots stay at the ring's origin here; this builder fixes no angle for
        // them.
        if (i == Layout5::CenterSlot) slot->transform()->SetLocalPosition(Vector3(0, 0, kRadius));
        Ref<SceneObject> marker = SceneObject::Create("AddNewWebTab", slot->transform());
        // Millimetres whatever the slot's scale.
        marker->transform()->SetLocalScale(Vector3::one * (kMarkerUnit / (kViewingDistance / kRadius) / AppSettings::DefaultScreenScale()));
        marker->AddComponent<engine::RectTransform>()->SetSizeDelta({160, 320});
        marker->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
        marker->AddComponent<engine::GraphicRaycaster>();
        marker->AddComponent<CanvasRaycastTarget>();
        Ref<AddNewWebTab> add = marker->AddComponent<AddNewWebTab>();
        add->m_NewtabBtn = MarkerButton("NewtabBtn", marker->transform(), 70, "plus");
        add->m_PrivateBtn = MarkerButton("PrivateBtn", marker->transform(), -70, "web_incognito");
        add->posIndex = i;
        // Slots start hidden, since an active slot is one whose add marker shows.
        slot->SetActive(false);
        layout->TransList.push_back(slot->transform());
    }
    return root;
}

// The free grid's places for one to five windows, 2.5 m ahead: the centre window in the middle,
// the others in a row beside it, turned towards the head.
Ref<SceneObject> BuildSmartLayoutRoot() {
    Ref<SceneObject> root = SceneObject::Create("SmartLayoutRoot");
    Ref<SmartLayoutRoot> grid = root->AddComponent<SmartLayoutRoot>();
    // Offsets in window widths from the centre, the centre first.
    const std::vector<std::vector<float>> columns = {
        {0}, {-0.55f, 0.55f}, {0, -1.1f, 1.1f}, {-0.55f, 0.55f, -1.65f, 1.65f}, {0, -1.1f, 1.1f, -2.2f, 2.2f}};
    // Same order as the rows of columns, because lists[n] is filled from columns[n]; a list out of
    // order would give GetTransList the wrong number of places.
    std::vector<Ref<Transform>>* lists[] = {&grid->OneTransList, &grid->TwoTransList, &grid->ThreeTransList,
                                            &grid->FourTransList, &grid->FiveTransList};
    const float width = 1.24f * AppSettings::DefaultScreenScale();
    for (std::size_t n = 0; n < columns.size(); ++n) {
        Ref<SceneObject> list = SceneObject::Create("Places" + std::to_string(n + 1), root->transform());
        for (std::size_t i = 0; i < columns[n].size(); ++i) {
            Ref<SceneObject> place = SceneObject::Create("Place" + std::to_string(i), list->transform());
            // The sideways offset becomes an angle, and the place goes on a circle of 2.5 m
            // instead of a flat row, so outer windows are no farther away than the centre one. At
            // screen scale 1, column 1.1 gives 1.364 m, an angle of about 28.6 degrees and the
            // position x 1.20, z 2.20.
            const float angle = std::atan2(columns[n][i] * width, kViewingDistance);
            place->transform()->SetLocalPosition(
                Vector3(kViewingDistance * std::sin(angle), 0, kViewingDistance * std::cos(angle)));
            // The yaw equals the place's own angle on the circle, so its forward axis points
            // straight away from the grid's origin, where the head was.
            place->transform()->SetLocalRotation(engine::Quaternion::Euler(0, angle * engine::Mathf::Rad2Deg, 0));
            place->transform()->SetLocalScale(Vector3::one * AppSettings::DefaultScreenScale());
            lists[n]->push_back(place->transform());
        }
    }
    return root;
}

// Returns the rect and not the object, so callers go through sceneObject() to add the graphic that
// belongs on it.
Ref<engine::RectTransform> UiRect(const std::string& name, const Ref<Transform>& parent, const engine::Vector2& position,
                                  const engine::Vector2& size) {
    Ref<SceneObject> object = SceneObject::Create(name, parent);
    Ref<engine::RectTransform> rect = object->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// A tab of the waterfall's strip: snapshot over the panel, icon and title below, the incognito
// mark, the close button in its corner and the selection frame.
constexpr engine::Vector2 kTab{240, 190};

// The root takes the clicks that select the tab and CloseBtn those that close it. The mark,
// snapshot, icon, title and incognito sign are no raycast targets, so a ray on them still reaches
// the tab behind.
Ref<SceneObject> BuildTabItem() {
    Ref<SceneObject> root = SceneObject::Create("WebFlexBrowserTabItem");
    root->AddComponent<engine::RectTransform>()->SetSizeDelta(kTab);
    Ref<engine::Image> face = root->AddComponent<engine::Image>();
    Picture::Show(face, "button_panel");
    Ref<WebFlexBrowserTabItem> tab = root->AddComponent<WebFlexBrowserTabItem>();
    tab->m_InteractiveItem = root->AddComponent<ARInteractiveItem>();
    // Ten units larger than the tab in both directions, which leaves a rim of 5 on each side as
    // the frame. It starts hidden, and the tab switches it on selection.
    Ref<engine::Image> mark = UiRect("SelectedMark", root->transform(), {0, 0}, {kTab.x + 10, kTab.y + 10})
                                  ->sceneObject()->AddComponent<engine::Image>();
    Picture::Show(mark, "toggle_selected_panel");
    mark->SetRaycastTarget(false);
    mark->sceneObject()->SetActive(false);
    tab->m_SelectedMarkUI = mark->sceneObject();
    // Six units of margin on each side leave a width of 228, and 16:9 makes that 128.25 high.
    // Raised by 20, the picture ends at about -44, above the line of icon and title at -73.
    Ref<engine::RawImage> picture = UiRect("Main", root->transform(), {0, 20}, {kTab.x - 12, (kTab.x - 12) * 9 / 16})
                                        ->sceneObject()->AddComponent<engine::RawImage>();
    picture->SetRaycastTarget(false);
    tab->m_ItemMainImg = picture;
    Ref<engine::RawImage> icon = UiRect("Icon", root->transform(), {-kTab.x / 2 + 24, -kTab.y / 2 + 22}, {28, 28})
                                     ->sceneObject()->AddComponent<engine::RawImage>();
    icon->SetRaycastTarget(false);
    tab->m_ItemIconImg = icon;
    Ref<engine::Text> title = UiRect("Title", root->transform(), {16, -kTab.y / 2 + 22}, {kTab.x - 70, 30})
                                  ->sceneObject()->AddComponent<engine::Text>();
    title->SetFontSize(20);
    title->SetAlignment(engine::TextAnchor::MiddleLeft);
    title->SetRaycastTarget(false);
    tab->m_ItemTitleTxt = title;
    Ref<engine::Image> incognito = UiRect("Incognito", root->transform(), {kTab.x / 2 - 24, -kTab.y / 2 + 22}, {28, 28})
                                       ->sceneObject()->AddComponent<engine::Image>();
    Picture::Show(incognito, "web_incognito");
    incognito->SetRaycastTarget(false);
    incognito->sceneObject()->SetActive(false);
    tab->m_IncognitoIconObj = incognito->sceneObject();
    Ref<engine::Image> close = UiRect("CloseBtn", root->transform(), {kTab.x / 2 - 20, kTab.y / 2 - 20}, {32, 32})
                                   ->sceneObject()->AddComponent<engine::Image>();
    Picture::Show(close, "close");
    tab->m_CloseBtn = close->sceneObject()->AddComponent<MXTweenButton>();
    // Stands in for the snapshot of a page that has none yet. If the picture yields no sprite, the
    // field stays empty and such a tab shows no texture.
    if (auto sprites = Picture::Sprites(incognito, {"web_page"}); !sprites.empty() && sprites.front())
        tab->m_DefaultMainTexture = sprites.front()->texture();
    return root;
}

// The waterfall's view: the centre anchor, and the tab strip to the window's left with the
// add-tab object at its end and the incognito-tab button under it.
Ref<SceneObject> BuildFlexBrowserView() {
    Ref<SceneObject> root = SceneObject::Create(WebFlexBrowserView::OBJECT_NAME);
    Ref<WebFlexBrowserView> view = root->AddComponent<WebFlexBrowserView>();
    view->m_CenterAnchor = SceneObject::Create("CenterAnchor", root->transform())->transform();
    Ref<SceneObject> strip = SceneObject::Create("TabUI", root->transform());
    strip->transform()->SetLocalPosition(Vector3(-1.45f, 0.6f, 0));
    // One unit is a millimetre, so the strip is 0.24 m wide and 1.2 m high.
    strip->transform()->SetLocalScale(Vector3::one * kMarkerUnit);
    strip->AddComponent<engine::RectTransform>()->SetSizeDelta({kTab.x, 1200});
    strip->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    strip->AddComponent<engine::GraphicRaycaster>();
    strip->AddComponent<CanvasRaycastTarget>();
    Ref<WebFlexBrowserTabUI> tabs = strip->AddComponent<WebFlexBrowserTabUI>();
    Ref<engine::RectTransform> container = UiRect("Items", strip->transform(), {0, 0}, {kTab.x, 1200});
    Ref<engine::VerticalLayoutGroup> column = container->sceneObject()->AddComponent<engine::VerticalLayoutGroup>();
    // The column only stacks its children and leaves their sizes alone, so tabs keep their 190 and
    // the add object its 80. Five tabs, the add object and five gaps of 16 need 1110 of the 1200
    // available.
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandWidth(false);
    column->SetChildForceExpandHeight(false);
    column->SetSpacing(16);
    column->SetChildAlignment(engine::TextAnchor::UpperCenter);
    tabs->m_ItemsContainer = container->transform();
    // A child of the same column as the tabs, so its sibling order decides where it appears; the
    // strip moves it to the end whenever tabs change.
    Ref<engine::Image> add = UiRect("AddNewTab", container->transform(), {0, 0}, {kTab.x, 80})->sceneObject()->AddComponent<engine::Image>();
    Picture::Show(add, "button_panel");
    Ref<engine::Image> plus = UiRect("Icon", add->transform(), {0, 0}, {48, 48})->sceneObject()->AddComponent<engine::Image>();
    Picture::Show(plus, "plus");
    plus->SetRaycastTarget(false);
    tabs->m_AddNewTabBtnGo = add->sceneObject();
    tabs->m_NewTabBtn = add->sceneObject()->AddComponent<ARInteractiveItem>();
    // The plus comes forward under the laser; set up asleep, so that it wakes with its target.
    const bool awake = add->sceneObject()->activeSelf();
    add->sceneObject()->SetActive(false);
    add->sceneObject()->AddComponent<InteractiveAnim_MoveForward>()->m_Target = plus->sceneObject();
    // Puts back the state found before, so an object that was inactive is not switched on by the
    // setup.
    add->sceneObject()->SetActive(awake);
    // The strip reaches down to -600 and the button is 120 high, so its centre at -660 sets its
    // top edge right at the strip's end.
    tabs->m_IncognitoTabBtn = MarkerButton("IncognitoTabBtn", strip->transform(), -660, "web_incognito");
    view->m_BrowserTabUI = tabs;
    return root;
}

}  // namespace

// Has to run before anything is created from these names: without its template
// SmartLayoutRoot::Create and the tab pool log an error and return nothing.
void LayoutTemplates::Register() {
    engine::Templates::Register(WebFlexBrowserView::TEMPLATE, &BuildFlexBrowserView);
    engine::Templates::Register(WebFlexBrowserTabUI::ITEM_TEMPLATE, &BuildTabItem);
    engine::Templates::Register(Layout5::TEMPLATE, &BuildLayout5);
    engine::Templates::Register(SmartLayoutRoot::TEMPLATE, &BuildSmartLayoutRoot);
}

}  // namespace dirudu
