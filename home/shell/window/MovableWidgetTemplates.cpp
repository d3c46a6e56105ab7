/*
 * Builds the scene tree of a floating window from a JSON table of numbers and registers one
 * builder for each template name. Build puts the collider, the input item, the physics object and
 * the MovableWidget on the root, then hangs the bar, bottom strip, move guide, mask, big move
 * button and anchors under a child canvas. The "size" entry is in the window's own unit, while the
 * numbers of the parts on that canvas are in thousandths of it. Each part is handed to the widget
 * or to its helper component through public fields, so a part added here works only once it is
 * wired too.
 */
#include "home/shell/window/MovableWidgetTemplates.h"

#include <algorithm>
#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/NewRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "home/shell/window/MovableWidget.h"
#include "home/shell/window/WidgetBarUI.h"
#include "home/shell/window/WidgetBigMoveTip.h"
#include "home/shell/window/WidgetBottomUI.h"
#include "home/shell/window/WidgetButtonStateTransition.h"
#include "home/shell/window/WidgetMoveTipMask.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/MoveablePhysicsObject.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"
#include "ui/buttons/MXTweenButton.h"
#include "ui/pictures/Picture.h"
#include "ui/selection/SelectBoxUI.h"
#include "ui/tips/MoveGuideTip.h"

namespace dirudu {

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// A missing key or a value that is not a number gives the fallback, so an entry need name only
// what differs from the defaults.
float Number(const nlohmann::json& numbers, const char* key, float fallback) {
    const auto it = numbers.find(key);
    return it != numbers.end() && it->is_number() ? it->get<float>() : fallback;
}

// Anything but an array of exactly three gives the whole default size, not a mix of given and
// default sides.
Vector3 Size3(const nlohmann::json& numbers) {
    const auto it = numbers.find("size");
    if (it == numbers.end() || !it->is_array() || it->size() != 3) return {1.6f, 0.9f, 0.02f};
    return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

using engine::NewRect;

Ref<engine::Image> ImageAt(const std::string& name, const Ref<Transform>& parent, const Vector2& position,
                           const Vector2& size, const engine::Color& colour) {
    Ref<engine::Image> image = NewRect(name, parent, position, size)->sceneObject()->AddComponent<engine::Image>();
    image->SetColor(colour);
    return image;
}

// A round window button: background, icon and the hover lift.
Ref<MXTweenButton> WindowButton(const std::string& name, const Ref<Transform>& parent, const Vector2& position,
                                float size, const std::string& picture) {
    // The face carries the button component but is almost transparent, at an alpha of 0.01; what
    // the user sees comes from the two child images.
    Ref<engine::Image> face = ImageAt(name, parent, position, {size, size}, engine::Color(1, 1, 1, 0.01f));
    Ref<SceneObject> object = face->sceneObject();
    Ref<MXTweenButton> button = object->AddComponent<MXTweenButton>();
    Ref<engine::Image> background =
        ImageAt("IconBg", object->transform(), {0, 0}, {size, size}, engine::Color(1, 1, 1, 0.25f));
    Picture::Show(background, "button_panel");
    Ref<engine::Image> icon = ImageAt("Icon", object->transform(), {0, 0}, {size * 0.5f, size * 0.5f},
                                      engine::Color(0.95f, 0.95f, 0.97f, 1));
    Picture::Show(icon, picture);
    // The transition gets the scene objects of the icon and background, not their images, and
    // needs all three references set here.
    Ref<WidgetButtonStateTransition> transition = object->AddComponent<WidgetButtonStateTransition>();
    transition->m_Button = button;
    transition->m_Icon = icon->sceneObject();
    transition->m_IconBg = background->sceneObject();
    return button;
}

Ref<SceneObject> Build(const char* name) {
    nlohmann::json all;
    nlohmann::json numbers = nlohmann::json::object();
    // If the table does not load, lacks this name or holds something other than an object under
    // it, numbers stays an empty object and every lookup below takes its default. The name is
    // indexed only after contains has confirmed it.
    if (engine::Resources::LoadJson(MovableWidgetTemplates::NUMBERS, all) && all.contains(name) && all[name].is_object())
        numbers = all[name];
    const Vector3 size = Size3(numbers);
    const float barHeight = Number(numbers, "barHeight", 90);
    const float barGap = Number(numbers, "barGap", 30);
    const float buttonSize = Number(numbers, "buttonSize", 80);
    const float buttonSpacing = Number(numbers, "buttonSpacing", 100);
    const float iconSize = Number(numbers, "iconSize", 64);
    const float titleWidth = Number(numbers, "titleWidth", 900);

    Ref<SceneObject> root = SceneObject::Create(name);
    // The collider sits on the root, outside the thousandth space, so it takes the size unscaled.
    root->AddComponent<engine::BoxCollider>()->SetSize(size);
    Ref<ARInteractiveItem> item = root->AddComponent<ARInteractiveItem>();
    Ref<MoveablePhysicsObject> physics = root->AddComponent<MoveablePhysicsObject>();
    // A flag the entry does not name keeps the value the component was created with.
    if (const auto it = numbers.find("physics"); it != numbers.end() && it->is_object()) {
        physics->enableScale = it->value("enableScale", physics->enableScale);
        physics->enableRotate = it->value("enableRotate", physics->enableRotate);
        physics->enableFarAndNear = it->value("enableFarAndNear", physics->enableFarAndNear);
    }
    Ref<MovableWidget> widget = root->AddComponent<MovableWidget>();
    widget->m_InteractiveItem = item;

    // The selection box's eight corner markers.
    Ref<SceneObject> boxObject = SceneObject::Create("SelectBox", root->transform());
    Ref<SelectBoxUI> box = boxObject->AddComponent<SelectBoxUI>();
    const float corner = Number(numbers, "cornerSize", 0.04f);
    // The loop runs over the box's own array, so each slot gets a marker. Only the scale is set
    // here, 0.04 by default; the markers are not placed at the corners yet.
    for (std::size_t i = 0; i < box->corners.size(); ++i) {
        Ref<SceneObject> mark = SceneObject::Create("Corner" + std::to_string(i), boxObject->transform());
        mark->transform()->SetLocalScale(Vector3::one * corner);
        box->corners[i] = mark->transform();
    }
    widget->m_SelectBox = box;

    // The parts lie in a child space of a thousandth of the window's unit.
    Ref<SceneObject> space = SceneObject::Create("Space", root->transform());
    // A window 1.6 wide gets a canvas 1600 wide, which the scale of 0.001 below brings back to
    // 1.6. The two factors must change together, along with each 1000 and 500 in this method.
    space->AddComponent<engine::RectTransform>()->SetSizeDelta({size.x * 1000, size.y * 1000});
    space->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    space->AddComponent<engine::GraphicRaycaster>();
    // The laser reaches the bar's buttons.
    space->AddComponent<CanvasRaycastTarget>();
    space->transform()->SetLocalScale(Vector3::one * 0.001f);
    const Ref<Transform> spaceTransform = space->transform();

    // Half the window's height, the gap and half the bar's height give the bar's centre. With a
    // height of 0.9 and the defaults that is 450 + 30 + 45 = 525, so the bar's lower edge lies at
    // 480, 30 above the window's top.
    const float barY = size.y * 500 + barGap + barHeight / 2;
    Ref<engine::RectTransform> barRoot = NewRect("WidgetBarUI", spaceTransform, {0, barY}, {size.x * 1000, barHeight});
    Ref<WidgetBarUI> bar = barRoot->sceneObject()->AddComponent<WidgetBarUI>();
    Ref<engine::RectTransform> content = NewRect("Content", barRoot->transform(), {0, 0}, {size.x * 1000, barHeight});
    // The content is a separate child as large as the bar, so WidgetBarUI can hide everything in
    // it while the bar's own object stays active.
    bar->m_Content = content->transform();
    Ref<engine::Image> panel = ImageAt("BarPanel", content->transform(), {0, 0}, {size.x * 1000, barHeight},
                                       engine::Color(0.1f, 0.1f, 0.12f, 0.8f));
    Picture::Show(panel, "window_bar_panel");
    widget->m_WidgetBarUI = barRoot->transform();
    // The panel is only the backdrop: icon, title and buttons are its siblings, so resizing the
    // panel alone does not resize them.
    widget->m_WidgetBarPanel = panel->rectTransform();

    // The title is centred on 0, so its left edge is at -450 by default. The icon's centre at -450
    // - 64 = -514 puts its right edge at -482, half an icon's width from the title.
    Ref<engine::RectTransform> iconHolder =
        NewRect("IconHolder", content->transform(), {-titleWidth / 2 - iconSize, 0}, {iconSize, iconSize});
    widget->m_IconImg = ImageAt("Icon", iconHolder->transform(), {0, 0}, {iconSize, iconSize}, engine::Color::white);
    Ref<engine::Text> title = NewRect("Title", content->transform(), {0, 0}, {titleWidth, barHeight})
                                  ->sceneObject()
                                  ->AddComponent<engine::Text>();
    title->SetFontSize(static_cast<int>(Number(numbers, "titleFontSize", 36)));
    title->SetAlignment(engine::TextAnchor::MiddleCenter);
    widget->m_WidgetTitleTxt = title;

    // The close button ends flush with the window's right edge and the others step left from it.
    // For a width of 1.6 and the defaults, close is at 760, reset at 660 and move at 560, with 20
    // between neighbours.
    const float buttonsX = size.x * 500 - buttonSize / 2;
    widget->m_MoveBtn =
        WindowButton("MoveBtn", content->transform(), {buttonsX - 2 * buttonSpacing, 0}, buttonSize, "move");
    widget->m_ResetBtn =
        WindowButton("ResetBtn", content->transform(), {buttonsX - buttonSpacing, 0}, buttonSize, "maximise");
    widget->m_CloseBtn = WindowButton("CloseBtn", content->transform(), {buttonsX, 0}, buttonSize, "close");

    const float bottomHeight = Number(numbers, "bottomHeight", 80);
    // No gap is added here: at a height of 0.9 the centre is -450 - 40 = -490, so the strip's top
    // edge meets the window's bottom edge at -450.
    Ref<engine::RectTransform> bottomRoot =
        NewRect("WidgetBottomUI", spaceTransform, {0, -size.y * 500 - bottomHeight / 2}, {size.x * 1000, bottomHeight});
    Ref<WidgetBottomUI> bottom = bottomRoot->sceneObject()->AddComponent<WidgetBottomUI>();
    bottom->m_BackBtn =
        WindowButton("BackBtn", bottomRoot->transform(), {0, 0}, Number(numbers, "backButtonSize", 72), "back");
    // Unlike the bar, the strip starts inactive and shows only after its object is activated.
    bottomRoot->sceneObject()->SetActive(false);
    widget->m_WidgetBottomUI = bottom;

    // The move guide with its hints and the mask that grows down the held window.
    Ref<SceneObject> guideObject = SceneObject::Create("MoveGuideTip", spaceTransform);
    // Two millimetres before the window's page, so the hints never fight it for depth.
    guideObject->transform()->SetLocalPosition(engine::Vector3(0, 0, -2));
    Ref<MoveGuideTip> guide = guideObject->AddComponent<MoveGuideTip>();
    const auto tipSize = numbers.value("moveTipSize", std::array<float, 2>{220, 120});
    // A hint: its gesture's icon on a rounded panel.
    const auto tip = [&](const char* tipName, float x, const char* picture) {
        Ref<engine::Image> panel = ImageAt(tipName, guideObject->transform(), {x, 0}, {tipSize[0], tipSize[1]},
                                           engine::Color(1, 1, 1, 0.6f));
        Picture::Show(panel, "tip_panel");
        // The shorter side sets the size so that the square icon fits the panel: 120 * 0.7 = 84 by
        // default. This iconSize hides the title icon's number of the same name.
        const float iconSize = std::min(tipSize[0], tipSize[1]) * 0.7f;
        Ref<engine::Image> icon = ImageAt("Icon", panel->transform(), {0, 0}, {iconSize, iconSize},
                                          engine::Color(1, 1, 1, 0.6f));
        // The icon takes no raycasts, so a hit on the hint lands on its panel.
        icon->SetRaycastTarget(false);
        Picture::Show(icon, picture);
        return panel->sceneObject();
    };
    // The hints stand one panel width apart, by default at -220, 0 and 220, so their edges touch.
    guide->moveTip = tip("MoveTip", 0, "tip_move");
    guide->scaleTip = tip("ScaleTip", -tipSize[0], "tip_scale");
    guide->rotateTip = tip("RotateTip", tipSize[0], "tip_rotate");
    // The guide and the widget share one selection box.
    guide->m_SelectBox = box;
    // The mask starts with no height at the window's top edge. The pivot set below lies on its
    // upper edge, so added height extends downward only.
    Ref<engine::Image> mask = ImageAt("MoveTipMask", spaceTransform, {0, size.y * 500},
                                      {Number(numbers, "maskWidth", size.x * 1000), 0}, engine::Color(1, 1, 1, 0.08f));
    mask->rectTransform()->SetPivot({0.5f, 1.0f});
    Ref<WidgetMoveTipMask> maskTip = mask->sceneObject()->AddComponent<WidgetMoveTipMask>();
    maskTip->movableWidget = widget;
    maskTip->maskImg = mask;
    mask->sceneObject()->SetActive(false);
    guide->widgetMoveTipMask = mask->sceneObject();
    widget->m_MoveGuideTip = guide;

    // The big move button over a window too small to hit.
    Ref<SceneObject> bigTipObject = SceneObject::Create("BigMoveTip", spaceTransform);
    Ref<WidgetBigMoveTip> bigTip = bigTipObject->AddComponent<WidgetBigMoveTip>();
    // This is only the starting size; WidgetBigMoveTip::Update fits the button to the content
    // while it shows.
    Ref<engine::Image> bigButtonFace =
        ImageAt("MoveBtn", bigTipObject->transform(), {0, 0}, {size.x * 1000, size.y * 1000}, engine::Color(1, 1, 1, 0.01f));
    bigTip->widget = widget;
    bigTip->moveBtn = bigButtonFace->sceneObject()->AddComponent<engine::Button>();

    // The anchors get no position here, so they do not mark the window's edges until they are
    // placed.
    const auto anchor = [&](const char* anchorName) {
        return SceneObject::Create(anchorName, spaceTransform)->transform();
    };
    widget->m_FrontCenterAnchor = anchor("FrontCenterAnchor");
    widget->m_FrontTopLeftAnchor = anchor("FrontTopLeftAnchor");
    widget->m_FrontTopCenterAnchor = anchor("FrontTopCenterAnchor");
    widget->m_FrontTopRightAnchor = anchor("FrontTopRightAnchor");
    widget->m_FrontBottomCenterAnchor = anchor("FrontBottomCenterAnchor");
    widget->m_FrontCenterLeftAnchor = anchor("FrontCenterLeftAnchor");
    widget->m_FrontCenterRightAnchor = anchor("FrontCenterRightAnchor");
    // A window is created closed; the window manager opens it.
    root->SetActive(false);
    return root;
}

}  // namespace

// Both templates share Build and differ only in the name, which also selects the JSON entry. The
// table is read when a window is built, not at registration.
void MovableWidgetTemplates::Register() {
    engine::Templates::Register(CLASSIC, [] { return Build(CLASSIC); });
    engine::Templates::Register(COMMON, [] { return Build(COMMON); });
}

}  // namespace dirudu
