/*
 * Checks what a tracking answers for a given time: the pose, the reason for lost tracking, and the
 * frame times derived from the clock. Tests script the simulator with keyframes, a live pose or
 * lost ranges, start a tracking, and ask for poses at times counted from the clock's start. As the
 * manual clock stands still between calls, both sides of a boundary can be checked to the
 * nanosecond. The last test runs on the steady clock instead and so stays outside the fixture.
 */
#include "SimulatorTestSupport.h"

namespace zvsim::testing {
namespace {

constexpr uint64_t kSecond = 1'000'000'000ull;
constexpr uint64_t T0 = Simulator::kClockStart;

class TrackingTest : public SimulatorTest {};

TEST_F(TrackingTest, AnAcquireAtTReturnsTheScriptedPoseAtT) {
    const engine::Pose a({0, 1.6f, 0}, engine::Quaternion::Euler(0, 0, 0));
    const engine::Pose b({1, 1.6f, 2}, engine::Quaternion::Euler(0, 90, 0));
    // The pose depends on the time asked for, not on the clock, which this test does not move.
    // Between keyframes both position and rotation are interpolated: T0 + 2 s is halfway from 1 s
    // to 3 s, which gives x 0.5, z 1 and a yaw of 45 degrees.
    sim().AddPoseKeyframe(T0 + kSecond, a);
    sim().AddPoseKeyframe(T0 + 3 * kSecond, b);
    const Tracking t = StartTracking();
    struct Case {
        uint64_t time;
        engine::Pose expected;
    } cases[] = {
        {T0, a},  // before the first keyframe: held
        {T0 + kSecond, a},
        {T0 + 2 * kSecond, {{0.5f, 1.6f, 1}, engine::Quaternion::Euler(0, 45, 0)}},
        {T0 + 3 * kSecond, b},
        {T0 + 9 * kSecond, b},  // after the last: held
    };
    for (const Case& c : cases) {
        engine::Pose pose;
        // The start value matches no expected reason, so a read that did not write it would fail
        // the check.
        int32_t reason = -7;
        ASSERT_EQ(PoseAt(t, c.time, pose, reason), ZV_SUCCESS);
        EXPECT_EQ(reason, ZV_LOST_TRACKING_REASON_NONE);
        ExpectPoseNear(pose, c.expected);
    }
}

TEST_F(TrackingTest, PosesAreRefusedUntilTrackingRunsAndWhilePaused) {
    uint64_t tracking = 0, head = 0, pose = 0;
    ASSERT_EQ(ZVTrackingCreate(&tracking), ZV_SUCCESS);
    // Head tracking may be created before the start, and the same handle serves through start,
    // pause and resume.
    ASSERT_EQ(ZVHeadTrackingCreate(tracking, &head), ZV_SUCCESS);
    EXPECT_EQ(ZVHeadTrackingAcquireTrackingPose(tracking, head, T0, &pose), ZV_TRACKING_NOT_RUNNING);
    // A refused acquire leaves the handle at 0, so there is no pose to destroy.
    EXPECT_EQ(pose, 0u);
    ASSERT_EQ(ZVTrackingStart(tracking), ZV_SUCCESS);
    EXPECT_EQ(ZVHeadTrackingAcquireTrackingPose(tracking, head, T0, &pose), ZV_SUCCESS);
    EXPECT_EQ(ZVTrackingPoseDestroy(tracking, pose), ZV_SUCCESS);
    ASSERT_EQ(ZVTrackingPause(tracking), ZV_SUCCESS);
    EXPECT_EQ(ZVHeadTrackingAcquireTrackingPose(tracking, head, T0, &pose), ZV_TRACKING_NOT_RUNNING);
    ASSERT_EQ(ZVTrackingResume(tracking), ZV_SUCCESS);
    EXPECT_EQ(ZVHeadTrackingAcquireTrackingPose(tracking, head, T0, &pose), ZV_SUCCESS);
}

TEST_F(TrackingTest, AModeSwitchReportsInitializingForItsScriptedTime) {
    sim().SetModeSwitchDuration(kSecond / 2);
    const Tracking t = StartTracking();
    // The window opens at the clock's time when the mode is switched, so the clock has to move
    // first. It covers T0 + 1 s up to but not including T0 + 1.5 s, and a time just before the
    // switch still reads as tracked.
    sim().SetClock(T0 + kSecond);
    ASSERT_EQ(ZVTrackingSetTrackingMode(t.tracking, ZV_TRACKING_MODE_3DOF), ZV_SUCCESS);
    struct Case {
        uint64_t time;
        int32_t reason;
    } cases[] = {
        {T0 + kSecond - 1, ZV_LOST_TRACKING_REASON_NONE},
        {T0 + kSecond, ZV_LOST_TRACKING_REASON_INITIALIZING},
        {T0 + kSecond + kSecond / 2 - 1, ZV_LOST_TRACKING_REASON_INITIALIZING},
        {T0 + kSecond + kSecond / 2, ZV_LOST_TRACKING_REASON_NONE},
    };
    for (const Case& c : cases) {
        engine::Pose pose;
        int32_t reason = -7;
        ASSERT_EQ(PoseAt(t, c.time, pose, reason), ZV_SUCCESS);
        EXPECT_EQ(reason, c.reason) << "at +" << (c.time - T0) << " ns";
    }
    // Switching to the mode in use changes nothing.
    sim().SetClock(T0 + 5 * kSecond);
    // A new window would open at exactly this time, so reading NONE at the same instant shows that
    // there is none.
    ASSERT_EQ(ZVTrackingSetTrackingMode(t.tracking, ZV_TRACKING_MODE_3DOF), ZV_SUCCESS);
    engine::Pose pose;
    int32_t reason = -7;
    ASSERT_EQ(PoseAt(t, T0 + 5 * kSecond, pose, reason), ZV_SUCCESS);
    EXPECT_EQ(reason, ZV_LOST_TRACKING_REASON_NONE);
}

TEST_F(TrackingTest, LostRangesGiveTheirReasonAndHoldThePoseOfTheirStart) {
    sim().AddPoseKeyframe(T0, engine::Pose({0, 0, 0}, engine::Quaternion::identity));
    sim().AddPoseKeyframe(T0 + 4 * kSecond, engine::Pose({4, 0, 0}, engine::Quaternion::identity));
    // With these keyframes x equals the seconds since T0, so a held x tells when the pose was
    // frozen. At 2.5 s both ranges apply and the one added later decides reason and pose alike: x
    // is 2, not 1. The end is exclusive, so at 3 s tracking is back and x jumps to 3.
    sim().AddLostTracking(T0 + kSecond, T0 + 3 * kSecond, ZV_LOST_TRACKING_REASON_EXCESSIVE_MOTION);
    sim().AddLostTracking(T0 + 2 * kSecond, T0 + 3 * kSecond, ZV_LOST_TRACKING_REASON_RELOCALIZING);
    const Tracking t = StartTracking();
    struct Case {
        uint64_t time;
        int32_t reason;
        float x;
    } cases[] = {
        {T0 + kSecond / 2, ZV_LOST_TRACKING_REASON_NONE, 0.5f},
        {T0 + kSecond, ZV_LOST_TRACKING_REASON_EXCESSIVE_MOTION, 1.0f},
        {T0 + kSecond + kSecond / 2, ZV_LOST_TRACKING_REASON_EXCESSIVE_MOTION, 1.0f},
        {T0 + 2 * kSecond + kSecond / 2, ZV_LOST_TRACKING_REASON_RELOCALIZING, 2.0f},  // the later range holds
        {T0 + 3 * kSecond, ZV_LOST_TRACKING_REASON_NONE, 3.0f},
    };
    for (const Case& c : cases) {
        engine::Pose pose;
        int32_t reason = -7;
        ASSERT_EQ(PoseAt(t, c.time, pose, reason), ZV_SUCCESS);
        EXPECT_EQ(reason, c.reason);
        EXPECT_NEAR(pose.position.x, c.x, 1e-4f);
    }
}

TEST_F(TrackingTest, ModesKeepWhatTheyTrack) {
    const engine::Pose head({0.3f, 1.6f, -0.2f}, engine::Quaternion::Euler(10, 30, 0));
    sim().SetLivePose(head);
    struct Case {
        int32_t mode;
        engine::Pose expected;
    } cases[] = {
        {ZV_TRACKING_MODE_6DOF, head},
        {ZV_TRACKING_MODE_3DOF, {engine::Vector3::zero, head.rotation}},
        {ZV_TRACKING_MODE_0DOF, engine::Pose::identity},
        {ZV_TRACKING_MODE_0DOF_STAB, engine::Pose::identity},
    };
    for (const Case& c : cases) {
        // A tracking of its own for each mode, set before the start, keeps mode switches and their
        // initializing time out of this test.
        const Tracking t = StartTracking(c.mode);
        engine::Pose pose;
        int32_t reason = 0;
        ASSERT_EQ(PoseAt(t, T0, pose, reason), ZV_SUCCESS);
        ExpectPoseNear(pose, c.expected);
        EXPECT_EQ(ZVTrackingDestroy(t.tracking), ZV_SUCCESS);
    }
}

TEST_F(TrackingTest, ModesTheModelLacksAreUnsupportedAndBadModesInvalid) {
    // This replaces the glasses from SetUp, so it has to come before the tracking is created.
    ASSERT_TRUE(Reset("Plover"));  // three degrees of freedom only
    uint64_t tracking = 0;
    ASSERT_EQ(ZVTrackingCreate(&tracking), ZV_SUCCESS);
    // A real mode that the model lacks gets a different result from a number that is no mode at
    // all. A refusal leaves the tracking able to take a valid mode later, and the model's limit
    // also holds for the setter used while running.
    EXPECT_EQ(ZVTrackingInitSetTrackingMode(tracking, ZV_TRACKING_MODE_6DOF), ZV_UNSUPPORTED);
    EXPECT_EQ(ZVTrackingInitSetTrackingMode(tracking, 4), ZV_INVALID_ARGUMENT);
    EXPECT_EQ(ZVTrackingInitSetTrackingMode(tracking, -1), ZV_INVALID_ARGUMENT);
    EXPECT_EQ(ZVTrackingInitSetTrackingMode(tracking, ZV_TRACKING_MODE_3DOF), ZV_SUCCESS);
    ASSERT_EQ(ZVTrackingStart(tracking), ZV_SUCCESS);
    EXPECT_EQ(ZVTrackingSetTrackingMode(tracking, ZV_TRACKING_MODE_6DOF), ZV_UNSUPPORTED);
    EXPECT_EQ(ZVTrackingSetTrackingMode(tracking, ZV_TRACKING_MODE_0DOF), ZV_SUCCESS);
}

TEST_F(TrackingTest, RecenteringMakesTheCurrentHeadingAndPositionTheOrigin) {
    const engine::Pose head({1, 1.6f, 2}, engine::Quaternion::Euler(20, 90, 0));
    sim().SetLivePose(head);
    const Tracking t = StartTracking();
    // Recentring takes the head's pose at the time of the call, so the live pose is set before it.
    // The whole position goes, height included: 1.6 becomes 0.
    ASSERT_EQ(ZVTrackingRecenter(t.tracking), ZV_SUCCESS);
    engine::Pose pose;
    int32_t reason = 0;
    ASSERT_EQ(PoseAt(t, T0, pose, reason), ZV_SUCCESS);
    // Heading and position are gone; the pitch stays.
    ExpectPoseNear(pose, {engine::Vector3::zero, engine::Quaternion::Euler(20, 0, 0)});
}

TEST_F(TrackingTest, TimesFollowTheGlassesClockAndTheDisplayPeriod) {
    const Tracking t = StartTracking();
    uint64_t rendering = 0;
    ASSERT_EQ(ZVRenderingCreate(&rendering), ZV_SUCCESS);
    // Integer division gives 16,666,666 ns. The checks below are exact, so the simulator has to
    // truncate its period in the same way.
    const uint64_t period = 1'000'000'000ull / 60;
    // The odd 123 ns show that present times count from now and are not rounded to a grid of
    // frames.
    sim().SetClock(T0 + 123);
    uint64_t now = 0, predict = 0, present = 0, third = 0;
    ASSERT_EQ(ZVTrackingGetHMDTimeNanos(t.tracking, &now), ZV_SUCCESS);
    ASSERT_EQ(ZVHeadTrackingGetRecommendPredictTime(t.tracking, t.head, &predict), ZV_SUCCESS);
    ASSERT_EQ(ZVRenderingGetFramePresentTime(rendering, &present), ZV_SUCCESS);
    // The count is of frames after the next one, so 2 gives now + (2 + 1) * period. A negative
    // count is refused.
    ASSERT_EQ(ZVRenderingGetFramePresentTimeByCount(rendering, 2, &third), ZV_SUCCESS);
    EXPECT_EQ(now, T0 + 123);
    // The predict time is a span, while the present times are points on the glasses' clock.
    EXPECT_EQ(predict, period);
    EXPECT_EQ(present, now + period);
    EXPECT_EQ(third, now + 3 * period);
    EXPECT_EQ(ZVRenderingGetFramePresentTimeByCount(rendering, -1, &third), ZV_INVALID_ARGUMENT);
}

// A plain TEST, since the fixture would select the manual clock; Reset without options gives the
// steady one.
TEST(SteadyClockTest, TheSteadyClockStartsAtTheClockStartAndMoves) {
    Simulator& sim = Simulator::Instance();
    ASSERT_TRUE(sim.Reset());
    const uint64_t first = sim.Now();
    EXPECT_GE(first, Simulator::kClockStart);
    EXPECT_LT(first, Simulator::kClockStart + 60 * kSecond);
    // Two reads in a row can give the same value, so the loop reads until the time changes. A
    // clock that stood still would hang the test here.
    uint64_t later = first;
    while (later == first) later = sim.Now();
    EXPECT_GT(later, first);
}

}  // namespace
}  // namespace zvsim::testing
