/*
 * Checks the static input interface against simulated glasses: which state a hand reads,
 * connection and recentre events, the domain hand, the input source, and the life of the component
 * and its provider. Tests set up the simulator, create the component with MakeInput and step
 * frames, the first of which only starts the module. The order of subscribing, creating and
 * stepping is therefore part of what is tested. Events heard are collected by name and compared as
 * a sequence.
 */
#include "sdk/input/ZVInput.h"
#include "sdk/input/ZVInputSessionPart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "sdk/input/hands/HandsManager.h"
#include "sdk/input/providers/EditorControllerProvider.h"
#include "sdk/input/tests/support/InputFixture.h"

namespace dirudu {
namespace {

using engine::LogType;
using Heard = std::vector<std::string>;

// Subscriptions made through Hear are undone at the end of each test, since the events are static
// and would otherwise call into a destroyed fixture.
class ZVInputTest : public testing::InputFixture {
protected:
    void TearDown() override {
        // Unsubscribes before the base teardown, so nothing raised during that teardown reaches
        // Heard lists.
        for (auto& [event, handler] : m_Subscriptions) *event -= handler;
        InputFixture::TearDown();
    }
    // Writes the event's name into Heard while the test runs.
    void Hear(ZVEvent<>& event, const std::string& name) {
        ZVEvent<>::Handler handler([this, name] { Events.push_back(name); });
        event += handler;
        // Keeps the event's address and the handler, as unsubscribing needs both.
        m_Subscriptions.emplace_back(&event, handler);
    }
    // Subscribes to the three stages of a recentre, so a test can tell a full one from a silent
    // one.
    void HearRecentres() {
        Hear(ZVInput::OnBeforeControllerRecenter, "before");
        Hear(ZVInput::OnControllerRecentering, "recentering");
        Hear(ZVInput::OnControllerRecentered, "recentered");
    }

    Heard Events;

private:
    std::vector<std::pair<ZVEvent<>*, ZVEvent<>::Handler>> m_Subscriptions;
};

// With two controllers the right hand reads index 0 and the left index 1, whatever the domain.
// With one, the domain hand reads 0 and the other hand 1. The case with no controllers has the
// left domain hand read 0, as with one.
TEST_F(ZVInputTest, AHandReadsTheStateOfItsIndex) {
    struct Case {
        int controllers;
        ControllerHandEnum domain;
        ControllerHandEnum hand;
        int index;
    };
    const std::vector<Case> cases = {
        {1, ControllerHandEnum::Right, ControllerHandEnum::Right, 0}, {1, ControllerHandEnum::Right, ControllerHandEnum::Left, 1},
        {1, ControllerHandEnum::Left, ControllerHandEnum::Left, 0},   {1, ControllerHandEnum::Left, ControllerHandEnum::Right, 1},
        {2, ControllerHandEnum::Left, ControllerHandEnum::Left, 1},   {2, ControllerHandEnum::Left, ControllerHandEnum::Right, 0},
        {2, ControllerHandEnum::Right, ControllerHandEnum::Left, 1},  {0, ControllerHandEnum::Left, ControllerHandEnum::Left, 0},
    };
    MakeInput();
    Frames(2);
    for (const Case& c : cases) {
        sim().SetControllerCount(c.controllers);
        ZVInput::SetDomainHandMode(c.domain);
        // A different button in each state shows which one was read. No frame runs inside the
        // loop, so the provider does not overwrite these marks.
        ZVInput::States()[0].buttonsState = ControllerButton::TRIGGER;
        ZVInput::States()[1].buttonsState = ControllerButton::APP;
        EXPECT_EQ(ZVInput::GetStateIndex(c.hand), c.index) << c.controllers << " " << ToString(c.domain) << " " << ToString(c.hand);
        EXPECT_EQ(ZVInput::GetButton(c.hand, ControllerButton::TRIGGER), c.index == 0);
        EXPECT_EQ(ZVInput::GetButton(c.hand, ControllerButton::APP), c.index == 1);
        // The call without a hand reads the domain hand's state.
        EXPECT_EQ(ZVInput::GetButton(ControllerButton::TRIGGER), ZVInput::GetStateIndex(c.domain) == 0);
    }
}

TEST_F(ZVInputTest, ControllersComingAndGoingAreReportedOnce) {
    Hear(ZVInput::OnControllerConnected, "connected");
    Hear(ZVInput::OnControllerDisconnected, "disconnected");
    MakeInput();
    // Several frames with the controller present must still give a single event.
    Frames(3);
    EXPECT_EQ(Events, (Heard{"connected"}));
    sim().SetControllerCount(0);
    Frames(3);
    sim().SetControllerCount(2);
    Frames(2);
    // Going from none to two controllers is reported once, not once per controller.
    EXPECT_EQ(Events, (Heard{"connected", "disconnected", "connected"}));
}

TEST_F(ZVInputTest, ARequestedRecentreIsReportedInFullAndTheOneAfterAResumeSilently) {
    HearRecentres();
    MakeInput();
    Frames(2);
    ZVInput::RecenterController();
    EXPECT_TRUE(Events.empty());  // carried out in the next frame
    Frames(1);
    EXPECT_EQ(Events, (Heard{"before", "recentering", "recentered"}));
    Events.clear();
    Host->SetApplicationPause(true);
    // No frame runs between pause and resume, so the next frame handles the recentre that follows
    // the resume.
    Host->SetApplicationPause(false);
    Frames(1);
    // The silent recentre skips the events before and after and raises only the middle one.
    EXPECT_EQ(Events, (Heard{"recentering"}));
    // A request after the silent one is heard in full again.
    Events.clear();
    ZVInput::RecenterController();
    Frames(1);
    EXPECT_EQ(Events, (Heard{"before", "recentering", "recentered"}));
}

TEST_F(ZVInputTest, StatesUpdatedComesBeforeTheButtonListenersAndNeitherRunsBeforeTheModuleStarts) {
    Hear(ZVInput::OnControllerStatesUpdated, "updated");
    ZVInput::AddDownListener(ControllerHandEnum::Right, ControllerButton::TRIGGER,
                             ControllerState::ButtonAction([this] { Events.push_back("down"); }));
    // The pad is touched as well because the ZelvoKestrel parser ignores a click without a touch.
    // A y of 0 lies in the centre area, which stands for TRIGGER.
    sim().SetControllerTouch(true, 0.1f, 0);
    sim().SetControllerButtons(ZV_CONTROLLER_BUTTON_TRIGGER);
    MakeInput();
    Frames(1);  // starts the module only
    EXPECT_TRUE(Events.empty());
    Frames(1);
    // A listener can rely on the states being complete, as the update event comes first.
    EXPECT_EQ(Events, (Heard{"updated", "down"}));
}

TEST_F(ZVInputTest, TheDefaultDomainHandIsTheControllersHandednessWithoutAnEvent) {
    int changes = 0;
    // The handler refers to a local variable, so it must be unsubscribed before the test returns.
    const ZVEvent<ControllerHandEnum>::Handler onChanged([&](ControllerHandEnum) { ++changes; });
    ZVInput::OnDomainHandChanged += onChanged;
    sim().SetHandedness(ZV_LEFT_HANDEDNESS);
    MakeInput();
    Frames(2);
    EXPECT_EQ(ZVInput::DomainHand(), ControllerHandEnum::Left);
    EXPECT_EQ(Logs->Count(LogType::Log, "[Info][ZVInput] Set default domain hand:Left"), 1);
    // Taking the default hand over from the controller is not reported as a change.
    EXPECT_EQ(changes, 0);
    ZVInput::SetDomainHandMode(ControllerHandEnum::Left);
    // Setting the hand that is already in use raises nothing; only the switch to Right below
    // counts.
    EXPECT_EQ(changes, 0);
    ZVInput::SetDomainHandMode(ControllerHandEnum::Right);
    EXPECT_EQ(changes, 1);
    ZVInput::OnDomainHandChanged -= onChanged;
}

TEST_F(ZVInputTest, HandsAreTheSourceOnlyWhereTheGlassesTrackHands) {
    struct Case {
        const char* glasses;
        int adaptWarnings;
        InputSourceEnum source;
        int controllers;
    };
    // Plover falls back to the controller with one warning, while Kestrel keeps the hands and
    // needs none.
    for (const Case& c : {Case{"Plover", 1, InputSourceEnum::Controller, 1}, Case{"Kestrel", 0, InputSourceEnum::Hands, 2}}) {
        SCOPED_TRACE(c.glasses);
        ASSERT_TRUE(ResetGlasses(c.glasses));
        ZVDevice::Reset();
        Logs->Clear();
        // The source is set on the component through the callback, before the frames in which it
        // is adapted.
        engine::Ref<ZVInput> input = MakeInput([](ZVInput& input) { input.m_InputSourceType = InputSourceEnum::Hands; });
        Frames(2);
        EXPECT_EQ(Logs->Count(LogType::Warning, "[Warning][ZVInput] AutoAdaptInputSource : Hands => Controller"),
                  c.adaptWarnings);
        // The fallback at start must not show up in the log as a switch of source.
        EXPECT_EQ(Logs->CountStartingWith(LogType::Log, "[Info][ZVInput] Set Input Source To"), 0);
        EXPECT_EQ(ZVInput::CurrentInputSourceType(), c.source);
        // The hands are the two controllers while hand tracking runs.
        EXPECT_EQ(ZVInput::GetAvailableControllersCount(), c.controllers);
        EXPECT_EQ(ZVInput::Hands().IsRunning(), c.source == InputSourceEnum::Hands);
        EXPECT_TRUE(ZVInput::SetInputSource(InputSourceEnum::Controller));
        EXPECT_EQ(ZVInput::CurrentInputSourceType(), InputSourceEnum::Controller);
        Frames(2);
        // Once hand tracking is off, the count drops from the two hands to the one real
        // controller.
        EXPECT_EQ(ZVInput::GetAvailableControllersCount(), 1);
        // The component has to go before the next round, since a second one beside it would do
        // nothing.
        engine::Object::DestroyImmediate(input->sceneObject());
        ZVInput::Reset();
    }
}

TEST_F(ZVInputTest, WithoutAComponentTheInputSourceCannotBeSetAndSettingsReadTheirDefaults) {
    // The call is refused but still logged, as the next check shows.
    EXPECT_FALSE(ZVInput::SetInputSource(InputSourceEnum::Controller));
    EXPECT_EQ(Logs->Count(LogType::Log, "[Info][ZVInput] Set Input Source: Controller"), 1);
    ZVInput::SetClickInterval(1.0f);
    // The interval of 1.0 was dropped for lack of a component, so the default is read.
    EXPECT_FLOAT_EQ(ZVInput::ClickInterval(), 0.3f);
    EXPECT_FLOAT_EQ(ZVInput::DragThreshold(), 0.02f);
    EXPECT_EQ(ZVInput::RaycastMode(), RaycastModeEnum::Laser);
    EXPECT_FALSE(ZVInput::EmulateVirtualDisplayInEditor());
    EXPECT_EQ(ZVInput::GetAvailableControllersCount(), 0);
    EXPECT_FALSE(ZVInput::GetControllerAvailableFeature(ControllerAvailableFeature::CONTROLLER_AVAILABLE_FEATURE_ROTATION));
    ZVInput::TriggerHapticVibration(0.3f, 200, 0.8f);
    ZVInput::RecenterController();
    // Vibration and recentre requests without a component must not reach the native library.
    EXPECT_EQ(sim().Calls().size(), 0u);
}

TEST_F(ZVInputTest, ASecondComponentDoesNothing) {
    engine::Ref<ZVInput> first = MakeInput([](ZVInput& input) { input.m_ClickInterval = 0.5f; });
    Frames(2);
    MakeInput([](ZVInput& input) { input.m_ClickInterval = 0.9f; });
    Frames(2);
    // The first component is still alive and remains the instance; the second neither replaces it
    // nor changes its settings.
    EXPECT_TRUE(first);
    EXPECT_EQ(ZVInput::Instance(), first);
    EXPECT_FLOAT_EQ(ZVInput::ClickInterval(), 0.5f);
    // A second native controller would show here as another create call.
    EXPECT_EQ(sim().CountCalls("ZVControllerCreate"), 1u);
    EXPECT_NE(ZVInput::ControllerProvider(), nullptr);
}

TEST_F(ZVInputTest, TheVersionComesFromTheNativeProviderOnly) {
    engine::Ref<ZVInput> input = MakeInput();
    Frames(2);
    EXPECT_EQ(input->GetVersion(0), "Kestrel Controller 1.2.0");
    ZVInput::SwitchControllerProvider(ControllerProviderType::Of<EditorControllerProvider>());
    // After the switch to the editor provider the same component reports the placeholder version.
    EXPECT_EQ(input->GetVersion(0), "0.0.0");
}

TEST_F(ZVInputTest, TheCameraCentreIsTheOverrideOrElseTheSessionsHead) {
    engine::Ref<engine::Camera> camera = engine::SceneObject::Create("Main")->AddComponent<engine::Camera>();
    // The tag marks this as the main camera, whose transform is expected once the override is
    // gone.
    camera->sceneObject()->SetTag("MainCamera");
    engine::Ref<engine::Transform> elsewhere = engine::SceneObject::Create("Elsewhere")->transform();
    EXPECT_FALSE(ZVInput::CameraCenter());  // no input
    MakeInput([&](ZVInput& input) { input.m_OverrideCameraCenter = elsewhere; });
    EXPECT_EQ(ZVInput::CameraCenter(), elsewhere);
    // Clearing the override takes effect at the next read, with no frame in between.
    ZVInput::Instance()->m_OverrideCameraCenter = {};
    EXPECT_EQ(ZVInput::CameraCenter(), camera->transform());
}

TEST_F(ZVInputTest, TheSessionReachesTheInputsObjectAndReleasesItsController) {
    ZVInputSessionPart part;
    // Before the component exists the session part has no object to offer.
    EXPECT_FALSE(part.SceneObject());
    engine::Ref<ZVInput> input = MakeInput();
    Frames(2);
    EXPECT_EQ(part.SceneObject(), input->sceneObject());
    part.Destroy();
    // Destroy drops the provider and destroys the native controller exactly once, and the
    // controller count falls to zero without another frame.
    EXPECT_EQ(ZVInput::ControllerProvider(), nullptr);
    EXPECT_EQ(sim().CountCalls("ZVControllerDestroy"), 1u);
    EXPECT_EQ(ZVInput::GetAvailableControllersCount(), 0);
}

}  // namespace
}  // namespace dirudu
