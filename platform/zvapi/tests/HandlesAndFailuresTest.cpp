/*
 * Checks how the API answers handles it should not accept and results that are forced on it. The
 * first group tries unknown, destroyed, foreign and outdated handles and expects an
 * invalid-argument answer. The second plants failures by function name in the simulator, reads its
 * log of calls and unplugs the glasses. The fixtures add nothing to the shared base, while the
 * last test works on the simulator instance directly and has to restore it itself.
 */
#include <functional>
#include <string>

#include "SimulatorTestSupport.h"

namespace zvsim::testing {
namespace {

class HandlesTest : public SimulatorTest {};

// A call of every module on a handle it does not own answers InvalidArgument and never crashes.
TEST_F(HandlesTest, UnknownDestroyedAndForeignHandlesAreInvalid) {
    uint64_t tracking = 0, hmd = 0, control = 0, rendering = 0, display = 0, controller = 0;
    ASSERT_EQ(ZVTrackingCreate(&tracking), ZV_SUCCESS);
    ASSERT_EQ(ZVHMDCreate(&hmd), ZV_SUCCESS);
    ASSERT_EQ(ZVGlassesControlCreate(&control), ZV_SUCCESS);
    ASSERT_EQ(ZVRenderingCreate(&rendering), ZV_SUCCESS);
    ASSERT_EQ(ZVDisplayCreate(&display), ZV_SUCCESS);
    ASSERT_EQ(ZVControllerCreate(&controller), ZV_SUCCESS);
    // Made and destroyed at once, to get a number that was a valid handle a moment ago.
    uint64_t destroyed = 0;
    ASSERT_EQ(ZVHMDCreate(&destroyed), ZV_SUCCESS);
    ASSERT_EQ(ZVHMDDestroy(destroyed), ZV_SUCCESS);

    // Four ways to be wrong: zero, a number that was not handed out, a destroyed handle, and a
    // live handle with bit 40 flipped. The last differs from a valid one in a single high bit, so
    // a lookup that ignored the upper bits would accept it.
    const uint64_t bad[] = {0, 12345, destroyed, tracking ^ (1ull << 40)};
    ZVMat4f m{};
    int32_t i = 0;
    uint64_t u = 0;
    uint32_t mask = 0;
    ZVResolution r{};
    // Some of these lambdas capture the out variables and some capture nothing. std::function
    // gives them one type, so they fit in one array.
    const std::function<ZVResult(uint64_t)> calls[] = {
        [](uint64_t h) { return ZVTrackingStart(h); },
        [&](uint64_t h) { return ZVTrackingGetHMDTimeNanos(h, &u); },
        [&](uint64_t h) { return ZVHeadTrackingCreate(h, &u); },
        [](uint64_t h) { return ZVHMDPause(h); },
        [&](uint64_t h) { return ZVHMDGetEyeResolution(h, 0, &r); },
        [](uint64_t h) { return ZVGlassesControlStart(h); },
        [&](uint64_t h) { return ZVGlassesControlGetBrightness(h, &i); },
        [](uint64_t h) { return ZVRenderingStart(h); },
        [&](uint64_t h) { return ZVFrameCreate(h, &u); },
        [&](uint64_t h) { return ZVRenderingGetFramePresentTime(h, &u); },
        [](uint64_t h) { return ZVDisplayStart(h); },
        [](uint64_t h) { return ZVControllerStart(h); },
        [&](uint64_t h) { return ZVControllerGetCount(h, &i); },
        [&](uint64_t h) { return ZVControllerStateGetPose(h, &m); },
        [&](uint64_t h) { return ZVControllerStateGetButtonState(h, &mask); },
        [](uint64_t h) { return ZVControllerStateUpdate(h); },
    };
    // Runs 16 calls on 4 handles, 64 checks in all. The message prints the call's index before
    // switching to hex, so the index reads as decimal and the handle as hex.
    for (uint64_t handle : bad)
        for (std::size_t c = 0; c < std::size(calls); ++c)
            EXPECT_EQ(calls[c](handle), ZV_INVALID_ARGUMENT) << "call " << c << " on " << std::hex << handle;
    // A handle of one kind is refused by another kind's functions.
    EXPECT_EQ(ZVHMDPause(tracking), ZV_INVALID_ARGUMENT);
    EXPECT_EQ(ZVTrackingStart(rendering), ZV_INVALID_ARGUMENT);
    // The controller module is not a controller state, although states are made from it.
    EXPECT_EQ(ZVControllerStateUpdate(controller), ZV_INVALID_ARGUMENT);
}

TEST_F(HandlesTest, DestroyingAModuleInvalidatesWhatItMade) {
    const Tracking t = StartTracking();
    uint64_t pose = 0;
    ASSERT_EQ(ZVHeadTrackingAcquireTrackingPose(t.tracking, t.head, Simulator::kClockStart, &pose), ZV_SUCCESS);
    uint64_t rendering = 0, frame = 0, controller = 0, state = 0;
    ASSERT_EQ(ZVRenderingCreate(&rendering), ZV_SUCCESS);
    ASSERT_EQ(ZVFrameCreate(rendering, &frame), ZV_SUCCESS);
    ASSERT_EQ(ZVControllerCreate(&controller), ZV_SUCCESS);
    ASSERT_EQ(ZVControllerStateCreate(controller, 0, &state), ZV_SUCCESS);

    // The parents are destroyed while the pose, head, frame and state are still alive. Those were
    // never destroyed on their own, so the refusals below come from the parent's end.
    ASSERT_EQ(ZVTrackingDestroy(t.tracking), ZV_SUCCESS);
    ASSERT_EQ(ZVRenderingDestroy(rendering), ZV_SUCCESS);
    ASSERT_EQ(ZVControllerDestroy(controller), ZV_SUCCESS);
    ZVMat4f m{};
    EXPECT_EQ(ZVTrackingPoseGetPose(t.tracking, pose, &m), ZV_INVALID_ARGUMENT);
    EXPECT_EQ(ZVHeadTrackingDestroy(t.tracking, t.head), ZV_INVALID_ARGUMENT);
    EXPECT_EQ(ZVFrameSetFlag(rendering, frame, 0), ZV_INVALID_ARGUMENT);
    EXPECT_EQ(ZVControllerStateUpdate(state), ZV_INVALID_ARGUMENT);
    // Destroying the same module twice is refused as well.
    EXPECT_EQ(ZVTrackingDestroy(t.tracking), ZV_INVALID_ARGUMENT);
}

TEST_F(HandlesTest, AFrameBelongsToItsRenderingAndAPoseToItsTracking) {
    uint64_t first = 0, second = 0, frame = 0;
    ASSERT_EQ(ZVRenderingCreate(&first), ZV_SUCCESS);
    ASSERT_EQ(ZVRenderingCreate(&second), ZV_SUCCESS);
    ASSERT_EQ(ZVFrameCreate(first, &frame), ZV_SUCCESS);
    EXPECT_EQ(ZVFrameSetPresentTime(second, frame, 5), ZV_INVALID_ARGUMENT);
    EXPECT_EQ(ZVFrameDestroy(second, frame), ZV_INVALID_ARGUMENT);
    // The refused destroy above left the frame alive, so its real owner can still destroy it.
    EXPECT_EQ(ZVFrameDestroy(first, frame), ZV_SUCCESS);

    const Tracking a = StartTracking();
    const Tracking b = StartTracking();
    uint64_t pose = 0;
    ASSERT_EQ(ZVHeadTrackingAcquireTrackingPose(a.tracking, a.head, Simulator::kClockStart, &pose), ZV_SUCCESS);
    // The head comes from the other tracking. The call is handed the pose variable that already
    // holds a valid pose, and the later use of it relies on a refused call leaving it alone.
    EXPECT_EQ(ZVHeadTrackingAcquireTrackingPose(b.tracking, a.head, Simulator::kClockStart, &pose), ZV_INVALID_ARGUMENT);
    ZVMat4f m{};
    EXPECT_EQ(ZVTrackingPoseGetPose(b.tracking, pose, &m), ZV_INVALID_ARGUMENT);
    // Succeeds only if the pose is still the one acquired from the first tracking.
    EXPECT_EQ(ZVTrackingPoseDestroy(a.tracking, pose), ZV_SUCCESS);
}

TEST_F(HandlesTest, NoHandleOutlivesAReset) {
    uint64_t tracking = 0;
    ASSERT_EQ(ZVTrackingCreate(&tracking), ZV_SUCCESS);
    ASSERT_TRUE(Reset("Kestrel"));
    EXPECT_EQ(ZVTrackingStart(tracking), ZV_INVALID_ARGUMENT);
    uint64_t fresh = 0;
    ASSERT_EQ(ZVTrackingCreate(&fresh), ZV_SUCCESS);
    // A new handle does not repeat the old number, so a caller still holding the old one cannot
    // reach the new module by accident.
    EXPECT_NE(fresh, tracking);
}

TEST_F(HandlesTest, OutPointersThatAreNullAreInvalidAndOutValuesStayOnFailure) {
    EXPECT_EQ(ZVTrackingCreate(nullptr), ZV_INVALID_ARGUMENT);
    EXPECT_EQ(ZVGetVersion(nullptr), ZV_INVALID_ARGUMENT);
    uint64_t hmd = 0;
    ASSERT_EQ(ZVHMDCreate(&hmd), ZV_SUCCESS);
    EXPECT_EQ(ZVHMDGetEyeResolution(hmd, 0, nullptr), ZV_INVALID_ARGUMENT);
    // Given real values beforehand, so that a refused call which wrote to it would be noticed.
    ZVResolution preset{1920, 1080};
    EXPECT_EQ(ZVHMDGetEyeResolution(hmd, 9, &preset), ZV_INVALID_ARGUMENT);
    EXPECT_EQ(preset.width, 1920);
}

class FailureInjectionTest : public SimulatorTest {};

TEST_F(FailureInjectionTest, AnInjectedResultComesOnceThenTheCallWorks) {
    uint64_t control = 0;
    ASSERT_EQ(ZVGlassesControlCreate(&control), ZV_SUCCESS);
    // Without a count the planted failure is used up by one call.
    sim().InjectFailure("ZVGlassesControlStart", ZV_GLASSES_DISCONNECT);
    EXPECT_EQ(ZVGlassesControlStart(control), ZV_GLASSES_DISCONNECT);
    EXPECT_EQ(ZVGlassesControlStart(control), ZV_SUCCESS);
}

TEST_F(FailureInjectionTest, CountsAlwaysAndClearingHold) {
    int32_t type = 0;
    uint64_t hmd = 0;
    ASSERT_EQ(ZVHMDCreate(&hmd), ZV_SUCCESS);
    sim().InjectFailure("ZVHMDGetDeviceType", ZV_FAILURE, 3);
    // Uses up the count of 3 exactly; the fourth call, below, goes through.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ZVHMDGetDeviceType(hmd, &type), ZV_FAILURE);
    EXPECT_EQ(ZVHMDGetDeviceType(hmd, &type), ZV_SUCCESS);
    EXPECT_EQ(type, ZV_DEVICE_TYPE_KESTREL);

    // From here the create fails on each call until the failures are cleared. The hmd made earlier
    // stays usable.
    sim().InjectFailure("ZVHMDCreate", ZV_NOT_ENOUGH_MEMORY, ApiMonitor::kAlways);
    uint64_t other = 0;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ZVHMDCreate(&other), ZV_NOT_ENOUGH_MEMORY);
    // An injected failure does nothing else: no handle was made.
    EXPECT_EQ(other, 0u);
    // Other functions are untouched.
    EXPECT_EQ(ZVHMDPause(hmd), ZV_SUCCESS);
    sim().ClearFailures();
    EXPECT_EQ(ZVHMDCreate(&other), ZV_SUCCESS);
}

TEST_F(FailureInjectionTest, TheCallLogNamesFunctionHandleAndThread) {
    uint64_t hmd = 0;
    ASSERT_EQ(ZVHMDCreate(&hmd), ZV_SUCCESS);
    // Drops the create above from the log, so that the two calls below are its whole content.
    sim().ClearCalls();
    int32_t type = 0;
    ZVHMDGetDeviceType(hmd, &type);
    // Joined before the log is read, which fixes the order of the two entries. The handle is
    // captured by value, so the thread shares no variable with the test.
    std::thread([hmd] { ZVHMDPause(hmd); }).join();
    const std::vector<ApiCall> calls = sim().Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_STREQ(calls[0].function, "ZVHMDGetDeviceType");
    EXPECT_EQ(calls[0].handle, hmd);
    EXPECT_EQ(calls[0].thread, std::this_thread::get_id());
    EXPECT_STREQ(calls[1].function, "ZVHMDPause");
    EXPECT_NE(calls[1].thread, std::this_thread::get_id());
    EXPECT_EQ(sim().CountCalls("ZVHMDPause"), 1u);
}

TEST_F(FailureInjectionTest, UnpluggedGlassesRefuseToMakeOrStartModules) {
    ASSERT_TRUE(Reset("Kestrel", false));
    uint64_t handle = 0;
    EXPECT_EQ(ZVGlassesControlCreate(&handle), ZV_GLASSES_DISCONNECT);
    // Being unplugged is reported ahead of a bad handle: this is a disconnect, not an invalid
    // argument.
    EXPECT_EQ(ZVGlassesControlStart(handle), ZV_GLASSES_DISCONNECT) << "the failed create's handle";
    EXPECT_EQ(ZVTrackingCreate(&handle), ZV_GLASSES_DISCONNECT);
    EXPECT_EQ(ZVHMDCreate(&handle), ZV_GLASSES_DISCONNECT);
    // Plugging in is enough to make creating work again; no reset is needed.
    sim().Plug();
    ASSERT_EQ(ZVGlassesControlCreate(&handle), ZV_SUCCESS);
    sim().Unplug();
    EXPECT_EQ(ZVGlassesControlStart(handle), ZV_GLASSES_DISCONNECT);
    // Cleaning up still works.
    EXPECT_EQ(ZVGlassesControlStop(handle), ZV_SUCCESS);
    // Stop and destroy succeed while unplugged, so callers can release what they hold after a
    // disconnect.
    EXPECT_EQ(ZVGlassesControlDestroy(handle), ZV_SUCCESS);
}

// Uses the instance without the fixture because the reset itself is under test and is meant to
// fail.
TEST(ProfileLoadTest, AMissingProfileLeavesTheGlassesUnplugged) {
    Simulator& sim = Simulator::Instance();
    SimulatorOptions options;
    options.profile = "NoSuchModel";
    EXPECT_FALSE(sim.Reset(options));
    uint64_t handle = 0;
    EXPECT_EQ(ZVHMDCreate(&handle), ZV_GLASSES_DISCONNECT);
    // With no profile loaded, plugging in has no effect and the glasses stay detached.
    sim.Plug();
    EXPECT_FALSE(sim.attached());
    // Returns the shared instance to its default options, so that tests running later in this
    // process do not meet glasses without a profile.
    ASSERT_TRUE(sim.Reset());
}

}  // namespace
}  // namespace zvsim::testing
