/*
 * Runs ZVInput on its native provider against a simulated controller library and judges the
 * outcome by states, events, logs and counted native calls. The first frame after MakeInput starts
 * the module; later frames refresh the states and raise the events. Recentring and haptics enter
 * through ZVInput and end in native calls, except that a phone controller vibrates through the
 * phone itself. The event handlers refer to local counters, so they are removed from the static
 * events before those go out of scope.
 */
#include "sdk/input/providers/ZVControllerProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "phone/app/DeviceState.h"
#include "sdk/input/tests/support/InputFixture.h"
#include "sdk/input/tests/support/RunningPhone.h"

namespace dirudu {
namespace {

using engine::LogType;

class ZVControllerProviderTest : public testing::InputFixture {
protected:
    // The input with its native provider started (its first frame starts the module).
    engine::Ref<ZVInput> StartInput() {
        engine::Ref<ZVInput> input = MakeInput();
        Frames(1);
        EXPECT_NE(Provider(), nullptr);
        return input;
    }
    static ZVControllerProvider* Provider() {
        return dynamic_cast<ZVControllerProvider*>(ZVInput::ControllerProvider().get());
    }
    // The glasses' controller with the finger low on its pad (HOME) and the click held or not.
    static void HoldHome(bool held) {
        // The click is sent as TRIGGER, and the touch at y = -0.8 is what makes it HOME. Letting
        // go clears both.
        sim().SetControllerTouch(held, 0, -0.8f);
        sim().SetControllerButtons(held ? ZV_CONTROLLER_BUTTON_TRIGGER : 0);
    }
};

TEST_F(ZVControllerProviderTest, AFailedStartIsLoggedOnceAndNotTriedAgain) {
    sim().InjectFailure("ZVControllerCreate", ZV_FAILURE, zvsim::ApiMonitor::kAlways);
    int connected = 0;
    const ZVEvent<>::Handler onConnected([&] { ++connected; });
    ZVInput::OnControllerConnected += onConnected;
    StartInput();
    Frames(70);
    ZVInput::OnControllerConnected -= onConnected;
    // The create call would fail again if retried, so a count of one after 71 frames shows that
    // the start was given up.
    EXPECT_EQ(sim().CountCalls("ZVControllerCreate"), 1u);
    EXPECT_FALSE(Provider()->Inited());
    EXPECT_EQ(Logs->Count(LogType::Error, "[Error][ZVControllerProvider] Init Failed !!"), 1);
    EXPECT_EQ(Logs->Count(LogType::Log, "[Info][ZVInput] version:"), 1);
    // The default hand while it cannot start: as it begins, then once a second, not every frame.
    EXPECT_EQ(Logs->Count(LogType::Log, "[Info][ZVInput] Set default domain hand:Right"), 1);
    EXPECT_EQ(Logs->CountStartingWith(LogType::Log, "[Info][ZVInput] Set default domain hand:Right (repeated "), 1);
    EXPECT_EQ(ZVInput::GetAvailableControllersCount(), 0);
    EXPECT_EQ(connected, 0);
}

TEST_F(ZVControllerProviderTest, ItStartsTheModuleOnceAndRefreshesTheStatesOnceAFrame) {
    StartInput();
    EXPECT_TRUE(Provider()->Inited());
    EXPECT_EQ(Logs->Count(LogType::Log, "[Info][ZVControllerProvider] Init Succeed"), 1);
    EXPECT_EQ(Logs->Count(LogType::Log, "[Info][ZVInput] version:Kestrel Controller 1.2.0"), 1);
    sim().ClearCalls();
    Frames(1);
    // A second Update in the same frame must not read the controller again, so the count stays at
    // one until the next frame.
    Provider()->Update();
    EXPECT_EQ(sim().CountCalls("ZVControllerStateUpdate"), 1u);
    Frames(1);
    EXPECT_EQ(sim().CountCalls("ZVControllerStateUpdate"), 2u);
    EXPECT_EQ(sim().CountCalls("ZVControllerCreate"), 0u);
    const ControllerState& state = ZVInput::States()[0];
    EXPECT_EQ(state.controllerType, ControllerType::CONTROLLER_TYPE_ZELVOKESTREL);
    EXPECT_EQ(state.connectionState, ControllerConnectionState::CONTROLLER_CONNECTION_STATE_CONNECTED);
    EXPECT_EQ(state.batteryLevel, 80);
}

TEST_F(ZVControllerProviderTest, HoldingHomeLongerThanTheLongPressRecentresOnce) {
    for (const float seconds : {1.2f, 5.0f}) {
        SCOPED_TRACE(seconds);
        engine::Ref<ZVInput> input = StartInput();
        int recentred = 0;
        const ZVEvent<>::Handler onRecentred([&] { ++recentred; });
        ZVInput::OnControllerRecentered += onRecentred;
        sim().ClearCalls();
        HoldHome(true);
        // Adding 0.5 rounds to whole frames: 12 for 1.2 s and 50 for 5 s. The longer hold still
        // recentres once, as a new recentre needs a release first.
        Frames(static_cast<int>(seconds * 10 + 0.5f), 0.1f);
        HoldHome(false);
        Frames(2, 0.1f);
        EXPECT_EQ(recentred, 1);
        EXPECT_EQ(sim().CountCalls("ZVControllerRecenter"), 1u);
        // A new hold recentres again.
        HoldHome(true);
        Frames(12, 0.1f);
        EXPECT_EQ(recentred, 2);
        HoldHome(false);
        Frames(1);
        ZVInput::OnControllerRecentered -= onRecentred;
        // The next round needs a fresh input, so this one is destroyed and the static state reset
        // once the handler is gone.
        engine::Object::DestroyImmediate(input->sceneObject());
        ZVInput::Reset();
    }
}

TEST_F(ZVControllerProviderTest, HomeHeldJustUnderTheLongPressDoesNotRecentre) {
    StartInput();
    HoldHome(true);
    // Ten frames of 0.1 s stay under the long press, while the twelve used in the test above pass
    // it.
    Frames(10, 0.1f);
    HoldHome(false);
    Frames(2, 0.1f);
    EXPECT_EQ(sim().CountCalls("ZVControllerRecenter"), 0u);
}

TEST_F(ZVControllerProviderTest, WithTwoControllersARecentreReachesTheSecondStateToo) {
    sim().SetControllerCount(2);
    sim().SetHandedness(ZV_LEFT_HANDEDNESS);
    StartInput();
    ASSERT_EQ(ZVInput::DomainHand(), ControllerHandEnum::Left);
    // The left hand reads the second state here, so the recentred event depends on the flag
    // reaching index 1 and not just index 0.
    ASSERT_EQ(ZVInput::GetStateIndex(ControllerHandEnum::Left), 1);
    int recentred = 0;
    const ZVEvent<>::Handler onRecentred([&] { ++recentred; });
    ZVInput::OnControllerRecentered += onRecentred;
    ZVInput::RecenterController();
    Frames(1);
    EXPECT_TRUE(ZVInput::States()[0].recentered);
    EXPECT_TRUE(ZVInput::States()[1].recentered);
    EXPECT_EQ(recentred, 1);  // the domain hand reads index 1
    EXPECT_EQ(sim().CountCalls("ZVControllerRecenter"), 2u);
    Frames(1);
    EXPECT_FALSE(ZVInput::States()[1].recentered);
    ZVInput::OnControllerRecentered -= onRecentred;
}

TEST_F(ZVControllerProviderTest, ARecentreRaisesItsEventsOnceWhenTheControllersGoAfterIt) {
    StartInput();
    int before = 0, recentring = 0, recentred = 0;
    const ZVEvent<>::Handler onBefore([&] { ++before; });
    const ZVEvent<>::Handler onRecentring([&] { ++recentring; });
    const ZVEvent<>::Handler onRecentred([&] { ++recentred; });
    ZVInput::OnBeforeControllerRecenter += onBefore;
    ZVInput::OnControllerRecentering += onRecentring;
    ZVInput::OnControllerRecentered += onRecentred;
    ZVInput::RecenterController();
    Frames(1);
    sim().SetControllerCount(0);
    // These frames give a recentred flag left behind in the states the chance to raise the events
    // a second time.
    Frames(4);
    ZVInput::OnBeforeControllerRecenter -= onBefore;
    ZVInput::OnControllerRecentering -= onRecentring;
    ZVInput::OnControllerRecentered -= onRecentred;
    EXPECT_EQ(ZVInput::GetAvailableControllersCount(), 0);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(recentring, 1);
    EXPECT_EQ(recentred, 1);
}

TEST_F(ZVControllerProviderTest, HapticsGoToTheNativeControllerInNanoseconds) {
    StartInput();
    Frames(1);
    ZVInput::TriggerHapticVibration(0.3f, 200, 0.8f);
    const std::vector<zvsim::HapticPulse> pulses = sim().Haptics();
    ASSERT_EQ(pulses.size(), 1u);
    // Widening to double first matters: 0.3f is about 0.3000000119, which gives 300000011 ns,
    // while a float product would round to 300000000.
    EXPECT_EQ(pulses[0].durationNanos, static_cast<std::int64_t>(static_cast<double>(0.3f) * 1e9));
    EXPECT_FLOAT_EQ(pulses[0].frequency, 200);
    EXPECT_FLOAT_EQ(pulses[0].amplitude, 0.8f);
}

TEST_F(ZVControllerProviderTest, ThePhoneVibratesItselfInWholeMilliseconds) {
    ASSERT_TRUE(ResetGlasses("Plover"));
    // The phone is brought up before the input starts, so that the input finds it as its
    // controller.
    testing::RunningPhone phone;
    StartInput();
    Frames(1);
    ASSERT_EQ(ZVInput::GetControllerType(), ControllerType::CONTROLLER_TYPE_PHONE);
    ZVInput::TriggerHapticVibration(0.0459f, 200, 0.8f);
    // 0.0459 s is 45.9 ms, which is cut to 45 and not rounded to 46.
    EXPECT_EQ(phone->Device().Vibrations(), std::vector<std::string>{"vibrate 45 ms"});
    EXPECT_TRUE(sim().Haptics().empty());
    EXPECT_EQ(sim().CountCalls("ZVControllerHapticVibrate"), 0u);
}

TEST_F(ZVControllerProviderTest, AProviderKeptForALaterInputStartsAModuleOfItsOwn) {
    engine::Ref<ZVInput> input = MakeInput();
    Frames(2);
    engine::Object::DestroyImmediate(input->sceneObject());
    EXPECT_EQ(ZVInput::ControllerProvider(), nullptr);
    EXPECT_EQ(sim().CountCalls("ZVControllerDestroy"), 1u);
    MakeInput();
    Frames(2);
    // Destroying the first input also destroyed its native module, so the second input cannot
    // reuse it and needs another create.
    EXPECT_EQ(sim().CountCalls("ZVControllerCreate"), 2u);
    EXPECT_EQ(ZVInput::GetAvailableControllersCount(), 1);
}

}  // namespace
}  // namespace dirudu
