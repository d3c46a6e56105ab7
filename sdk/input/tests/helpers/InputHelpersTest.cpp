/*
 * Tests small helpers built on the input: the double-click listener, the swipe detector,
 * controller pulses and the phone's vibrator. The click and swipe tests set the emulated
 * controller's static state and then step the host to a chosen moment, since the results depend on
 * the time between frames. The pulse test swaps in a scripted provider that records what it is
 * asked to play, and the vibrator test reads the calls logged by a simulated phone.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "phone/app/DeviceState.h"
#include "sdk/input/helpers/PhoneVibrateTool.h"
#include "sdk/input/helpers/ZVDoubleClickListener.h"
#include "sdk/input/helpers/ZVSwipe.h"
#include "sdk/input/interaction/ControllerVibration.h"
#include "sdk/input/providers/EditorControllerProvider.h"
#include "sdk/input/tests/support/InputFixture.h"
#include "sdk/input/tests/support/RunningPhone.h"
#include "sdk/input/tests/support/ScriptedControllerProvider.h"

namespace dirudu {
namespace {

using engine::LogType;

// The input on the emulated controller, moved to chosen moments of the unscaled clock.
class InputHelpersTest : public testing::InputFixture {
protected:
    // The emulated provider gets a frame to take over before the clock is read, so moments passed
    // to FrameAt count from a point where it is already active.
    void SetUp() override {
        InputFixture::SetUp();
        MakeInput();
        Frames(1);
        ZVInput::SwitchControllerProvider(ControllerProviderType::Of<EditorControllerProvider>());
        Frames(1);
        m_Start = engine::Time::unscaledTime();
    }
    // One frame ending `seconds` after the start.
    void FrameAt(float seconds) { Host->Step(m_Start + seconds - engine::Time::unscaledTime()); }
    // A press 0.05 s before each moment and its release at it.
    void ClickAt(const std::vector<float>& moments) {
        // Moments must rise by more than 0.05 s, because FrameAt steps by the difference from the
        // current time and a smaller gap would ask for a step backwards. The closest pair used
        // here is 0.1 and 0.18, which leaves 0.03 s between a release and the next press.
        for (float moment : moments) {
            EditorControllerProvider::SetControllerButtonState(ControllerButton::TRIGGER, 1);
            FrameAt(moment - 0.05f);
            EditorControllerProvider::SetControllerButtonState(ControllerButton::TRIGGER, 0);
            FrameAt(moment);
        }
    }

private:
    float m_Start = 0;
};

TEST_F(InputHelpersTest, TwoClicksWithinTheIntervalAreADoubleClick) {
    struct Case {
        float interval;
        std::vector<float> clicks;
        int doubleClicks;
    };
    // In the first row the gaps of 0.2 and 0.15 s fire, while the 0.5 s between the pairs does
    // not. The last two rows ask for 0.05 s but get the minimum of 0.1 s: a gap of 0.08 s fires
    // and one of 0.12 s does not.
    const std::vector<Case> cases = {
        {0.3f, {0.1f, 0.3f, 0.8f, 0.95f}, 2},  // the third click starts a new pair
        {0.3f, {0.1f, 0.6f, 0.8f, 0.95f}, 1},  // the late second click is used up
        {0.05f, {0.1f, 0.18f}, 1},             // the interval is at least 0.1 s
        {0.05f, {0.1f, 0.22f}, 0},
    };
    float offset = 0;
    for (const Case& c : cases) {
        int fired = 0;
        ZVDoubleClickListener listener(ControllerHandEnum::Right, ControllerButton::TRIGGER, c.interval, [&] { ++fired; });
        std::vector<float> moments;
        for (float click : c.clicks) moments.push_back(offset + click);
        ClickAt(moments);
        EXPECT_EQ(fired, c.doubleClicks) << c.interval << " " << c.clicks.size();
        // The next case's first click comes 1.1 s after this case's last one, longer than each
        // interval tested, so clicks never pair across cases.
        offset = moments.back() + 1.0f;
    }
    // A destroyed listener hears nothing more.
    int fired = 0;
    ZVDoubleClickListener listener(ControllerHandEnum::Right, ControllerButton::TRIGGER, 0.3f, [&] { ++fired; });
    listener.Destroy();
    ClickAt({offset + 0.1f, offset + 0.2f});
    EXPECT_EQ(fired, 0);
}

TEST_F(InputHelpersTest, ASwipeIsAQuickLongMoveAlongOneAxis) {
    struct Case {
        engine::Vector2 from, to;
        float releasedAfter;
        std::vector<std::string> heard;
    };
    // The distance is the part along the main axis, not the length of the move: (0.1, 0.8) is
    // about 0.806 long but gives "Up 0.80". The silent rows are, in order, too slow at 0.7 s,
    // diagonal, and too short at 0.15.
    const std::vector<Case> cases = {
        {{-0.25f, 0}, {0.25f, 0}, 0.3f, {"Right 0.50"}},
        {{-0.25f, 0}, {0.25f, 0}, 0.7f, {}},
        {{0.4f, 0.1f}, {0.1f, 0.15f}, 0.3f, {"Left 0.30"}},
        {{0, -0.5f}, {0.1f, 0.3f}, 0.3f, {"Up 0.80"}},
        {{0, 0.3f}, {0, 0}, 0.3f, {"Down 0.30"}},
        {{0, 0}, {0.3f, 0.3f}, 0.3f, {}},
        {{0, 0}, {0.15f, 0}, 0.3f, {}},
    };
    // Indexed by the numeric value of SwipeDirection, so the names must stay in the order of that
    // enum.
    static const char* const kNames[] = {"Right", "Left", "Up", "Down"};
    engine::Ref<ZVSwipe> swipe = engine::SceneObject::Create("Swipe")->AddComponent<ZVSwipe>();
    std::vector<std::string> heard;
    swipe->OnSwipe = [&](ZVSwipe::SwipeDirection direction, float distance) {
        char text[32];
        // Two decimals hide float rounding, so the swipes can be compared as exact strings.
        std::snprintf(text, sizeof text, "%s %.2f", kNames[static_cast<int>(direction)], distance);
        heard.emplace_back(text);
    };
    float offset = 0.1f;
    for (const Case& c : cases) {
        heard.clear();
        EditorControllerProvider::SetControllerIsTouching(true);
        EditorControllerProvider::SetControllerTouchPoint(c.from.x, c.from.y);
        EditorControllerProvider::SetControllerButtonState(ControllerButton::TRIGGER, 1);
        FrameAt(offset);
        EditorControllerProvider::SetControllerTouchPoint(c.to.x, c.to.y);
        // The end point needs a frame of its own while the touch lasts, because the release below
        // resets the touch point to zero.
        FrameAt(offset + c.releasedAfter / 2);
        EditorControllerProvider::SetControllerIsTouching(false);
        // The swipe must be measured to the last touched point, not to this reset: the first row
        // would otherwise give 0.25 in place of 0.50.
        EditorControllerProvider::SetControllerTouchPoint(0, 0);
        EditorControllerProvider::SetControllerButtonState(ControllerButton::TRIGGER, 0);
        FrameAt(offset + c.releasedAfter);
        EXPECT_EQ(heard, c.heard) << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
        offset += c.releasedAfter + 1.0f;
    }
}

TEST_F(InputHelpersTest, APulseIsShortMediumOrLongAt200HertzOnTheDomainHand) {
    ZVInput::SwitchControllerProvider(ControllerProviderType::Of<testing::ScriptedControllerProvider>());
    auto* scripted = dynamic_cast<testing::ScriptedControllerProvider*>(ZVInput::ControllerProvider().get());
    ASSERT_NE(scripted, nullptr);
    // With two controllers the left domain hand is index 1, the index expected of each pulse
    // below.
    scripted->Count = 2;
    ZVInput::SetDomainHandMode(ControllerHandEnum::Left);
    using Intensity = ControllerVibration::VibrationIntensityEnum;
    struct Case {
        Intensity intensity;
        float seconds;
    };
    // The strength changes only the length of the pulse; frequency and amplitude stay the same.
    // The value 7, which none of the three names stands for here, falls back to the short pulse.
    for (const Case& c : {Case{Intensity::Low, 0.01f}, Case{Intensity::Medium, 0.3f}, Case{Intensity::High, 0.6f},
                          Case{static_cast<Intensity>(7), 0.01f}}) {
        scripted->Pulses.clear();
        ControllerVibration::TriggerOneShoot(c.intensity);
        ASSERT_EQ(scripted->Pulses.size(), 1u);
        EXPECT_EQ(scripted->Pulses[0].index, 1);
        EXPECT_FLOAT_EQ(scripted->Pulses[0].seconds, c.seconds);
        EXPECT_FLOAT_EQ(scripted->Pulses[0].frequency, 200);
        EXPECT_FLOAT_EQ(scripted->Pulses[0].amplitude, 0.8f);
    }
    scripted->Pulses.clear();
    // Either switch alone has to silence the pulse, so each is turned off while the other is on.
    // Both are turned on again before the check, as they are global and would otherwise stay off.
    ControllerVibration::enableVibration = false;
    ControllerVibration::TriggerOneShoot(0.5f);
    ControllerVibration::enableVibration = true;
    ZVInput::SetHapticVibrationEnabled(false);
    ControllerVibration::TriggerOneShoot(0.5f);
    ZVInput::SetHapticVibrationEnabled(true);
    EXPECT_TRUE(scripted->Pulses.empty());
}

TEST_F(InputHelpersTest, ThePhonesVibratorVibratesInWholeMilliseconds) {
    {
        testing::RunningPhone phone;
        // 0.0009 s is 0.9 ms, which is cut down to 0 and not rounded up to 1; the call still
        // reaches the phone.
        PhoneVibrateTool::TriggerVibrate(0.0009f);
        PhoneVibrateTool::TriggerVibrate(0.25f);
        PhoneVibrateTool& tool = PhoneVibrateTool::Instance();
        EXPECT_TRUE(tool.HasVibrator());
        tool.DoVibrate();
        tool.DoVibrate({0, 100, 50}, 1);
        tool.CancelVibrate();
        EXPECT_EQ(phone->Device().Vibrations(), (std::vector<std::string>{"vibrate 0 ms", "vibrate 250 ms", "vibrate",
                                                                          "vibrate pattern 0 100 50 repeat 1", "cancel"}));
    }
    // Another phone gets a vibrator of its own; with none running nothing vibrates.
    {
        testing::RunningPhone phone;
        PhoneVibrateTool::TriggerVibrate(0.1f);
        EXPECT_EQ(phone->Device().Vibrations(), std::vector<std::string>{"vibrate 100 ms"});
    }
    // Both phones are gone by now. The call must return normally and leave one warning, matched by
    // its start because the reason after it is left open.
    PhoneVibrateTool::TriggerVibrate(0.1f);
    EXPECT_EQ(Logs->CountStartingWith(LogType::Warning, "[Warning][PhoneVibrateTool] The phone cannot vibrate: "), 1);
}

}  // namespace
}  // namespace dirudu
