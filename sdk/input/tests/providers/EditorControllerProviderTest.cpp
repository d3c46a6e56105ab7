/*
 * Drives the emulated controller through its static setters and reads the outcome from ZVInput.
 * The provider turns the set values into the state at index 0 when a frame runs, so a check
 * without a frame in between would see the old state. Button edges and the recentre timer depend
 * on the number and length of those frames.
 */
#include "sdk/input/providers/EditorControllerProvider.h"

#include <gtest/gtest.h>

#include "sdk/input/tests/support/InputFixture.h"

namespace dirudu {
namespace {

// The input running on the emulated controller.
class EditorControllerProviderTest : public testing::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        MakeInput();
        Frames(1);
        // The switch comes after the input has run a frame, so it replaces a provider already in
        // use.
        ZVInput::SwitchControllerProvider(ControllerProviderType::Of<EditorControllerProvider>());
    }
    static const ControllerState& State() { return ZVInput::States()[0]; }
};

TEST_F(EditorControllerProviderTest, ItIsOneRotationOnlyControllerOfItsOwnType) {
    EditorControllerProvider::SetControllerTouchPoint(0.4f, -0.2f);
    EditorControllerProvider::SetControllerIsTouching(true);
    Frames(1);
    EXPECT_EQ(ZVInput::GetAvailableControllersCount(), 1);
    EXPECT_EQ(State().controllerType, ControllerType::CONTROLLER_TYPE_EDITOR);
    EXPECT_EQ(State().availableFeature, ControllerAvailableFeature::CONTROLLER_AVAILABLE_FEATURE_ROTATION);
    EXPECT_EQ(State().connectionState, ControllerConnectionState::CONTROLLER_CONNECTION_STATE_CONNECTED);
    EXPECT_EQ(State().batteryLevel, 100);
    EXPECT_TRUE(ZVInput::IsTouching());
    EXPECT_FLOAT_EQ(ZVInput::GetTouch().x, 0.4f);
}

TEST_F(EditorControllerProviderTest, OneButtonIsPressedAtATime) {
    struct Step {
        ControllerButton button;
        int state;
        ControllerButton held, down, up;
    };
    // Pressing APP while TRIGGER is held swaps them in one frame: APP goes down and TRIGGER goes
    // up. The GRIP press changes nothing, so APP stays held without edges until its own release.
    const Step steps[] = {
        {ControllerButton::TRIGGER, 1, ControllerButton::TRIGGER, ControllerButton::TRIGGER, NoButton},
        {ControllerButton::APP, 1, ControllerButton::APP, ControllerButton::APP, ControllerButton::TRIGGER},
        {ControllerButton::GRIP, 1, ControllerButton::APP, NoButton, NoButton},
        {ControllerButton::APP, 0, NoButton, NoButton, ControllerButton::APP},
    };
    for (const Step& step : steps) {
        EditorControllerProvider::SetControllerButtonState(step.button, step.state);
        Frames(1);
        EXPECT_EQ(State().buttonsState, step.held) << ToString(step.button) << step.state;
        EXPECT_EQ(State().buttonsDown, step.down) << ToString(step.button) << step.state;
        EXPECT_EQ(State().buttonsUp, step.up) << ToString(step.button) << step.state;
    }
}

TEST_F(EditorControllerProviderTest, HomeHeldRecentresEveryTwoSecondsAndRotationsFollowTheRecentre) {
    int recentred = 0;
    const ZVEvent<>::Handler onRecentred([&] { ++recentred; });
    ZVInput::OnControllerRecentered += onRecentred;
    EditorControllerProvider::SetControllerRotation(engine::Quaternion::Euler(0, 40, 0));
    EditorControllerProvider::SetControllerButtonState(ControllerButton::HOME, 1);
    // 19 frames make 1.9 s, two more 2.1 s and another 20 make 4.1 s. Staying 0.1 s away from 2
    // and 4 keeps rounding in the summed time from deciding the result.
    Frames(19, 0.1f);
    EXPECT_EQ(recentred, 0);
    Frames(2, 0.1f);
    EXPECT_EQ(recentred, 1);
    Frames(20, 0.1f);
    EXPECT_EQ(recentred, 2);
    EditorControllerProvider::SetControllerButtonState(ControllerButton::HOME, 0);
    EditorControllerProvider::SetControllerRotation(engine::Quaternion::Euler(0, 50, 0));
    Frames(1);
    // The recentre took the yaw of 40 degrees as forward, so 50 reads as 50 - 40 = 10.
    EXPECT_TRUE(ZVInput::GetRotation() == engine::Quaternion::Euler(0, 10, 0));
    ZVInput::OnControllerRecentered -= onRecentred;
}

}  // namespace
}  // namespace dirudu
