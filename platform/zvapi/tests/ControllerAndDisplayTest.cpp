/*
 * Drives the simulated controller and the phone's display and checks what the C API reports back.
 * A controller test sets an input through sim(), calls Update to bring it into the state handle,
 * and compares what the getters return; edges and turn rates are measured from one Update to the
 * next. The display test registers a callback and inspects what it logged. Some tests call Reset
 * to change the simulated device, and then create new handles.
 */
#include <filesystem>
#include <random>

#include "SimulatorTestSupport.h"
#include "phone/Phone.h"
#include "phone/app/PhoneScreen.h"

namespace zvsim::testing {
namespace {

class ControllerTest : public SimulatorTest {
protected:
    struct Controller {
        uint64_t module = 0;
        uint64_t state = 0;
    };
    // Uses EXPECT, not ASSERT, because ASSERT returns without a value and this function has to
    // return the handles. The state handle belongs to controller 0.
    static Controller StartController() {
        Controller c;
        EXPECT_EQ(ZVControllerCreate(&c.module), ZV_SUCCESS);
        EXPECT_EQ(ZVControllerStart(c.module), ZV_SUCCESS);
        EXPECT_EQ(ZVControllerStateCreate(c.module, 0, &c.state), ZV_SUCCESS);
        return c;
    }
    struct Read {
        uint32_t held = 0, down = 0, up = 0, touching = 0, touchDown = 0, touchUp = 0;
        ZVVector2f touch{};
    };
    // The state update has to come first, as the getters report what it took in. Each call also
    // ends the interval for the edges, so a press shows in down for just one Read.
    static Read Update(const Controller& c) {
        Read r;
        EXPECT_EQ(ZVControllerStateUpdate(c.state), ZV_SUCCESS);
        EXPECT_EQ(ZVControllerStateGetButtonState(c.state, &r.held), ZV_SUCCESS);
        EXPECT_EQ(ZVControllerStateGetButtonDown(c.state, &r.down), ZV_SUCCESS);
        EXPECT_EQ(ZVControllerStateGetButtonUp(c.state, &r.up), ZV_SUCCESS);
        EXPECT_EQ(ZVControllerStateTouchState(c.state, &r.touching), ZV_SUCCESS);
        EXPECT_EQ(ZVControllerStateGetTouchDown(c.state, &r.touchDown), ZV_SUCCESS);
        EXPECT_EQ(ZVControllerStateGetTouchUp(c.state, &r.touchUp), ZV_SUCCESS);
        EXPECT_EQ(ZVControllerStateGetTouchPose(c.state, &r.touch), ZV_SUCCESS);
        return r;
    }
};

TEST_F(ControllerTest, TheKestrelControllerReportsEdgesBetweenUpdates) {
    const Controller c = StartController();
    int32_t count = 0, type = -5;
    ASSERT_EQ(ZVControllerGetCount(c.module, &count), ZV_SUCCESS);
    ASSERT_EQ(ZVControllerGetType(c.module, 0, &type), ZV_SUCCESS);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(type, ZV_CONTROLLER_TYPE_ZELVOKESTREL);
    int32_t connection = -5;
    ASSERT_EQ(ZVControllerStateGetConnectionState(c.state, &connection), ZV_SUCCESS);
    EXPECT_EQ(connection, ZV_CONTROLLER_CONNECTION_STATE_NOT_INITIALIZED);  // no update yet

    sim().SetControllerTouch(true, 0.2f, 0.7f);
    sim().SetControllerButtons(ZV_CONTROLLER_BUTTON_TRIGGER);
    Read r = Update(c);
    EXPECT_EQ(r.held, ZV_CONTROLLER_BUTTON_TRIGGER);
    EXPECT_EQ(r.down, ZV_CONTROLLER_BUTTON_TRIGGER);
    EXPECT_EQ(r.touchDown, 1u);
    EXPECT_FLOAT_EQ(r.touch.Y, 0.7f);
    // Nothing changed since the last update, so the edges are gone while the button is still held.
    r = Update(c);
    EXPECT_EQ(r.down, 0u);
    EXPECT_EQ(r.touchDown, 0u);
    EXPECT_EQ(r.held, ZV_CONTROLLER_BUTTON_TRIGGER);
    sim().SetControllerTouch(false, 0, 0);
    // The new mask replaces the old one, so one update sees both the trigger released and the home
    // button pressed.
    sim().SetControllerButtons(ZV_CONTROLLER_BUTTON_HOME);
    r = Update(c);
    EXPECT_EQ(r.up, ZV_CONTROLLER_BUTTON_TRIGGER);
    EXPECT_EQ(r.down, ZV_CONTROLLER_BUTTON_HOME);
    EXPECT_EQ(r.touchUp, 1u);
    EXPECT_EQ(r.touching, 0u);
    EXPECT_FLOAT_EQ(r.touch.X, 0);
    ASSERT_EQ(ZVControllerStateGetConnectionState(c.state, &connection), ZV_SUCCESS);
    EXPECT_EQ(connection, ZV_CONTROLLER_CONNECTION_STATE_CONNECTED);
}

TEST_F(ControllerTest, RotationCrossesMirroredAndRecentringZeroesTheHeading) {
    const Controller c = StartController();
    const engine::Quaternion rotation = engine::Quaternion::Euler(-15, 60, 0);
    sim().SetControllerRotation(rotation);
    Update(c);
    ZVMat4f pose{};
    ASSERT_EQ(ZVControllerStateGetPose(c.state, &pose), ZV_SUCCESS);
    ExpectPoseNear(FromNativeMatrix(pose), {engine::Vector3::zero, rotation});
    ZVVector3f accel{};
    ASSERT_EQ(ZVControllerStateGetAccel(c.state, &accel), ZV_SUCCESS);
    // A controller at rest measures gravity. Only the length is compared, so the check does not
    // depend on how the controller is turned.
    EXPECT_NEAR(std::sqrt(accel.X * accel.X + accel.Y * accel.Y + accel.Z * accel.Z), 9.80665f, 1e-3f);
    ASSERT_EQ(ZVControllerRecenter(c.module, 0), ZV_SUCCESS);
    Update(c);
    ASSERT_EQ(ZVControllerStateGetPose(c.state, &pose), ZV_SUCCESS);
    // Recentring removes the 60 degree heading and keeps the -15 degree pitch.
    ExpectPoseNear(FromNativeMatrix(pose), {engine::Vector3::zero, engine::Quaternion::Euler(-15, 0, 0)});
}

TEST_F(ControllerTest, TheGyroReadsTheTurnSinceTheLastUpdate) {
    const Controller c = StartController();
    // Sets the orientation and the time that the first case is measured from.
    Update(c);
    struct Case {
        engine::Quaternion to;
        uint64_t nanos;
        ZVVector3f rate;  // native frame: z reversed
    };
    const float pi = 3.14159265f;
    // Each case starts where the one before it ended. Turning 45 degrees in 0.25 s is 180 degrees
    // per second, or pi; the added 30 degrees in 0.5 s are 60 per second, or pi / 3, with the sign
    // reversed by the native z axis. The third case does not turn, so it reads 0.
    const Case cases[] = {
        {engine::Quaternion::Euler(0, 45, 0), 250'000'000, {0, pi, 0}},
        {engine::Quaternion::Euler(0, 45, 30), 500'000'000, {0, 0, -pi / 3}},
        {engine::Quaternion::Euler(0, 45, 30), 100'000'000, {0, 0, 0}},
        {engine::Quaternion::Euler(0, 45, 30), 0, {0, 0, 0}},  // no time: the last reading
    };
    for (const Case& step : cases) {
        sim().SetControllerRotation(step.to);
        sim().AdvanceClock(step.nanos);
        Update(c);
        // Starts at 9 because many expected rates are 0: a call that succeeds without writing
        // would otherwise pass.
        ZVVector3f gyro{9, 9, 9};
        ASSERT_EQ(ZVControllerStateGetGyro(c.state, &gyro), ZV_SUCCESS);
        EXPECT_NEAR(gyro.X, step.rate.X, 1e-3f) << step.nanos;
        EXPECT_NEAR(gyro.Y, step.rate.Y, 1e-3f) << step.nanos;
        EXPECT_NEAR(gyro.Z, step.rate.Z, 1e-3f) << step.nanos;
    }
    // A recentre turns the pose, not the controller.
    ASSERT_EQ(ZVControllerRecenter(c.module, 0), ZV_SUCCESS);
    // Were the recentre counted as motion, losing the 45 degree heading in 0.1 s would read as
    // about 7.85 rad/s.
    sim().AdvanceClock(100'000'000);
    Update(c);
    ZVVector3f gyro{9, 9, 9};
    ASSERT_EQ(ZVControllerStateGetGyro(c.state, &gyro), ZV_SUCCESS);
    EXPECT_NEAR(gyro.Y, 0, 1e-3f);
}

TEST_F(ControllerTest, HapticsAreRecordedWhereTheControllerHasThem) {
    const Controller c = StartController();
    ASSERT_EQ(ZVControllerHapticVibrate(c.module, 0, 300'000'000, 160, 0.5f), ZV_SUCCESS);
    // Only index 0 exists here, and the refused call must not be recorded: a single pulse is
    // expected below.
    EXPECT_EQ(ZVControllerHapticVibrate(c.module, 1, 300'000'000, 160, 0.5f), ZV_INVALID_ARGUMENT);
    const auto pulses = sim().Haptics();
    ASSERT_EQ(pulses.size(), 1u);
    EXPECT_EQ(pulses[0].durationNanos, 300'000'000);
    EXPECT_FLOAT_EQ(pulses[0].amplitude, 0.5f);

    ASSERT_TRUE(Reset("Plover"));  // the phone vibrates itself; the library has no haptics for it
    const Controller phone = StartController();
    EXPECT_EQ(ZVControllerHapticVibrate(phone.module, 0, 10'000'000, 0, 1), ZV_UNSUPPORTED);
    uint32_t features = 0;
    ASSERT_EQ(ZVControllerGetAvailableFeatures(phone.module, 0, &features), ZV_SUCCESS);
    EXPECT_EQ(features & ZV_CONTROLLER_FEATURE_HAPTIC_VIBRATE, 0u);
    EXPECT_NE(features & ZV_CONTROLLER_FEATURE_ROTATION, 0u);
    int32_t battery = -1;
    EXPECT_EQ(ZVControllerStateGetBatteryLevel(phone.state, &battery), ZV_UNSUPPORTED);
    // The refused call leaves the output as it was.
    EXPECT_EQ(battery, -1);
}

TEST_F(ControllerTest, TheModuleReportsTheControllersItIsGiven) {
    const Controller c = StartController();
    uint64_t second = 0;
    // The device starts with one controller, so index 1 is out of range until the count is raised.
    EXPECT_EQ(ZVControllerStateCreate(c.module, 1, &second), ZV_INVALID_ARGUMENT);
    // The running module takes the new count without being created again.
    sim().SetControllerCount(3);
    int32_t count = 0;
    ASSERT_EQ(ZVControllerGetCount(c.module, &count), ZV_SUCCESS);
    EXPECT_EQ(count, 3);
    ASSERT_EQ(ZVControllerStateCreate(c.module, 2, &second), ZV_SUCCESS);
    sim().SetControllerButtons(ZV_CONTROLLER_BUTTON_APP);
    EXPECT_EQ(ZVControllerStateUpdate(second), ZV_SUCCESS);
    uint32_t held = 0;
    ASSERT_EQ(ZVControllerStateGetButtonState(second, &held), ZV_SUCCESS);
    EXPECT_EQ(held, ZV_CONTROLLER_BUTTON_APP);  // every controller reads the one input
    // Three controllers have the indices 0 to 2, so 3 is the first one refused.
    EXPECT_EQ(ZVControllerRecenter(c.module, 3), ZV_INVALID_ARGUMENT);
    // Reset also brings the count back to 1.
    ASSERT_TRUE(Reset("Kestrel"));
    const Controller fresh = StartController();
    ASSERT_EQ(ZVControllerGetCount(fresh.module, &count), ZV_SUCCESS);
    EXPECT_EQ(count, 1);
}

TEST_F(ControllerTest, VersionAndHandednessComeFromTheModel) {
    const Controller c = StartController();
    char buffer[128];
    // Filled with a non-zero byte so that the zeroing after the text can be seen.
    std::memset(buffer, 'x', sizeof buffer);
    ASSERT_EQ(ZVControllerGetVersion(c.module, 0, buffer, sizeof buffer), ZV_SUCCESS);
    EXPECT_STREQ(buffer, "Kestrel Controller 1.2.0");
    EXPECT_EQ(buffer[127], '\0');  // the rest is zeroed
    char tiny[4];
    // The text has 24 characters and needs 25 bytes with its terminator. A buffer of 4 is refused
    // rather than given a shortened text.
    EXPECT_EQ(ZVControllerGetVersion(c.module, 0, tiny, sizeof tiny), ZV_INVALID_ARGUMENT);
    int32_t handedness = 0;
    ASSERT_EQ(ZVControllerGetHandednessType(c.module, &handedness), ZV_SUCCESS);
    EXPECT_EQ(handedness, ZV_RIGHT_HANDEDNESS);
    // The module already running reports the change without a restart.
    sim().SetHandedness(ZV_LEFT_HANDEDNESS);
    ASSERT_EQ(ZVControllerGetHandednessType(c.module, &handedness), ZV_SUCCESS);
    EXPECT_EQ(handedness, ZV_LEFT_HANDEDNESS);
}

TEST_F(ControllerTest, ThePhoneControllerMirrorsThePhonesControllerScreen) {
    ASSERT_TRUE(Reset("Plover"));
    std::random_device random;
    // The random name keeps separate test runs from sharing a data folder.
    const auto folder = std::filesystem::temp_directory_path() / ("zvapi-phone-" + std::to_string(random()));
    {
        // The phone lives only in this block, so it is gone before its folder is deleted.
        phone::PhoneOptions options;
        options.dataFolder = folder;
        phone::Phone simulated(options);
        const Controller c = StartController();
        int32_t type = -5;
        ASSERT_EQ(ZVControllerGetType(c.module, 0, &type), ZV_SUCCESS);
        EXPECT_EQ(type, ZV_CONTROLLER_TYPE_PHONE);
        // The simulator's own input does not count while a phone runs.
        sim().SetControllerButtons(ZV_CONTROLLER_BUTTON_APP);
        phone::ControllerButtons touch;
        touch.touch = true;
        touch.x = 0.5f;
        touch.y = -0.25f;
        // A touch with no button set reads as the trigger held, and its position passes through
        // unchanged, sign included.
        simulated.Screen().Touch(touch);
        Read r = Update(c);
        EXPECT_EQ(r.held, ZV_CONTROLLER_BUTTON_TRIGGER);
        EXPECT_EQ(r.down, ZV_CONTROLLER_BUTTON_TRIGGER);
        EXPECT_EQ(r.touching, 1u);
        EXPECT_FLOAT_EQ(r.touch.X, 0.5f);
        EXPECT_FLOAT_EQ(r.touch.Y, -0.25f);
        // A default ControllerButtons carries no touch, which lifts the finger and releases the
        // trigger.
        simulated.Screen().Touch(phone::ControllerButtons{});
        r = Update(c);
        EXPECT_EQ(r.up, ZV_CONTROLLER_BUTTON_TRIGGER);
        EXPECT_EQ(r.touchUp, 1u);
    }
    // A leftover folder should not fail the test, so the error is taken and ignored; the overload
    // without an error code would throw.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// The callback has no parameter for user data, so the running test's log is reached through this
// global. It has to be set before a notice can arrive, as OnResolution uses it unchecked.
CallbackLog* g_Resolutions = nullptr;
// Packs both sizes into one number: 2400 by 1080 becomes 24001080. Heights below 10000 keep
// different sizes apart.
void OnResolution(int32_t width, int32_t height) { g_Resolutions->Add("resolution", 0, width * 10000 + height, 0); }

class DisplayTest : public SimulatorTest {};

TEST_F(DisplayTest, AStartedDisplayHearsThePhonesScreenChangeSize) {
    CallbackLog log;
    g_Resolutions = &log;
    uint64_t started = 0, idle = 0;
    ASSERT_EQ(ZVDisplayCreate(&started), ZV_SUCCESS);
    ASSERT_EQ(ZVDisplayCreate(&idle), ZV_SUCCESS);
    ASSERT_EQ(ZVDisplaySetMainDisplayResolutionCallback(started, &OnResolution), ZV_SUCCESS);
    // This display has a callback but is never started, so the single entry expected below also
    // shows that it stays silent.
    ASSERT_EQ(ZVDisplaySetMainDisplayResolutionCallback(idle, &OnResolution), ZV_SUCCESS);
    ASSERT_EQ(ZVDisplayStart(started), ZV_SUCCESS);
    sim().SetMainDisplayResolution(1080, 2400);  // the size it has: no notice
    sim().SetMainDisplayResolution(2400, 1080);
    auto entries = log.Take();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].value, 2400 * 10000 + 1080);
    EXPECT_EQ(entries[0].thread, sim().CallbackThreadId());
    ASSERT_EQ(ZVDisplayPause(started), ZV_SUCCESS);
    // A real change of size, so the silence comes from the pause.
    sim().SetMainDisplayResolution(1080, 2400);
    EXPECT_TRUE(log.Take().empty());
    EXPECT_EQ(ZVDisplayPause(idle), ZV_FAILURE);  // never started
    // The log ends with this test, so the global must not keep pointing at it.
    g_Resolutions = nullptr;
}

}  // namespace
}  // namespace zvsim::testing
