/*
 * Checks how ControllerState turns button masks into down, pressing, up and click events, and
 * touch positions into deltas. Frame moves the host's clock, writes the three masks and calls
 * CheckButtonEvents, which calls the matching listeners; these append to Heard, so one list shows
 * which events came and in what order. The state remembers the press and the previous touch
 * between calls, so the result of a frame depends on those before it.
 */
#include "sdk/input/state/ControllerState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/Host.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {
namespace {

// A state whose listeners write what they hear, and a host whose frames move the unscaled clock.
class ControllerStateTest : public ::testing::Test {
protected:
    void TearDown() override { ZVInput::Reset(); }

    ControllerState::ButtonAction Recorder(const std::string& what) {
        return ControllerState::ButtonAction([this, what] { Heard.push_back(what); });
    }
    void Listen(ControllerButton button, const std::string& name) {
        State.AddButtonListener(ButtonEventType::Down, button, Recorder(name + " down"));
        State.AddButtonListener(ButtonEventType::Pressing, button, Recorder(name + " pressing"));
        State.AddButtonListener(ButtonEventType::Up, button, Recorder(name + " up"));
        State.AddButtonListener(ButtonEventType::Click, button, Recorder(name + " click"));
    }
    // One frame of `seconds` with the masks as a provider would leave them.
    void Frame(float seconds, ControllerButton held, ControllerButton down, ControllerButton up) {
        // The clock moves before the check, so a press is timed after this step and the seconds of
        // the frames that follow count as time held.
        Host.Step(seconds);
        State.buttonsState = held;
        State.buttonsDown = down;
        State.buttonsUp = up;
        State.CheckButtonEvents();
    }

    engine::Host Host;
    ControllerState State;
    // Inside the tests this member hides the type alias of the same name, which is why they write
    // ::dirudu::Heard for the type.
    std::vector<std::string> Heard;
};

using Heard = std::vector<std::string>;
constexpr ControllerButton kTrigger = ControllerButton::TRIGGER;
constexpr ControllerButton kApp = ControllerButton::APP;

TEST_F(ControllerStateTest, AReleaseIsAClickOnlyWithinTheClickInterval) {
    struct Case {
        float heldSeconds;
        bool clicks;
    };
    for (const Case& c : {Case{0.25f, true}, Case{0.35f, false}}) {
        Heard.clear();
        // Clear drops the listeners of the round before, which would otherwise be heard twice.
        State.Clear();
        State.AddButtonListener(ButtonEventType::Up, kTrigger, Recorder("up"));
        State.AddButtonListener(ButtonEventType::Click, kTrigger, Recorder("click"));
        Frame(0.1f, kTrigger, kTrigger, NoButton);
        // The click interval ends between the two cases: a release after 0.25 s is still a click,
        // one after 0.35 s is just an up.
        Frame(c.heldSeconds, NoButton, NoButton, kTrigger);
        EXPECT_EQ(Heard, c.clicks ? (::dirudu::Heard{"up", "click"}) : (::dirudu::Heard{"up"})) << c.heldSeconds;
    }
}

TEST_F(ControllerStateTest, AHeldButtonIsPressingInEveryFrameFromItsDownOnAndButtonsGoInAscendingOrder) {
    Listen(kTrigger, "trigger");
    Listen(kApp, "app");
    // Events go button by button, not kind by kind: down and pressing for TRIGGER, then for APP.
    // In the last frame TRIGGER has been held for 3 * 0.05 = 0.15 s, so its up is still followed
    // by a click.
    Frame(0.05f, kTrigger | kApp, kApp | kTrigger, NoButton);
    Frame(0.05f, kTrigger, NoButton, kApp);
    // An up that comes with the bit still held is not an up.
    Frame(0.05f, kTrigger, NoButton, kTrigger);
    Frame(0.05f, NoButton, NoButton, kTrigger);
    EXPECT_EQ(Heard, (::dirudu::Heard{"trigger down", "trigger pressing", "app down", "app pressing",
                                      "trigger pressing", "app up", "app click", "trigger pressing", "trigger up",
                                      "trigger click"}));
}

TEST_F(ControllerStateTest, ListenersMatchOneExactButton) {
    // Buttons are looked up one at a time, so a listener on two combined bits is not called even
    // with both down.
    State.AddButtonListener(ButtonEventType::Down, kTrigger | kApp, Recorder("both"));
    State.AddButtonListener(ButtonEventType::Down, ControllerButton::TOUCHPAD_BUTTON, Recorder("pad"));
    Frame(0.05f, kTrigger | kApp | ControllerButton::TOUCHPAD_BUTTON, kTrigger | kApp | ControllerButton::TOUCHPAD_BUTTON,
          NoButton);
    EXPECT_EQ(Heard, (::dirudu::Heard{"pad"}));
}

TEST_F(ControllerStateTest, RemovingTakesTheLatestOccurrenceAndAListenerMayRemoveItselfWhileCalled) {
    ControllerState::ButtonAction once;
    // The variable is declared before it is assigned because the lambda refers to it in order to
    // remove itself.
    once = ControllerState::ButtonAction([&] {
        Heard.push_back("once");
        State.RemoveButtonListener(ButtonEventType::Down, kTrigger, once);
    });
    const ControllerState::ButtonAction twice = Recorder("twice");
    State.AddButtonListener(ButtonEventType::Down, kTrigger, once);
    State.AddButtonListener(ButtonEventType::Down, kTrigger, twice);
    State.AddButtonListener(ButtonEventType::Down, kTrigger, twice);
    State.AddButtonListener(ButtonEventType::Down, kTrigger, Recorder("last"));
    // Leaves once, twice and last. The first press calls all three, although once removes itself
    // on the way; the second press calls twice and last.
    State.RemoveButtonListener(ButtonEventType::Down, kTrigger, twice);
    State.RemoveButtonListener(ButtonEventType::Up, kTrigger, twice);  // none there
    Frame(0.05f, kTrigger, kTrigger, NoButton);
    Frame(0.05f, NoButton, NoButton, kTrigger);
    Frame(0.05f, kTrigger, kTrigger, NoButton);
    EXPECT_EQ(Heard, (::dirudu::Heard{"once", "twice", "last", "twice", "last"}));
}

TEST_F(ControllerStateTest, AReleaseWithoutASeenPressIsNoClick) {
    Listen(kTrigger, "trigger");
    Frame(0.05f, NoButton, NoButton, kTrigger);
    EXPECT_EQ(Heard, (::dirudu::Heard{"trigger up"}));
}

TEST_F(ControllerStateTest, TheTouchDeltaIsZeroAsATouchBeginsAndEnds) {
    struct Step {
        engine::Vector2 touch;
        engine::Vector2 delta;
    };
    // A touch at (0, 0) means no finger. From (0.5, 0.2) to (0.6, 0.1) the delta is (0.1, -0.1),
    // while the jump from (0, 0) to (-0.3, 0) is a new touch and not a movement.
    const std::vector<Step> steps = {
        {{0.5f, 0.2f}, {0, 0}}, {{0.6f, 0.1f}, {0.1f, -0.1f}}, {{0, 0}, {0, 0}}, {{-0.3f, 0}, {0, 0}},
        {{-0.3f, 0.4f}, {0, 0.4f}},
    };
    for (const Step& step : steps) {
        State.touchPos = step.touch;
        State.CheckButtonEvents();
        EXPECT_NEAR(State.deltaTouch.x, step.delta.x, 1e-6f) << step.touch.x << "," << step.touch.y;
        EXPECT_NEAR(State.deltaTouch.y, step.delta.y, 1e-6f) << step.touch.x << "," << step.touch.y;
    }
}

TEST_F(ControllerStateTest, ResetKeepsTheListenersAndFeaturesReadAsMasks) {
    Listen(kTrigger, "trigger");
    State.availableFeature = ControllerAvailableFeature::CONTROLLER_AVAILABLE_FEATURE_ROTATION;
    EXPECT_FALSE(State.Is6dof());
    // Rotation alone is not 6dof; with the position bit added it is.
    State.availableFeature = State.availableFeature | ControllerAvailableFeature::CONTROLLER_AVAILABLE_FEATURE_POSITION;
    EXPECT_TRUE(State.Is6dof());
    State.controllerType = ControllerType::CONTROLLER_TYPE_PHONE;
    State.batteryLevel = 40;
    // Unlike Clear, this empties the values read from the controller and leaves the listeners in
    // place.
    State.Reset();
    EXPECT_EQ(State.controllerType, ControllerType::CONTROLLER_TYPE_UNKNOWN);
    EXPECT_EQ(State.batteryLevel, 0);
    EXPECT_FALSE(State.Is6dof());
    Frame(0.05f, kTrigger, kTrigger, NoButton);
    EXPECT_EQ(Heard, (::dirudu::Heard{"trigger down", "trigger pressing"}));
}

}  // namespace
}  // namespace dirudu
