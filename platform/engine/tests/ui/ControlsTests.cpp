/*
 * Drives the controls the way a user would, through synthetic pointer frames on an overlay canvas,
 * and compares their state, events and visuals with what the input should yield. A call to
 * ui.Frame gives a pointer position and optional pressed and released flags and runs the UI once,
 * so a click takes two calls and a drag is a press followed by flagless moves. Setters are called
 * directly between frames to compare values set by code with values set by pointer. Positions are
 * in pixels and have to lie inside the rectangles given to AddImage as x, y, width and height.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/templates/Templates.h"
#include "engine/tests/ui/UIEventTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"

namespace engine {
namespace {

using uitest::MakeRect;
using uitest::OverlayUI;

struct ControlsTest : ::testing::Test {
    // Stands before ui because members are destroyed in reverse order: a listener that fires while
    // the UI is torn down still finds a live vector.
    std::vector<std::string> log;
    OverlayUI ui;
};

TEST_F(ControlsTest, ButtonsClickOnlyWhileInteractable)
{
    // Covers x 100 to 200 and y 100 to 150, so the pointer at (150, 120) used below is inside.
    auto image = ui.AddImage("Button", nullptr, {100, 100, 100, 50});
    auto button = image->sceneObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    ui.Frame({150, 120});
    // Press and release are two separate frames at the same spot, since one frame carries one step
    // of the click.
    auto click = [&] {
        ui.Frame({150, 120}, true);
        ui.Frame({150, 120}, false, true);
    };
    click();
    EXPECT_EQ(clicks, 1);
    // Hovered and released: the colour tint shows the highlight.
    ui.Frame({150, 120});
    // The pointer still rests on the button, yet the reported state is Selected, because the click
    // left the button selected and that outranks the hover.
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Selected);

    auto group = image->sceneObject()->AddComponent<CanvasGroup>();
    // A group on the button's own object already counts, and the state turns to Disabled at once,
    // with no frame run in between.
    group->SetInteractable(false);
    EXPECT_FALSE(button->IsInteractable());
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    click();
    EXPECT_EQ(clicks, 1);
    // The group is opened before the button's own flag is cleared, so the next click tests that
    // flag alone: either of the two is enough to block clicks.
    group->SetInteractable(true);
    button->SetInteractable(false);
    click();
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(true);
    click();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, ColourTintFadesTheTargetGraphicsRenderer)
{
    auto image = ui.AddImage("Button", nullptr, {100, 100, 100, 50});
    auto button = image->sceneObject()->AddComponent<Button>();
    ColorBlock colors;
    colors.highlightedColor = Color(1, 0, 0, 1);
    colors.fadeDuration = 0.1f;
    button->SetColors(colors);
    ui.Frame({150, 120});
    // The fade started in this frame's update; it completes within its duration.
    for (int i = 0; i < 10; ++i)
        ui.Frame({150, 120});
    EXPECT_EQ(image->canvasRenderer()->GetColor(), Color(1, 0, 0, 1));
    // The pointer leaves and only one frame runs. The fade back may still be under way then, so
    // the check asks for a colour other than red and not for the final one.
    ui.Frame({1000, 1000});
    EXPECT_NE(image->canvasRenderer()->GetColor(), Color(1, 0, 0, 1));
}

TEST_F(ControlsTest, ToggleGroupsKeepOneOn)
{
    auto groupObject = SceneObject::Create("Group");
    auto group = groupObject->AddComponent<ToggleGroup>();
    std::vector<Ref<Toggle>> toggles;
    for (int i = 0; i < 3; ++i) {
        // The toggles start at x 100, 200 and 300 and are 50 wide, so a pointer at (120, 120)
        // meets the first one alone.
        auto t = ui.AddImage("Toggle" + std::to_string(i), nullptr, {100.0f + 100.0f * static_cast<float>(i), 100, 50, 50})
                     ->sceneObject()
                     ->AddComponent<Toggle>();
        t->SetGroup(group);
        const std::string name = "T" + std::to_string(i);
        // The name is captured by value because the string dies at the end of each pass, while the
        // listener lives on with the toggle.
        t->onValueChanged().AddListener([this, name](bool on) { log.push_back(name + (on ? ".on" : ".off")); });
        toggles.push_back(t);
    }
    ui.Frame({1000, 1000});
    // The group switches its first member on when none is.
    EXPECT_TRUE(toggles[0]->isOn());
    log.clear();
    toggles[2]->SetIsOn(true);
    // The member that gives way reports before the new one does, so a listener never hears of two
    // toggles on at once.
    EXPECT_EQ(log, (std::vector<std::string>{"T0.off", "T2.on"}));
    // The last one on cannot be switched off unless the group allows it.
    log.clear();
    toggles[2]->SetIsOn(false);
    EXPECT_TRUE(toggles[2]->isOn());
    group->SetAllowSwitchOff(true);
    toggles[2]->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    // A click flips it; without notify no event.
    ui.Frame({120, 120}, true);
    // All toggles are off at this point, so the click turns the first one on.
    ui.Frame({120, 120}, false, true);
    EXPECT_TRUE(toggles[0]->isOn());
    log.clear();
    // The silence covers the whole group: the first toggle is switched off in response, and its
    // event is held back too.
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(toggles[0]->isOn());
}

TEST_F(ControlsTest, SliderValueVisualsAndPointer)
{
    auto track = ui.AddImage("Slider", nullptr, {100, 100, 200, 20});
    auto slider = track->sceneObject()->AddComponent<Slider>();
    auto fillArea = MakeRect("Fill Area", track->transform());
    // Anchors on the parent's corners with a zero size delta make the fill area exactly as large
    // as the track, so fractions of the value range are fractions of the full 200 pixels.
    fillArea->SetAnchorMin({0, 0});
    fillArea->SetAnchorMax({1, 1});
    fillArea->SetSizeDelta({0, 0});
    auto fill = MakeRect("Fill", fillArea);
    slider->SetFillRect(fill);
    std::vector<float> values;
    slider->onValueChanged().AddListener([&](float v) { values.push_back(v); });
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->SetValue(2.5f);
    // The value shows as the fill's right anchor: (2.5 - 0) / (10 - 0) = 0.25.
    EXPECT_NEAR(fill->anchorMax().x, 0.25f, 1e-5);
    slider->SetValueWithoutNotify(5.0f);
    // One entry proves two things: the silent set to 5 raised no event, and neither did setting
    // the bounds before it.
    EXPECT_EQ(values, (std::vector<float>{2.5f}));
    EXPECT_NEAR(fill->anchorMax().x, 0.5f, 1e-5);
    // Out of range values are clamped, here from 42 to the maximum of 10.
    slider->SetValue(42.0f);
    EXPECT_EQ(slider->value(), 10.0f);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->value(), 3.0f);

    // Pressing the track at 80 % of its width sets the value there, dragging follows.
    slider->SetWholeNumbers(false);
    ui.Frame({260, 110});
    ui.Frame({260, 110}, true);
    EXPECT_NEAR(slider->value(), 8.0f, 1e-3);
    // Neither pressed nor released is flagged, so the button counts as still held: (140 - 100) /
    // 200 = 0.2 of the range, which is 2.
    ui.Frame({140, 110});
    EXPECT_NEAR(slider->value(), 2.0f, 1e-3);
    ui.Frame({140, 110}, false, true);
}

TEST_F(ControlsTest, DropdownShowsOptionsAndTakesTheChosenOne)
{
    // The dropdown knows its item by this name only and has one built per option. The toggle makes
    // an item selectable and the text takes the option's caption.
    Templates::Register("Tests/DropdownItem", [] {
        auto item = MakeRect("Item", nullptr, {160, 20});
        item->sceneObject()->AddComponent<Image>();
        item->sceneObject()->AddComponent<Toggle>();
        auto label = MakeRect("Item Label", item, {160, 20});
        label->sceneObject()->AddComponent<Text>();
        return item->sceneObject();
    });
    auto box = ui.AddImage("Dropdown", nullptr, {100, 500, 160, 30});
    auto dropdown = box->sceneObject()->AddComponent<Dropdown>();
    auto caption = MakeRect("Label", box->transform(), {160, 30})->sceneObject()->AddComponent<Text>();
    dropdown->SetCaptionText(caption);
    auto list = MakeRect("Template", box->transform(), {160, 60});
    // Anchored to the box's bottom edge with the pivot at its own top, the list hangs down from y
    // = 500. The zero width delta gives it the box's width, and 60 is room for three items of 20.
    list->SetAnchorMin({0, 0});
    list->SetAnchorMax({1, 0});
    list->SetPivot({0.5f, 1});
    list->SetAnchoredPosition({0, 0});
    list->SetSizeDelta({0, 60});
    list->sceneObject()->AddComponent<Image>();
    dropdown->SetTemplate(list);
    dropdown->SetItemTemplate("Tests/DropdownItem");
    dropdown->AddOptions(std::vector<std::string>{"Red", "Green", "Blue"});
    std::vector<int> chosen;
    dropdown->onValueChanged().AddListener([&](int v) { chosen.push_back(v); });
    // The first option appears in the caption as soon as options exist, without an event: chosen
    // later holds the clicked index alone.
    EXPECT_EQ(caption->text(), "Red");

    ui.Frame({150, 515});
    ui.Frame({150, 515}, true);
    ui.Frame({150, 515}, false, true);
    ASSERT_TRUE(dropdown->IsExpanded());
    ASSERT_EQ(dropdown->items().size(), 3u);
    // The item of the current value, index 0, opens already checked.
    EXPECT_TRUE(dropdown->items()[0]->isOn());
    // The third item hangs 40 to 60 below the dropdown's bottom edge.
    ui.Frame({150, 450});
    // With the list's top at 500 the items span 480 to 500, 460 to 480 and 440 to 460, so y = 450
    // is the middle of index 2.
    ui.Frame({150, 450}, true);
    ui.Frame({150, 450}, false, true);
    EXPECT_EQ(chosen, (std::vector<int>{2}));
    EXPECT_EQ(caption->text(), "Blue");
    EXPECT_FALSE(dropdown->IsExpanded());

    // A click beside the open list closes it without a choice.
    dropdown->Show();
    ui.Frame({900, 900});
    ui.Frame({900, 900}, true);
    ui.Frame({900, 900}, false, true);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(chosen.size(), 1u);
    // The caption follows a silent change as well, while the count of events stays at one.
    dropdown->SetValueWithoutNotify(0);
    EXPECT_EQ(caption->text(), "Red");
    EXPECT_EQ(chosen.size(), 1u);
}

} // namespace
} // namespace engine
