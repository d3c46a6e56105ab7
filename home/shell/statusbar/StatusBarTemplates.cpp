/*
 * Builds the status bar's object trees in code and registers them as named templates. Register
 * stores factories; the two bar designs both run Build, which differs between them only in the
 * root's name and the colours of a Look. Build creates the root canvas, then the indicators,
 * buttons, level controls, follow-mode row, search bar and edit-mode toggles, and hands the
 * created parts to the components that drive them through their public members. The small helpers
 * make one kind of piece each, so a change in one reaches every place that uses it.
 */
#include "home/shell/statusbar/StatusBarTemplates.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/NewRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "home/shell/statusbar/BrightnessChangeMediator.h"
#include "home/shell/statusbar/BrightnessMediator.h"
#include "home/shell/statusbar/BrightnessView.h"
#include "home/shell/statusbar/HomeSearchBar.h"
#include "home/shell/statusbar/HomeStatusBarV2.h"
#include "home/shell/statusbar/StatusBarButtonStateTransition.h"
#include "home/shell/statusbar/SuggestQueryListView.h"
#include "home/shell/statusbar/VolumeChangeMediator.h"
#include "home/shell/statusbar/VolumeMediator.h"
#include "home/shell/statusbar/VolumeView.h"
#include "home/shell/statusbar/WorldFollowModeToggleV2.h"
#include "home/icons/IconEditorModeToggle.h"
#include "home/icons/IconEditorModeToggle_common.h"
#include "ui/buttons/MXTweenButton.h"
#include "sdk/input/ARInteractiveItem.h"
#include "sdk/input/pointer/CanvasRaycastTarget.h"
#include "ui/pictures/Picture.h"
#include "ui/pictures/PictureTable.h"
#include "ui/selection/RowToggleGroupUI.h"
#include "ui/sliders/CustomSlider.h"
#include "ui/sliders/SliderDragTrigger.h"

namespace dirudu {

namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// The colours in which the designs differ; positions, sizes and picture names are shared.
struct Look {
    Color background;
    Color icon;
    Color text;
};

using engine::NewRect;

// Adds a tinted image on a new object under the parent. Callers switch off the raycast target on
// decorative pieces, so that these do not catch the pointer in front of the part that handles it.
Ref<engine::Image> ImageAt(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size,
                           const Color& colour) {
    Ref<engine::Image> image = NewRect(name, parent, position, size)->sceneObject()->AddComponent<engine::Image>();
    image->SetColor(colour);
    return image;
}

// The text is centred in its rectangle and gets no string here.
Ref<engine::Text> TextAt(const std::string& name, const Ref<Transform>& parent, Vector2 position, Vector2 size,
                         int fontSize, const Color& colour) {
    Ref<engine::Text> text = NewRect(name, parent, position, size)->sceneObject()->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(colour);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    return text;
}

// A bar button: pointable face, icon that lifts on hover, and optionally the "grayMask" lock.
Ref<engine::Button> BarButton(const std::string& name, const Ref<Transform>& parent, Vector2 position, const Look& look,
                              const std::string& picture, bool lockable, std::function<void()> onClick) {
    // The face is almost transparent but still a graphic, so the whole 64 by 64 area takes the
    // pointer and not just the 36 by 36 icon.
    Ref<engine::Image> face = ImageAt(name, parent, position, {64, 64}, Color(1, 1, 1, 0.02f));
    Ref<SceneObject> object = face->sceneObject();
    Ref<ARInteractiveItem> item = object->AddComponent<ARInteractiveItem>();
    Ref<engine::Button> button = object->AddComponent<engine::Button>();
    button->onClick().AddPersistentListener(std::move(onClick));
    Ref<engine::Image> icon = ImageAt("Icon", object->transform(), {0, 0}, {36, 36}, look.icon);
    // With the icon out of the raycast, a hit on it lands on the face, whose object carries the
    // interactive item and the button.
    icon->SetRaycastTarget(false);
    Picture::Show(icon, picture);
    if (lockable) {
        Ref<engine::Image> mask = ImageAt(HomeStatusBarV2::m_GrayMaskName, object->transform(), {0, 0}, {64, 64},
                                          Color(0.3f, 0.3f, 0.3f, 0.6f));
        mask->SetRaycastTarget(false);
        // The lock starts hidden; it covers the full face and is no raycast target, so showing it
        // does not by itself stop clicks.
        mask->sceneObject()->SetActive(false);
    }
    Ref<StatusBarButtonStateTransition> transition = object->AddComponent<StatusBarButtonStateTransition>();
    transition->m_InteractiveItem = item;
    transition->m_IconGo = icon->sceneObject();
    return button;
}

// A volume or brightness control: icon, slider with fill and its touch-pad drag.
template <class View>
Ref<View> AdjustControl(const std::string& name, const Ref<Transform>& parent, Vector2 position, const Look& look,
                        const std::string& picture) {
    // View can be any component with the four members set below. The icon covers x -124 to -76 and
    // the slider -60 to 120, both inside the control's 260 units.
    Ref<engine::RectTransform> rect = NewRect(name, parent, position, {260, 64});
    Ref<View> view = rect->sceneObject()->AddComponent<View>();
    Ref<engine::Image> icon = ImageAt("Icon", rect, {-100, 0}, {48, 48}, look.icon);
    Picture::Show(icon, picture);
    // Icon and track carry separate interactive items, because the view follows the pointer on
    // each of them.
    view->m_IconInteractive = icon->sceneObject()->AddComponent<ARInteractiveItem>();
    Ref<engine::Image> track = ImageAt("Slider", rect, {30, 0}, {180, 16}, Color(1, 1, 1, 0.2f));
    view->m_SliderInteractive = track->sceneObject()->AddComponent<ARInteractiveItem>();
    Ref<engine::Image> fill = ImageAt("Fill", track->transform(), {0, 0}, {180, 16}, look.icon);
    // The fill lies over the whole track, so as a raycast target it would take the hits meant for
    // the track's interactive item.
    fill->SetRaycastTarget(false);
    fill->SetType(engine::Image::Type::Filled);
    Ref<CustomSlider> slider = track->sceneObject()->AddComponent<CustomSlider>();
    slider->m_Fill = fill;
    view->m_Slider = slider;
    // The drag trigger sits beside the slider on the track and is given that same slider, so a
    // drag and the displayed level work on one component.
    Ref<SliderDragTrigger> drag = track->sceneObject()->AddComponent<SliderDragTrigger>();
    drag->m_Slider = slider;
    view->m_SliderDragTrigger = drag;
    return view;
}

// A key tip: a level bar above the bar, hidden until a key changes the level.
Ref<CustomSlider> TipBar(const std::string& name, const Ref<Transform>& parent, Vector2 position, const Look& look) {
    // Display only: unlike AdjustControl, it gets neither an interactive item nor a drag trigger,
    // and both of its images ignore the pointer.
    Ref<engine::Image> back = ImageAt(name, parent, position, {300, 20}, Color(0, 0, 0, 0.6f));
    back->SetRaycastTarget(false);
    Picture::Show(back, "tip_panel");
    Ref<engine::Image> fill = ImageAt("Fill", back->transform(), {0, 0}, {300, 20}, look.icon);
    fill->SetRaycastTarget(false);
    fill->SetType(engine::Image::Type::Filled);
    Ref<CustomSlider> bar = back->sceneObject()->AddComponent<CustomSlider>();
    bar->m_Fill = fill;
    return bar;
}

// Builds the three tracking-mode toggles and their hint, all on one row object that also carries
// the group and the component that drives them.
void FollowModeRow(const Ref<Transform>& parent, Vector2 position, const Look& look) {
    Ref<engine::RectTransform> rect = NewRect("WorldFollowModeToggle", parent, position, {240, 64});
    Ref<SceneObject> row = rect->sceneObject();
    Ref<engine::ToggleGroup> group = row->AddComponent<engine::ToggleGroup>();
    Ref<RowToggleGroupUI> rowUi = row->AddComponent<RowToggleGroupUI>();
    std::vector<Ref<engine::Toggle>> toggles;
    // Each name serves as the toggle's object name and as the end of its picture name, as in
    // "mode_6dof". The order also decides which toggle goes to which member below.
    const char* names[] = {"6dof", "3dof", "0dof"};
    for (int i = 0; i < 3; ++i) {
        // The faces stand at x -80, 0 and 80; being 64 wide, they leave gaps of 16 and stay within
        // the row's 240 units.
        Ref<engine::Image> face = ImageAt(names[i], rect, {-80.0f + 80.0f * static_cast<float>(i), 0}, {64, 48},
                                          Color(1, 1, 1, 0.1f));
        Picture::Show(face, "toggle_panel");
        Ref<engine::Toggle> toggle = face->sceneObject()->AddComponent<engine::Toggle>();
        // The chosen mode's face lights up behind its icon.
        Ref<engine::Image> check = ImageAt("Checkmark", face->transform(), {0, 0}, {56, 40}, look.icon);
        check->SetRaycastTarget(false);
        Picture::Show(check, "toggle_selected_panel");
        Ref<engine::Image> mode = ImageAt("ModeIcon", face->transform(), {0, 0}, {32, 32}, look.icon);
        mode->SetRaycastTarget(false);
        Picture::Show(mode, std::string("mode_") + names[i]);
        // Only the check mark is the toggle's graphic, so the mode icon, created after it and
        // drawn on top, stays visible whether the toggle is on or off.
        toggle->SetGraphic(check);
        // One group for all three makes the modes exclusive.
        toggle->SetGroup(group);
        toggles.push_back(toggle);
    }
    // Below the toggles: above them the status bar's date row would lie under the hint.
    Ref<engine::Text> hint = TextAt("Hint", rect, {0, -50}, {240, 30}, 20, look.text);
    Ref<WorldFollowModeToggleV2> follow = row->AddComponent<WorldFollowModeToggleV2>();
    follow->m_ToggleGroupUI = rowUi;
    // The indexes follow the names array; reordering that array without these lines would bind the
    // modes to the wrong toggles.
    follow->m_6dofToggle = toggles[0];
    follow->m_3dofToggle = toggles[1];
    follow->m_0dofToggle = toggles[2];
    follow->m_ToggleModeTxt = hint;
}

// Builds the input field and, hanging below it, the list of suggestions, then connects both to
// HomeSearchBar.
void SearchBar(const Ref<Transform>& parent, Vector2 position, const Look& look) {
    Ref<engine::Image> field = ImageAt("HomeSearchBar", parent, position, {520, 56}, Color(1, 1, 1, 0.12f));
    Picture::Show(field, "field_panel");
    Ref<SceneObject> object = field->sceneObject();
    // At x -236 and 32 wide, the icon begins 8 units inside the field's left edge at -260.
    Ref<engine::Image> searchIcon = ImageAt("SearchIcon", field->transform(), {-236, 0}, {32, 32}, look.icon);
    searchIcon->SetRaycastTarget(false);
    Picture::Show(searchIcon, "search");
    Ref<engine::Text> text = TextAt("Text", field->transform(), {0, 0}, {490, 50}, 24, look.text);
    // Shares the rectangle and size of the typed text, in the same colour at half opacity.
    Ref<engine::Text> placeholder = TextAt("Placeholder", field->transform(), {0, 0}, {490, 50}, 24,
                                           Color(look.text.r, look.text.g, look.text.b, 0.5f));
    Ref<engine::InputField> input = object->AddComponent<engine::InputField>();
    input->SetTextComponent(text);
    input->SetPlaceholder(placeholder);
    Ref<HomeSearchBar> bar = object->AddComponent<HomeSearchBar>();
    bar->m_InputField = input;
    // On the field's own object, so hovering and typing share one area.
    bar->m_Interactive = object->AddComponent<ARInteractiveItem>();
    // The field's lower edge is at y -28, so the list's origin at -40 lies 12 units below it. The
    // list itself has no height.
    Ref<engine::RectTransform> list = NewRect("SuggestQueryList", field->transform(), {0, -40}, {520, 0});
    // The items stand one under another from the list's top, in their own height.
    Ref<engine::RectTransform> content = NewRect("Content", list, {0, 0}, {520, 0});
    // Anchored along the list's top edge with the pivot at its own top, the content grows
    // downwards as rows are added.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    // With stretched anchors the delta is added to the parent's width: 0 gives the list's 520,
    // while a remaining 520 would give 1040.
    content->SetSizeDelta({0, 0});
    Ref<engine::VerticalLayoutGroup> column = content->sceneObject()->AddComponent<engine::VerticalLayoutGroup>();
    // The layout only places the rows and leaves their size alone, so each keeps the 520 by 40 of
    // its template.
    column->SetChildControlWidth(false);
    column->SetChildControlHeight(false);
    column->SetChildForceExpandHeight(false);
    // The content's height follows its rows: three rows of 40 with no spacing make 120.
    content->sceneObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    Ref<SuggestQueryListView> suggestions = list->sceneObject()->AddComponent<SuggestQueryListView>();
    suggestions->m_Content = content;
    // This is the name under which Register stores the row's factory; the two have to stay the
    // same.
    suggestions->m_ItemBase = StatusBarTemplates::SUGGEST_ITEM;
    // The content, not the list, hides: the list's first request still runs at start.
    bar->m_SuggestList = content->sceneObject();
}

// A toggle's button face: pointable, with its icon.
template <class Item>
Ref<Item> ToggleFace(const std::string& name, const Ref<Transform>& parent, const Look& look, const std::string& picture) {
    // The requested component goes on the face itself, so the caller reaches the clickable object
    // through the returned reference. No click handler is attached here.
    Ref<engine::Image> face = ImageAt(name, parent, {0, 0}, {64, 64}, Color(1, 1, 1, 0.12f));
    Picture::Show(face, "toggle_panel");
    Ref<engine::Image> icon = ImageAt("Icon", face->transform(), {0, 0}, {36, 36}, look.icon);
    icon->SetRaycastTarget(false);
    Picture::Show(icon, picture);
    return face->sceneObject()->AddComponent<Item>();
}

// The edit-mode toggles of both designs, right of the bar on a canvas of their own, so that the
// icon page view can stand them beside the bar while the classic design hides the bar in edit
// mode. Each hides itself outside its design.
void EditModeToggles(const Ref<engine::RectTransform>& space, const Look& look) {
    // At x 760 and 80 wide, the holder starts at 720, clear of the bar's right edge at 700.
    Ref<engine::RectTransform> holder = NewRect(IconEditorModeToggle::HOLDER_NAME, space, {760, 0}, {80, 80});
    holder->sceneObject()->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    // The holder gets the same raycaster and raycast target as the bar's root, so its canvas can
    // be pointed at in its own right.
    holder->sceneObject()->AddComponent<engine::GraphicRaycaster>();
    holder->sceneObject()->AddComponent<CanvasRaycastTarget>();

    Ref<engine::RectTransform> classicRoot = NewRect("IconEditorModeToggle", holder, {0, 0}, {80, 80});
    Ref<IconEditorModeToggle> classic = classicRoot->sceneObject()->AddComponent<IconEditorModeToggle>();
    Ref<ARInteractiveItem> exitItem = ToggleFace<ARInteractiveItem>("ExitModeBtn", classicRoot, look, "edit_mode_exit");
    // The classic design wants a Button, which is added to the object that already has the
    // interactive item; the common design below takes the item itself.
    classic->m_ExitModeBtn = exitItem->sceneObject()->AddComponent<engine::Button>();

    Ref<engine::RectTransform> commonRoot = NewRect("IconEditorModeToggle_common", holder, {0, 0}, {80, 80});
    Ref<IconEditorModeToggle_common> common = commonRoot->sceneObject()->AddComponent<IconEditorModeToggle_common>();
    // Enter and exit faces lie on the same spot, so only one of them is meant to be seen at a
    // time.
    common->m_EnterModeBtn = ToggleFace<MXTweenButton>("EnterModeBtn", commonRoot, look, "edit_mode_enter");
    common->m_ExitModeBtn = ToggleFace<ARInteractiveItem>("ExitModeBtn", commonRoot, look, "edit_mode_exit");
}

// Builds one complete bar. Most pieces are placed by fixed offsets from the root's centre, so
// moving or widening one does not push its neighbours aside.
Ref<SceneObject> Build(const char* name, const Look& look) {
    Ref<SceneObject> root = SceneObject::Create(name);
    Ref<engine::RectTransform> space = root->AddComponent<engine::RectTransform>();
    space->SetSizeDelta({1400, 90});
    root->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    root->AddComponent<engine::GraphicRaycaster>();
    // The laser reaches the bar's buttons.
    root->AddComponent<CanvasRaycastTarget>();
    // Layout is in canvas units: 1400 by 90 at this scale is 1.4 by 0.09 in world space.
    root->transform()->SetLocalScale(Vector3::one * 0.001f);
    Ref<engine::Image> background = ImageAt("Background", space, {0, 0}, {1400, 90}, look.background);
    // The panel is decoration, so pointing between the buttons does not hit it.
    background->SetRaycastTarget(false);
    Picture::Show(background, "status_bar_panel");

    Ref<HomeStatusBarV2> bar = root->AddComponent<HomeStatusBarV2>();
    const Ref<HomeStatusBarV2> target = bar;
    // Turns a HomeStatusBarV2 method without arguments or result into a click handler. The
    // reference is tested at the time of the click, so the handler does nothing once it is empty.
    const auto call = [target](void (HomeStatusBarV2::*operation)()) {
        return [target, operation] {
            if (target) (target.Get()->*operation)();
        };
    };
    bar->m_TimeText = TextAt("Time", space, {-620, 12}, {140, 40}, 32, look.text);
    bar->m_DateText = TextAt("Date", space, {-620, -24}, {140, 30}, 18, look.text);
    bar->m_DayOfWeekText = TextAt("DayOfWeek", space, {-480, -24}, {140, 30}, 18, look.text);
    bar->m_WifiSignalLevelImg = ImageAt("Wifi", space, {-480, 14}, {36, 24}, look.icon);
    // The sprites follow the numbers in the picture names, and the highest one is shown until the
    // bar sets another; the cell and battery images are set up the same way.
    bar->m_WifiSignalSprites = Picture::Sprites(bar->m_WifiSignalLevelImg, {"wifi_0", "wifi_1", "wifi_2", "wifi_3"});
    Picture::Show(bar->m_WifiSignalLevelImg, "wifi_3");
    bar->m_CellLevelImg = ImageAt("Cell", space, {-430, 14}, {36, 24}, look.icon);
    bar->m_CellLevelSprites =
        Picture::Sprites(bar->m_CellLevelImg, {"cell_0", "cell_1", "cell_2", "cell_3", "cell_4"});
    Picture::Show(bar->m_CellLevelImg, "cell_4");
    bar->m_CellArrow = ImageAt("CellArrow", bar->m_CellLevelImg->transform(), {24, 0}, {10, 20}, look.icon);
    Picture::Show(bar->m_CellArrow, "data_arrow");
    bar->m_BatteryLevelImg = ImageAt("Battery", space, {-370, 14}, {44, 22}, look.icon);
    bar->m_BatteryLevelSprites =
        Picture::Sprites(bar->m_BatteryLevelImg, {"battery_0", "battery_1", "battery_2", "battery_3"});
    // front() needs a non-empty result, so Picture::Sprites must return an entry for the one name
    // asked for.
    bar->m_BatteryChargingSprite = Picture::Sprites(bar->m_BatteryLevelImg, {"battery_charging"}).front();
    Picture::Show(bar->m_BatteryLevelImg, "battery_3");
    bar->m_BatteryLevelText = TextAt("BatteryText", space, {-310, 14}, {70, 30}, 20, look.text);

    // The buttons run from right to left in steps of 70, which leaves 6 units between faces 64
    // wide. A new button needs a free step.
    BarButton("Exit", space, {640, 0}, look, "shut_down", false, call(&HomeStatusBarV2::OnClickCloseButton));
    BarButton("Help", space, {570, 0}, look, "help", false, call(&HomeStatusBarV2::OnClickHelpButton));
    BarButton("Plus", space, {500, 0}, look, "plus", false, call(&HomeStatusBarV2::OnClickPlusButton));
    BarButton("Mirror", space, {430, 0}, look, "mirror", false, call(&HomeStatusBarV2::OnClickSwitchToMirrorButton));
    bar->m_SnapshotBtn =
        BarButton("Snapshot", space, {360, 0}, look, "capture", true, call(&HomeStatusBarV2::OnClickSnapShotButton));
    bar->m_RecordScreenBtn =
        BarButton("Record", space, {290, 0}, look, "recording", true, call(&HomeStatusBarV2::OnClickRecordScreenBtn));
    // Stop takes the same place as Record, and being hidden below, it leaves Record visible at
    // first.
    bar->m_StopRecordScreenBtn =
        BarButton("StopRecord", space, {290, 0}, look, "stop_recording", false,
                  call(&HomeStatusBarV2::OnClickStopRecordScreenBtn));
    // Relies on BarButton naming its icon "Icon"; the result of Find is used unchecked, so
    // renaming that child has to be matched here.
    bar->m_StopImage = bar->m_StopRecordScreenBtn->transform()->Find("Icon")->sceneObject()->GetComponent<engine::Image>();
    // Stop is created without the lock, so its mask is added here, under the icon and at the
    // icon's 36 by 36 instead of the face's size.
    ImageAt(HomeStatusBarV2::m_GrayMaskName, bar->m_StopImage->transform(), {0, 0}, {36, 36}, Color(0.3f, 0.3f, 0.3f, 0.6f))
        ->sceneObject()
        ->SetActive(false);
    bar->m_StopRecordScreenBtn->sceneObject()->SetActive(false);
    bar->m_CollectBtnGo =
        BarButton("Collect", space, {220, 0}, look, "collect", false, call(&HomeStatusBarV2::OnClickCollectButton))
            ->sceneObject();
    // Collect and the calibration button start hidden, and their steps at 220 and 150 stay empty
    // until they are shown.
    bar->m_CollectBtnGo->SetActive(false);
    bar->m_ImuCalibrationBtn = BarButton("ImuCalibration", space, {150, 0}, look, "imu", false,
                                         call(&HomeStatusBarV2::OnClickImuCalibrateButton));
    bar->m_ImuCalibrationBtn->sceneObject()->SetActive(false);

    Ref<VolumeView> volume = AdjustControl<VolumeView>("Volume", space, {-140, 0}, look, "volume");
    // AdjustControl puts the interactive item on the icon's own object, which is why the image can
    // be fetched from there.
    volume->m_IconImage = volume->m_IconInteractive->sceneObject()->GetComponent<engine::Image>();
    volume->m_IconVolume = Picture::Sprites(volume->m_IconImage, {"volume"}).front();
    volume->m_IconNoVolume = Picture::Sprites(volume->m_IconImage, {"volume_off"}).front();
    volume->sceneObject()->AddComponent<VolumeMediator>()->m_View = volume;
    // Below the volume, between the follow-mode row and the search bar: beside it, it would lie over
    // the collect and calibration buttons.
    Ref<BrightnessView> brightness =
        AdjustControl<BrightnessView>("Brightness", space, {-190, -90}, look, "brightness");
    // The mediator shares the view's object, so both are enabled, disabled and destroyed together.
    brightness->sceneObject()->AddComponent<BrightnessMediator>()->m_View = brightness;
    // The tips stand above the bar: its upper edge is at y 45 and the tip bars reach down to 80.
    Ref<SceneObject> tips = NewRect("Tips", space, {0, 90}, {300, 40})->sceneObject();
    // Each mediator sits on the shared parent and not on its tip bar, so hiding the bar leaves the
    // mediator active and able to show it again. Both bars occupy the same place.
    tips->AddComponent<VolumeChangeMediator>()->m_VolumeBar = TipBar("VolumeTip", tips->transform(), {0, 0}, look);
    tips->AddComponent<BrightnessChangeMediator>()->m_BrightnessBar =
        TipBar("BrightnessTip", tips->transform(), {0, 0}, look);

    // The sum is -440, so the row covers x -560 to -320. Brightness follows from -320 to -60 and
    // the search bar from -60 to 460: the three meet edge to edge, and widening one makes it
    // overlap its neighbour.
    FollowModeRow(space, {-140 + 560 - 860, -90}, look);
    SearchBar(space, {200, -90}, look);
    EditModeToggles(space, look);
    return root;
}

}  // namespace

// Registers factories without building anything; each run of a factory creates a new tree. It has
// to run before a template is requested by one of these names.
void StatusBarTemplates::Register() {
    engine::Templates::Register(COMMON, [] {
        return Build(COMMON, Look{Color(0.1f, 0.1f, 0.12f, 0.75f), Color(0.95f, 0.95f, 0.97f, 1), Color(1, 1, 1, 1)});
    });
    engine::Templates::Register(V3, [] {
        return Build(V3, Look{Color(0.05f, 0.12f, 0.2f, 0.7f), Color(0.6f, 0.85f, 1.0f, 1), Color(0.9f, 0.95f, 1, 1)});
    });
    engine::Templates::Register(SUGGEST_ITEM, [] {
        // The row is created without a parent, and its width of 520 matches the suggestion list.
        Ref<engine::RectTransform> item = NewRect("SuggestQueryItem", nullptr, {0, 0}, {520, 40});
        item->sceneObject()->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0.5f));
        // The child is named by SuggestQueryListView's own constant, so that the list and this
        // template agree on where the row's text is.
        TextAt(SuggestQueryListView::ITEM_TEXT_NAME, item, {0, 0}, {500, 36}, 22, Color(1, 1, 1, 1));
        return item->sceneObject();
    });
}

}  // namespace dirudu
