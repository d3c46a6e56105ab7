/*
 * These tests drive the native tracking and head tracking modules directly against the simulator,
 * mostly without a session. Both modules hang on one NativeInterface, which also carries the
 * tracking and rendering handles, so what one part stores there decides what another may ask of
 * the library. The tests compare results together with the simulator's record of calls, which
 * shows whether a refusal came from the module itself or from the library. The last test goes one
 * level up and runs the subsystem that creates and destroys both modules.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/host/Host.h"
#include "foundation/tests/support/LogCapture.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/session/NativeInterface.h"
#include "sdk/core/tests/support/TrackingFixture.h"
#include "sdk/core/tracking/ZVTrackingSubsystem.h"
#include "zvapi/Simulator.h"

namespace dirudu {
namespace {

using engine::LogType;
using Reason = LostTrackingReason;

class NativeTrackingTest : public ::testing::Test {
protected:
    void SetUp() override {
        zvsim::SimulatorOptions options;
        // With a manual clock, time does not move by itself between a call and its check, so times
        // can be compared exactly.
        options.clock = zvsim::ClockMode::Manual;
        ASSERT_TRUE(Sim().Reset(options));
        Sim().AddPoseKeyframe(zvsim::Simulator::kClockStart, m_Head);
    }
    void TearDown() override { Sim().Reset(); }
    static zvsim::Simulator& Sim() { return zvsim::Simulator::Instance(); }
    // Tracking and head tracking made on the holder; started unless asked.
    void Make(bool start = true) {
        ASSERT_TRUE(m_Native.NativeTracking.Create());
        if (start) {
            ASSERT_TRUE(m_Native.NativeTracking.Start());
        }
        ASSERT_TRUE(m_Native.NativeHeadTracking.Start());
    }

    engine::Host m_Host;
    testing::LogCapture m_Log;
    // Members are destroyed in reverse order, so this holder goes first, while the host and the
    // log capture still exist.
    NativeInterface m_Native{nullptr};
    const engine::Pose m_Head{{0.5f, 1.6f, -2}, engine::Quaternion::Euler(10, 20, 0)};
    // Differs from both the identity and the scripted head, so a check can tell a pose left alone
    // from one reset or one read.
    const engine::Pose m_Given{{9, 9, 9}, engine::Quaternion::Euler(0, 45, 0)};
};

TEST_F(NativeTrackingTest, TheFramesHeadPoseInEveryCase) {
    struct Case {
        const char* What;
        bool Make;
        bool Start;
        const char* Fail;  // a function that fails once, or none
        bool Result;
        Reason WantReason;
        bool PoseRead;   // the pose is the head's (else: the one given, or the identity without modules)
        bool TimeIsPresent;
    };
    // Success does not imply a pose: with nothing tracked yet the call returns true with a time
    // and a reason, but leaves the pose alone. When the pose cannot be read it returns false and
    // changes neither pose nor time.
    const Case cases[] = {
        {"no modules", false, false, nullptr, false, Reason::NONE, false, false},
        {"nothing tracked yet", true, false, nullptr, true, Reason::PRE_INITIALIZING, false, true},
        {"tracked", true, true, nullptr, true, Reason::NONE, true, true},
        {"the pose cannot be read", true, true, "ZVTrackingPoseGetPose", false, Reason::NONE, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Called by hand on top of the framework's own call, so that each case gets a fresh
        // simulator. It does nothing but reset the simulator and script the head, so repeating it
        // is harmless.
        SetUp();
        NativeInterface native(nullptr);
        if (c.Make) {
            ASSERT_TRUE(native.NativeTracking.Create());
            if (c.Start) {
                ASSERT_TRUE(native.NativeTracking.Start());
            }
            // Head tracking is started even where tracking is not; that is how the case with
            // nothing tracked yet arises.
            ASSERT_TRUE(native.NativeHeadTracking.Start());
        }
        if (c.Fail) Sim().InjectFailure(c.Fail, ZV_FAILURE);
        // Creating the modules made calls and perhaps log lines of its own. They are dropped so
        // that the counts below belong to the one call under test.
        Sim().ClearCalls();
        m_Log.Clear();
        engine::Pose pose = m_Given;
        Reason reason = Reason::NONE;
        // A marker value: if 77 is still there afterwards, the call did not write the time.
        std::uint64_t time = 77;
        EXPECT_EQ(native.NativeHeadTracking.GetFramePresentHeadPose(pose, reason, time), c.Result);
        EXPECT_EQ(reason, c.WantReason);
        // Without modules the outputs are overwritten with the identity and 0, whereas a failed
        // read leaves them as they were.
        if (!c.Make) {
            EXPECT_EQ(pose, engine::Pose::identity);
            EXPECT_EQ(time, 0u);
            EXPECT_EQ(m_Log.Count(LogType::Error, "[Error][NativeTrack] GetFramePresentHeadPose: trackingHandle is zero"), 1);
        } else if (c.PoseRead) {
            EXPECT_NEAR((pose.position - m_Head.position).Magnitude(), 0.0f, 1e-5f);
        } else {
            EXPECT_EQ(pose, m_Given) << "the frame keeps its pose";
        }
        if (c.TimeIsPresent) {
            // The frame being prepared is presented one frame period from now.
            EXPECT_EQ(time, Sim().Now() + Sim().FramePeriod());
        } else if (c.Make) {
            EXPECT_EQ(time, 77u);
        }
        // Every tracking pose acquired is released.
        const std::size_t acquired = Sim().CountCalls("ZVHeadTrackingAcquireTrackingPose");
        // Without a started tracking an acquire may be called but yields no pose, so the expected
        // number of releases is 0 and not the number of acquire calls.
        const bool gotOne = c.Make && c.Start;
        EXPECT_EQ(Sim().CountCalls("ZVTrackingPoseDestroy"), gotOne ? acquired : 0u);
        TearDown();
    }
}

TEST_F(NativeTrackingTest, HeadPosesByTimeReleaseTheirTrackingPoseAlsoWhenTheReadFails) {
    engine::Pose pose = m_Given;
    EXPECT_FALSE(m_Native.NativeHeadTracking.GetHeadPose(pose, Sim().Now()));
    EXPECT_EQ(pose, engine::Pose::identity) << "no module";
    Make();
    // This failure applies to one call, so the next read, by GetHeadPoseRecommend, succeeds
    // without anything being cleared.
    Sim().InjectFailure("ZVTrackingPoseGetPose", ZV_FAILURE);
    pose = m_Given;
    EXPECT_FALSE(m_Native.NativeHeadTracking.GetHeadPose(pose, Sim().Now()));
    EXPECT_EQ(pose, m_Given);
    // The acquired tracking pose is released although reading it failed; otherwise every failed
    // read would leave one behind.
    EXPECT_EQ(Sim().CountCalls("ZVTrackingPoseDestroy"), 1u);
    ASSERT_TRUE(m_Native.NativeHeadTracking.GetHeadPoseRecommend(pose));
    EXPECT_NEAR(pose.position.z, -2.0f, 1e-5f);
    EXPECT_EQ(m_Native.NativeHeadTracking.GetHMDTimeNanos(), Sim().Now());
}

TEST_F(NativeTrackingTest, PresentTimesComeFromTheRenderingModuleWhenThereIsOne) {
    Make();
    std::uint64_t time = 0;
    // The tracking modules exist here, but a present time by count needs a rendering handle on the
    // holder.
    EXPECT_FALSE(m_Native.NativeHeadTracking.GetFramePresentTimeByCount(2, time));
    std::uint64_t rendering = 0;
    ASSERT_EQ(ZVRenderingCreate(&rendering), ZV_SUCCESS);
    m_Native.RenderingHandle = rendering;
    ASSERT_TRUE(m_Native.NativeHeadTracking.GetFramePresentTimeByCount(2, time));
    // The next frame is one period away and a count of 2 goes two frames beyond it, hence 3
    // periods.
    EXPECT_EQ(time, Sim().Now() + 3 * Sim().FramePeriod());
    Sim().ClearCalls();
    engine::Pose pose;
    Reason reason = Reason::NONE;
    ASSERT_TRUE(m_Native.NativeHeadTracking.GetFramePresentHeadPose(pose, reason, time));
    // The same call worked without a rendering module in the test of all cases. With a handle set
    // it asks that module, once, and the time is still one period ahead.
    EXPECT_EQ(Sim().CountCalls("ZVRenderingGetFramePresentTime"), 1u);
    EXPECT_EQ(time, Sim().Now() + Sim().FramePeriod());
}

TEST_F(NativeTrackingTest, ModulesOnAMissingHandleAnswerWithoutTheLibrary) {
    NativeTracking& tracking = m_Native.NativeTracking;
    EXPECT_FALSE(tracking.Start());
    EXPECT_FALSE(tracking.InitTrackingMode(TrackingMode::MODE_3DOF));
    EXPECT_FALSE(tracking.Pause());
    EXPECT_FALSE(tracking.Destroy());
    // Recenter returns nothing, so the empty call record below is the only sign that it stopped at
    // the missing handle.
    tracking.Recenter();
    EXPECT_TRUE(Sim().Calls().empty());
    // The exception among these functions: it passes the request on without a handle, and the
    // false comes from the library.
    EXPECT_FALSE(tracking.SwitchTrackingMode(TrackingMode::MODE_3DOF)) << "asked whatever the handle";
    EXPECT_EQ(Sim().CountCalls("ZVTrackingSetTrackingMode"), 1u);

    Make();
    EXPECT_NE(m_Native.TrackingHandle.load(), 0u);
    // The handle is kept in two places, and both must agree: other modules read the holder's copy.
    EXPECT_EQ(m_Native.TrackingHandle.load(), tracking.TrackingHandle());
    EXPECT_TRUE(tracking.Destroy());
    EXPECT_EQ(m_Native.TrackingHandle.load(), 0u);
    Sim().ClearCalls();
    // Destroying twice is allowed. The handle is already 0, so the second call returns false and
    // never reaches the library.
    EXPECT_FALSE(tracking.Destroy());
    EXPECT_TRUE(Sim().Calls().empty());
}

using ZVTrackingSubsystemTest = testing::TrackingFixture;

TEST_F(ZVTrackingSubsystemTest, StopWhilePausedAndStartAgainBothReachTheNativeModules) {
    ZVTrackingSubsystemDescriptor descriptor;
    ZVTrackingSubsystem& tracking = *descriptor.Create();
    // No session is made here, so the test supplies the native holder itself and takes it away
    // again at the end.
    Manager().SetNativeAPI(std::make_shared<NativeInterface>(nullptr));
    // The mode is set before the first start and not repeated, so the second start below has to
    // remember it.
    ASSERT_TRUE(tracking.InitTrackingMode(TrackingMode::MODE_3DOF));
    tracking.Start();
    tracking.Pause();
    Sim().ClearCalls();
    tracking.Stop();
    // Head tracking is destroyed before the tracking it was made on, and being paused does not
    // prevent either.
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"ZVHeadTrackingDestroy", "ZVTrackingDestroy"}));

    // Started again: a fresh native tracking in the mode last initialised, tracking again.
    Sim().ClearCalls();
    tracking.Start();
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"ZVTrackingCreate", "ZVTrackingInitSetTrackingMode",
                                                     "ZVTrackingStart", "ZVHeadTrackingCreate"}));
    // The head is placed away from the origin on purpose: in 3DoF the position has to come out as
    // zero, which proves that the remembered mode was applied.
    Sim().AddPoseKeyframe(zvsim::Simulator::kClockStart, {{1, 2, 3}, engine::Quaternion::identity});
    engine::Pose pose;
    // Starts from a value other than the expected one, so NONE must have been written by the call.
    LostTrackingReason reason = LostTrackingReason::PRE_INITIALIZING;
    std::uint64_t time = 0;
    ASSERT_TRUE(tracking.GetFramePresentHeadPose(pose, reason, time));
    EXPECT_EQ(reason, LostTrackingReason::NONE);
    EXPECT_EQ(pose.position, engine::Vector3::zero) << "3DoF";
    tracking.Stop();
    Manager().SetNativeAPI(nullptr);
}

}  // namespace
}  // namespace dirudu
