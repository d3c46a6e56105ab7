/*
 * Drives the controller wrapper against the simulated native library and checks the values it
 * converts, the defaults it falls back on and the native calls it makes. Init creates the native
 * controller and a state for each controller present. UpdateState then takes a snapshot, from
 * which pose, buttons, touch and connection are read, so a change in the simulator shows only
 * after the next update. The simulator is a single shared instance, reset around each test, and it
 * can fail a chosen call or list the calls made.
 */
#include "sdk/core/controller/NativeController.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/Host.h"
#include "engine/math/Matrix4x4.h"
#include "foundation/tests/support/LogCapture.h"
#include "zvapi/Simulator.h"

namespace dirudu {
namespace {

using engine::LogType;

// Gives each test a freshly reset simulator, an engine host and a log capture. The controller is
// left to the tests, because some need it before Init or with a failure already injected.
class NativeControllerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Reset("Kestrel")); }
    void TearDown() override { sim().Reset(); }

    static zvsim::Simulator& sim() { return zvsim::Simulator::Instance(); }
    // The manual clock keeps simulated time from moving by itself, so readings do not depend on
    // how fast the test runs.
    static bool Reset(const std::string& profile) {
        zvsim::SimulatorOptions options;
        options.profile = profile;
        options.clock = zvsim::ClockMode::Manual;
        return sim().Reset(options);
    }
    // Names come in the order the calls were recorded, so comparing the whole list checks both
    // order and the absence of other calls. Clear the calls first to leave out the setup.
    static std::vector<std::string> CalledFunctions() {
        std::vector<std::string> names;
        for (const zvsim::ApiCall& call : sim().Calls()) names.emplace_back(call.function);
        return names;
    }

    engine::Host m_Host;
    testing::LogCapture m_Logs;
};

// Compares each component with a small tolerance, since rotating a vector leaves rounding errors.
void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(NativeControllerTest, ReadsTheControllerInTheEngineFrame) {
    NativeController controller;
    ASSERT_TRUE(controller.Init());
    EXPECT_EQ(controller.GetControllerCount(), 1);
    EXPECT_EQ(controller.GetControllerType(0), ControllerType::CONTROLLER_TYPE_ZELVOKESTREL);
    EXPECT_TRUE(HasAny(controller.GetAvailableFeatures(0),
                       ControllerAvailableFeature::CONTROLLER_AVAILABLE_FEATURE_HAPTIC_VIBRATE));

    const engine::Quaternion rotation = engine::Quaternion::Euler(-15, 60, 10);
    sim().SetControllerRotation(rotation);
    sim().SetControllerTouch(true, 0.2f, -0.7f);
    sim().SetControllerButtons(ZV_CONTROLLER_BUTTON_TRIGGER | ZV_CONTROLLER_BUTTON_APP);
    ASSERT_TRUE(controller.UpdateState(0));
    EXPECT_EQ(controller.GetConnectionState(0), ControllerConnectionState::CONTROLLER_CONNECTION_STATE_CONNECTED);
    EXPECT_TRUE(controller.GetPose(0).rotation == rotation);
    // The library's vectors have z reversed: gravity's reaction reads up in the controller's frame.
    ExpectNear(controller.GetAccel(0), engine::Quaternion::Inverse(rotation) * engine::Vector3(0, 9.80665f, 0));
    EXPECT_EQ(controller.GetButtonState(0), ControllerButton::TRIGGER | ControllerButton::APP);
    // Nothing was held before the first update, so both buttons count as newly pressed as well as
    // held.
    EXPECT_EQ(controller.GetButtonDown(0), ControllerButton::TRIGGER | ControllerButton::APP);
    EXPECT_EQ(controller.GetButtonUp(0), NoButton);
    EXPECT_TRUE(controller.IsTouching(0));
    EXPECT_TRUE(controller.GetTouchDown(0));
    EXPECT_FALSE(controller.GetTouchUp(0));
    EXPECT_FLOAT_EQ(controller.GetTouch(0).x, 0.2f);
    EXPECT_FLOAT_EQ(controller.GetTouch(0).y, -0.7f);
    EXPECT_EQ(controller.GetBatteryLevel(0), 80);
    EXPECT_FALSE(controller.IsCharging(0));

    // Down and up are differences between two updates: releasing touch and buttons here makes the
    // next update report them as just released.
    sim().SetControllerTouch(false, 0, 0);
    sim().SetControllerButtons(0);
    ASSERT_TRUE(controller.UpdateState(0));
    EXPECT_EQ(controller.GetButtonUp(0), ControllerButton::TRIGGER | ControllerButton::APP);
    EXPECT_TRUE(controller.GetTouchUp(0));

    EXPECT_EQ(controller.GetVersion(0), "Kestrel Controller 1.2.0");
    EXPECT_EQ(controller.GetHandednessType(), HandednessType::RIGHT_HANDEDNESS);
    // Handedness is asked of the library directly and changes without an UpdateState in between.
    sim().SetHandedness(ZV_LEFT_HANDEDNESS);
    EXPECT_EQ(controller.GetHandednessType(), HandednessType::LEFT_HANDEDNESS);
}

TEST_F(NativeControllerTest, TheCountIsCappedAndALateControllerGetsItsStateInItsFirstUpdate) {
    NativeController controller;
    ASSERT_TRUE(controller.Init());
    // One controller is present at Init, so one state is made. Controllers that appear later get
    // theirs on demand.
    EXPECT_EQ(sim().CountCalls("ZVControllerStateCreate"), 1u);
    EXPECT_FALSE(controller.UpdateState(1));  // the library refuses a state for a controller it lacks
    sim().SetControllerCount(3);
    // The simulator reports three, but the wrapper caps the count at two, leaving indices 0 and 1.
    EXPECT_EQ(controller.GetControllerCount(), 2);
    sim().SetControllerButtons(ZV_CONTROLLER_BUTTON_HOME);
    // Index 1 was refused above. Now that the controller exists, the same call creates its state
    // and reads it in one go.
    EXPECT_TRUE(controller.UpdateState(1));
    EXPECT_EQ(controller.GetButtonState(1), ControllerButton::HOME);
    // The count is taken after the state exists, so an unchanged number shows that later updates
    // reuse it.
    const std::size_t created = sim().CountCalls("ZVControllerStateCreate");
    EXPECT_TRUE(controller.UpdateState(1));
    EXPECT_EQ(sim().CountCalls("ZVControllerStateCreate"), created);
}

TEST_F(NativeControllerTest, WithoutAModuleOnlyTheHeadPoseReachesTheLibrary) {
    NativeController controller;
    // Init is deliberately not called. Clearing the record means the list at the end holds only
    // what these calls cause.
    sim().ClearCalls();
    EXPECT_EQ(controller.GetControllerCount(), 0);
    EXPECT_EQ(controller.GetAvailableFeatures(0), NoFeature);
    EXPECT_EQ(controller.GetControllerType(0), ControllerType::CONTROLLER_TYPE_UNKNOWN);
    EXPECT_FALSE(controller.UpdateState(0));
    EXPECT_EQ(controller.GetConnectionState(0), ControllerConnectionState::CONTROLLER_CONNECTION_STATE_NOT_INITIALIZED);
    // -1 marks an unknown battery level, which 0 could not do because it is a real reading.
    EXPECT_EQ(controller.GetBatteryLevel(0), -1);
    EXPECT_FALSE(controller.IsCharging(0));
    EXPECT_EQ(controller.GetPose(0), engine::Pose::identity);
    EXPECT_EQ(controller.GetGyro(0), engine::Vector3::zero);
    EXPECT_EQ(controller.GetAccel(1), engine::Vector3::zero);
    EXPECT_EQ(controller.GetMag(0), engine::Vector3::zero);
    EXPECT_EQ(controller.GetButtonState(0), NoButton);
    EXPECT_EQ(controller.GetButtonUp(0), NoButton);
    EXPECT_EQ(controller.GetButtonDown(0), NoButton);
    EXPECT_FALSE(controller.IsTouching(0));
    EXPECT_FALSE(controller.GetTouchUp(0));
    EXPECT_FALSE(controller.GetTouchDown(0));
    EXPECT_EQ(controller.GetTouch(0), engine::Vector2::zero);
    EXPECT_EQ(controller.GetVersion(0), "");
    EXPECT_EQ(controller.GetHandednessType(), HandednessType::RIGHT_HANDEDNESS);
    controller.Pause();
    controller.Resume();
    controller.RecenterController(0);
    controller.TriggerHapticVibrate(0, 1000, 200, 0.8f);
    controller.DestroyState(0);
    controller.Stop();
    controller.Destroy();
    controller.UpdateHeadPose(engine::Pose::identity);
    // Every getter and command above returned without touching the library. The head pose alone
    // went through, although no controller had been created.
    EXPECT_EQ(CalledFunctions(), std::vector<std::string>{"ZVControllerSetHeadPose"});
}

TEST_F(NativeControllerTest, FailedCallsGiveTheirDefaults) {
    NativeController controller;
    ASSERT_TRUE(controller.Init());
    // The real pose must differ from identity, or the default after a failed read could not be
    // told from a true reading.
    sim().SetControllerRotation(engine::Quaternion::Euler(0, 90, 0));
    ASSERT_TRUE(controller.UpdateState(0));
    struct Case {
        const char* function;
        std::function<bool()> readsDefault;
    };
    // Each entry pairs a native function with a check that the wrapper returns its fallback when
    // that function fails.
    const std::vector<Case> cases = {
        {"ZVControllerGetCount", [&] { return controller.GetControllerCount() == 0; }},
        {"ZVControllerGetType", [&] { return controller.GetControllerType(0) == ControllerType::CONTROLLER_TYPE_UNKNOWN; }},
        {"ZVControllerStateUpdate", [&] { return !controller.UpdateState(0); }},
        {"ZVControllerStateGetPose", [&] { return controller.GetPose(0) == engine::Pose::identity; }},
        {"ZVControllerStateGetAccel", [&] { return controller.GetAccel(0) == engine::Vector3::zero; }},
        {"ZVControllerStateGetBatteryLevel", [&] { return controller.GetBatteryLevel(0) == -1; }},
        {"ZVControllerGetVersion", [&] { return controller.GetVersion(0).empty(); }},
        {"ZVControllerGetHandednessType",
         [&] { return controller.GetHandednessType() == HandednessType::RIGHT_HANDEDNESS; }},
    };
    // The fallback is right-handed, so the simulator is set to left: only a failed call can then
    // give right.
    sim().SetHandedness(ZV_LEFT_HANDEDNESS);
    for (const Case& c : cases) {
        // The last argument limits the failure to the next call of that function, so one case
        // cannot spill into another.
        sim().InjectFailure(c.function, ZV_FAILURE, 1);
        EXPECT_TRUE(c.readsDefault()) << c.function;
    }
    EXPECT_EQ(m_Logs.Count(LogType::Error, "[Error]Get Controller Count Failed!"), 1);
    EXPECT_EQ(m_Logs.Count(LogType::Error, "[Error][NativeController] GetHandednessType: Failure"), 1);
    EXPECT_TRUE(controller.UpdateState(0));  // one failure only
    // The 90 degree turn set at the start is read again, so the failed reads left nothing behind
    // in the state.
    EXPECT_FALSE(controller.GetPose(0) == engine::Pose::identity);
}

TEST_F(NativeControllerTest, AFailedCreateIsLoggedAndLeavesNoModule) {
    {
        sim().InjectFailure("ZVControllerCreate", ZV_FAILURE, 1);
        // This controller ends with the block, so the second half starts with a new one and its
        // own injected failure.
        NativeController controller;
        EXPECT_FALSE(controller.Init());
        EXPECT_EQ(controller.controllerHandle(), 0u);
        EXPECT_EQ(m_Logs.Count(LogType::Error, "[Error][NativeController] Create Failed!"), 1);
    }
    // Here the controller itself is created and only its state fails. Init still reports failure,
    // and this time the result's name is appended to the log line.
    sim().InjectFailure("ZVControllerStateCreate", ZV_INVALID_ARGUMENT, 1);
    NativeController controller;
    EXPECT_FALSE(controller.Init());
    EXPECT_EQ(m_Logs.Count(LogType::Error, "[Error][NativeController] Create Failed!InvalidArgument"), 1);
}

TEST_F(NativeControllerTest, HapticsRecentreAndTheLifecycleReachTheModule) {
    NativeController controller;
    ASSERT_TRUE(controller.Init());
    // The duration is in nanoseconds, so this is 0.6 seconds. It reaches the library unscaled.
    controller.TriggerHapticVibrate(0, 600'000'000, 200, 0.8f);
    const std::vector<zvsim::HapticPulse> pulses = sim().Haptics();
    ASSERT_EQ(pulses.size(), 1u);
    EXPECT_EQ(pulses[0].durationNanos, 600'000'000);
    EXPECT_FLOAT_EQ(pulses[0].frequency, 200);
    EXPECT_FLOAT_EQ(pulses[0].amplitude, 0.8f);

    // Recentring makes the present heading the new forward: a turn of 70 degrees reads as no
    // rotation after the next update.
    sim().SetControllerRotation(engine::Quaternion::Euler(0, 70, 0));
    controller.RecenterController(0);
    ASSERT_TRUE(controller.UpdateState(0));
    EXPECT_TRUE(controller.GetPose(0).rotation == engine::Quaternion::identity);

    controller.Pause();
    // Connection belongs to the snapshot, so Pause and Resume each need an update before their
    // effect can be read.
    ASSERT_TRUE(controller.UpdateState(0));
    EXPECT_EQ(controller.GetConnectionState(0), ControllerConnectionState::CONTROLLER_CONNECTION_STATE_DISCONNECTED);
    controller.Resume();
    ASSERT_TRUE(controller.UpdateState(0));
    EXPECT_EQ(controller.GetConnectionState(0), ControllerConnectionState::CONTROLLER_CONNECTION_STATE_CONNECTED);

    // The head pose crosses with z reversed: position (x, y, -z), rotation (-x, -y, z, w).
    const engine::Quaternion head = engine::Quaternion::Euler(20, 30, 0);
    controller.UpdateHeadPose(engine::Pose({0.1f, 1.6f, 0.5f}, head));
    const std::optional<ZVMat4f> native = sim().ControllerHeadPose(controller.controllerHandle());
    ASSERT_TRUE(native.has_value());
    EXPECT_FLOAT_EQ(native->column3.Z, -0.5f);
    const engine::Pose expected({0.1f, 1.6f, -0.5f}, engine::Quaternion(-head.x, -head.y, head.z, head.w));
    const engine::Matrix4x4 m = engine::Matrix4x4::TRS(expected.position, expected.rotation, engine::Vector3::one);
    const float* entries = &native->column0.X;
    // Both matrices are walked column by column. Index 14, for example, is the third entry of the
    // last column, the reversed z of -0.5.
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(entries[i], m[i], 1e-5f) << i;

    sim().ClearCalls();
    // The first call stops the controller before destroying it. The second finds nothing left and
    // makes no native call.
    controller.Destroy();
    controller.Destroy();
    EXPECT_EQ(CalledFunctions(), (std::vector<std::string>{"ZVControllerStop", "ZVControllerDestroy"}));
}

}  // namespace
}  // namespace dirudu
