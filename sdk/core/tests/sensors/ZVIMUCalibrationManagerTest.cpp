/*
 * Drives the calibration manager frame by frame through complete, aborted, repeated and refused
 * runs on simulated glasses. A run goes from Start() through StartPhase() for each of the two
 * pitches to Finish, and Stop() returns it to None. The tests watch three things at once: the
 * manager's state, the callbacks gathered in m_Callbacks, and the calls that reach the simulated
 * library. Since the manager is a singleton that works through the session's tracking handle, a
 * test needs the session manager set up first and the run stopped afterwards.
 */
#include "sdk/core/sensors/ZVIMUCalibrationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/host/Host.h"
#include "foundation/tests/support/LogCapture.h"
#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/session/NativeInterface.h"
#include "zvapi/SimSensors.h"
#include "zvapi/Simulator.h"

namespace dirudu {
namespace {

using Phase = ZVIMUCalibrationPhase;
using State = ZVIMUCalibrationManager::State;
using Callbacks = std::vector<std::pair<Phase, bool>>;

// An eighth of a second: sums of it are exact on both clocks.
constexpr std::uint64_t kFrameNanos = 125'000'000;

// The session's native tracking on simulated glasses, the manager, and frames of 0.125 s on both
// the engine's and the glasses' clocks.
class ZVIMUCalibrationManagerTest : public ::testing::Test {
protected:
    // The manual clock moves only when a test advances it, which makes frame counts exact. A
    // failed ASSERT here keeps the test body from running on half-built state.
    void SetUp() override {
        zvsim::SimulatorOptions options;
        options.clock = zvsim::ClockMode::Manual;
        ASSERT_TRUE(Sim().Reset(options));
        DIRoraveUpdater::Initialize();
        ZVSessionManager::Instance().Reset();
        auto native = std::make_shared<NativeInterface>(nullptr);
        std::uint64_t tracking = 0;
        ASSERT_EQ(ZVTrackingCreate(&tracking), ZV_SUCCESS);
        native->TrackingHandle = tracking;
        ZVSessionManager::Instance().SetNativeAPI(native);
        Pitch(0);
    }
    // The manager stops first, while the session and its tracking handle still exist for an
    // unfinished run to be ended through; the simulator is reset last.
    void TearDown() override {
        Manager().Stop();
        ZVSessionManager::Instance().Reset();
        Sim().Reset();
    }
    static zvsim::Simulator& Sim() { return zvsim::Simulator::Instance(); }
    static ZVIMUCalibrationManager& Manager() { return ZVIMUCalibrationManager::Instance(); }
    // The head holds this pitch from now on.
    static void Pitch(float degreesUp) {
        Sim().ClearPoseKeyframes();
        Sim().AddPoseKeyframe(Sim().Now(), engine::Pose({0, 1.6f, 0}, engine::Quaternion::Euler(-degreesUp, 0, 0)));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Sim().AdvanceClock(kFrameNanos);
            m_Host.Step(0.125f);
        }
    }
    // Runs frames until the state is reached (at most 100); the frames it took.
    int FramesUntil(State state) {
        // The state is checked after each frame, so the smallest result is 1 and states passed
        // through within a single frame are not seen.
        for (int i = 1; i <= 100; ++i) {
            Frames(1);
            if (Manager().CurState() == state) return i;
        }
        // No frame count equals -1, so a state that is not reached fails the caller's comparison
        // instead of looping forever.
        return -1;
    }
    ZVIMUCalibrationManager::PhaseFinishCallback Record() {
        // The callback writes into this fixture, and the manager outlives it, which is another
        // reason why TearDown must stop the run.
        return [this](Phase phase, bool finished) { m_Callbacks.emplace_back(phase, finished); };
    }

    engine::Host m_Host;
    testing::LogCapture m_Log;
    Callbacks m_Callbacks;
};

TEST_F(ZVIMUCalibrationManagerTest, ARunOfBothPhasesEndsWithTheLibraryToldOfSuccessOnce) {
    // The second argument is the time to hold, in seconds: 3 s are 24 frames, so 12 frames give a
    // rate of 50.
    Manager().Start(5, 3);
    EXPECT_EQ(Manager().CurState(), State::Running);
    Pitch(20);
    EXPECT_NEAR(Manager().QueryPitch(), 20, 0.01);
    ASSERT_TRUE(Manager().StartPhase(Phase::PitchUp, 20, Record()));
    EXPECT_EQ(Manager().CurState(), State::PhaseRunning);
    Frames(12);
    EXPECT_EQ(Manager().PhaseRate(), 50);

    EXPECT_EQ(FramesUntil(State::PhaseFinishing), 12) << "three seconds held";
    // A phase reports twice: false once the hold is complete, then true when the phase is really
    // over.
    EXPECT_EQ(m_Callbacks, (Callbacks{{Phase::PitchUp, false}}));
    // Four frames are exactly 0.5 s, which is not yet more than half a second, so the fifth ends
    // the pause.
    EXPECT_EQ(FramesUntil(State::Running), 5) << "more than half a second of pause";
    EXPECT_EQ(m_Callbacks, (Callbacks{{Phase::PitchUp, false}, {Phase::PitchUp, true}}));
    EXPECT_TRUE(Manager().IsPhaseFinish(Phase::PitchUp));
    EXPECT_EQ(Manager().NextPhase(), Phase::PitchDown);
    EXPECT_EQ(Manager().RunningPhase(), Phase::None);

    Pitch(-20);
    ASSERT_TRUE(Manager().StartPhase(Phase::PitchDown, -20, Record()));
    // The last phase goes from its 24 frames of holding straight to Finish, which is why its two
    // callbacks arrive together and the total is 4.
    EXPECT_EQ(FramesUntil(State::Finish), 24);
    EXPECT_EQ(m_Callbacks.size(), 4u) << "both callbacks of the last phase in one frame";
    EXPECT_EQ(m_Callbacks[3], (std::pair{Phase::PitchDown, true}));
    EXPECT_TRUE(Manager().Success());
    EXPECT_EQ(Manager().NextPhase(), Phase::None);
    EXPECT_EQ(Sim().CountCalls("ZVImuCalibrationStop"), 1u);
    EXPECT_EQ(Sim().sensors().LastCalibrationResult(), ZV_CALIBRATION_RESULT_SUCCESS);

    // Finishing has already reported success to the library. Stop() now only clears the manager's
    // own state, including which phases were done.
    Manager().Stop();
    EXPECT_EQ(Sim().CountCalls("ZVImuCalibrationStop"), 1u) << "no second stop that reports failure";
    EXPECT_EQ(Manager().CurState(), State::None);
    EXPECT_FALSE(Manager().IsPhaseFinish(Phase::PitchUp));
}

TEST_F(ZVIMUCalibrationManagerTest, PitchDownFirstLeavesPitchUpToDo) {
    Manager().Start(5, 1);
    Pitch(-20);
    ASSERT_TRUE(Manager().StartPhase(Phase::PitchDown, -20, Record()));
    EXPECT_GT(FramesUntil(State::Running), 0);
    EXPECT_EQ(m_Callbacks, (Callbacks{{Phase::PitchDown, false}, {Phase::PitchDown, true}})) << "no pause";
    EXPECT_EQ(Manager().NextPhase(), Phase::PitchUp);
    EXPECT_FALSE(Manager().Success());
    EXPECT_EQ(Sim().CountCalls("ZVImuCalibrationStop"), 0u);

    // The count is taken before the repeated request, so any library call made by it would show as
    // a difference.
    const std::size_t phaseStarts = Sim().CountCalls("ZVImuCalibrationPhaseStart");
    m_Callbacks.clear();
    EXPECT_TRUE(Manager().StartPhase(Phase::PitchDown, -20, Record()));
    EXPECT_EQ(m_Callbacks, (Callbacks{{Phase::PitchDown, true}})) << "finished already: at once";
    EXPECT_EQ(Sim().CountCalls("ZVImuCalibrationPhaseStart"), phaseStarts) << "without the library";
    EXPECT_EQ(Manager().CurState(), State::Running);

    // One phase is still open, so here Stop() does reach the library, and with a failure, unlike a
    // stop after Finish.
    Manager().Stop();
    EXPECT_EQ(Sim().sensors().LastCalibrationResult(), ZV_CALIBRATION_RESULT_FAILED) << "an aborted run";
    Manager().Start(5, 1);
    EXPECT_EQ(Manager().NextPhase(), Phase::PitchUp);
    EXPECT_FALSE(Manager().IsPhaseFinish(Phase::PitchDown)) << "a new run starts from nothing";
}

TEST_F(ZVIMUCalibrationManagerTest, ASecondStartKeepsOneUpdateAFrame) {
    Manager().Start(5, 3);
    Manager().Start(5, 3);
    Pitch(20);
    ASSERT_TRUE(Manager().StartPhase(Phase::PitchUp, 20, Record()));
    // The count starts after StartPhase(), so that only queries made by frames are compared. A
    // second registered update would give 8 for the 4 frames.
    const std::size_t before = Sim().CountCalls("ZVImuCalibrationPhaseQueryRate");
    Frames(4);
    EXPECT_EQ(Sim().CountCalls("ZVImuCalibrationPhaseQueryRate") - before, 4u);
    Manager().Stop();
    Frames(2);
    EXPECT_EQ(Sim().CountCalls("ZVImuCalibrationPhaseQueryRate") - before, 4u) << "stopped: no update";
}

TEST_F(ZVIMUCalibrationManagerTest, WithoutARunPhasesAndPitchAreRefused) {
    Manager().Stop();  // harmless before a start
    // A refusal has no side effects: no callback is made, the state stays None and the library is
    // not called.
    EXPECT_FALSE(Manager().StartPhase(Phase::PitchUp, 20, Record()));
    EXPECT_FALSE(Manager().StartPhase(Phase::None, 20, Record()));
    EXPECT_EQ(Manager().QueryPitch(), 0.0f);
    EXPECT_EQ(Manager().CurState(), State::None);
    EXPECT_TRUE(m_Callbacks.empty());
    EXPECT_EQ(Sim().CountCalls("ZVImuCalibrationPhaseStart"), 0u);
    EXPECT_EQ(Sim().CountCalls("ZVImuCalibrationStop"), 0u);
}

}  // namespace
}  // namespace dirudu
