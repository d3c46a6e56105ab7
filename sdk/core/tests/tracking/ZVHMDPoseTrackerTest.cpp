/*
 * These tests run the head pose tracker on a rig in a real session with simulated glasses, and
 * compare the rig's transform with the scripted head. They follow a tracking type from the
 * request, through adaptation to what the glasses can do, to the native mode. A change of type is
 * asked for on the main thread, carried out on a worker and reported back through a callback on
 * that worker. The tracker's events are static, so handlers are removed before the locals they
 * capture go away. Tests that loop over several types tear the fixture down and set it up again
 * between rounds.
 */
#include "sdk/core/ZVHMDPoseTracker.h"

#include <gtest/gtest.h>

#include <cmath>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

#include <fstream>
#include <iterator>

#include "engine/tests/support/TempFolder.h"
#include "sdk/core/math/ConversionUtility.h"
#include "sdk/core/tests/support/TrackingFixture.h"
#include "sdk/core/threading/AsyncTaskExecuter.h"
#include "zvapi/DeviceState.h"

namespace dirudu {
namespace {

using engine::LogType;
using Type = TrackingType;
using Reason = LostTrackingReason;

class ZVHMDPoseTrackerTest : public testing::TrackingFixture {
protected:
    // Glasses of a shipped model with parts of its profile replaced, from a folder of the test's.
    bool GlassesLike(const std::string& model, const std::string& name,
                     const std::vector<std::pair<std::string, std::string>>& replacements) {
        std::ifstream in(zvsim::GlassesProfile::DefaultFolder() / (model + ".json"));
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (const auto& [from, to] : replacements) {
            // A plain text search: the pattern must match the profile's spacing exactly, and only
            // its first occurrence is replaced. A pattern that is not found ends in false, so a
            // test cannot go on with an unchanged profile by mistake.
            const std::size_t at = text.find(from);
            if (at == std::string::npos) return false;
            text.replace(at, from.size(), to);
        }
        // The file takes the profile's name, because the simulator is told only that name and the
        // folder.
        m_Profiles.Write(name + ".json", text);
        zvsim::SimulatorOptions options;
        options.profile = name;
        options.profileFolder = m_Profiles.path;
        options.clock = zvsim::ClockMode::Manual;
        // This restarts the simulator with other glasses, so it has to come before the rig is
        // made.
        return Sim().Reset(options);
    }
    engine::testing::TempFolder m_Profiles;

    // The outcome a change reported to its caller, on the worker.
    struct Outcome {
        // Guards both vectors, which the worker fills while the test polls Size.
        std::mutex Lock;
        std::vector<TrackingModeChangedResult> Results;
        std::vector<std::thread::id> Threads;
        ZVHMDPoseTracker::OnTrackingModeChanged Callback() {
            // The callback keeps a bare pointer to this Outcome, so the Outcome must stay alive
            // until an accepted change has reported. That is why the tests wait for Size before
            // they end.
            return [this](TrackingModeChangedResult result) {
                std::lock_guard lock(Lock);
                // Result and thread are added under one lock, so equal indices in the two vectors
                // belong to the same report.
                Results.push_back(result);
                Threads.push_back(std::this_thread::get_id());
            };
        }
        std::size_t Size() {
            std::lock_guard lock(Lock);
            return Results.size();
        }
    };
};

TEST_F(ZVHMDPoseTrackerTest, TheScriptedHeadMovesTheRigEveryFrameInSixThreeAndZeroDof) {
    for (Type type : {Type::Tracking6Dof, Type::Tracking3Dof, Type::Tracking0Dof}) {
        SCOPED_TRACE(ToString(type));
        Rig rig = MakeRig(type);
        ASSERT_TRUE(RunUntilRunning());
        ScriptHead();
        EXPECT_EQ(rig.Tracker->trackingType(), type);
        Host.RunFrames(2);
        std::uint64_t last = 0;
        for (int frame = 0; frame < 4; ++frame) {
            Host.RunFrames(1);
            // The expected pose is worked out for the time stamp the frame itself reports, so the
            // test need not know how far ahead poses are predicted.
            const engine::Pose expected = ScriptedHeadAt(ZVFrame::CurrentPoseTimeStamp());
            const engine::Ref<engine::Transform> t = rig.transform();
            if (type == Type::Tracking6Dof) {
                ExpectNear(t->position(), expected.position);
                ExpectNear(t->rotation(), expected.rotation);
            } else if (type == Type::Tracking3Dof) {
                ExpectNear(t->position(), engine::Vector3::zero);
                ExpectNear(t->rotation(), expected.rotation);
            } else {
                ExpectNear(t->position(), engine::Vector3::zero);
                ExpectNear(t->rotation(), engine::Quaternion::identity);
                EXPECT_EQ(ZVFrame::CurrentPoseTimeStamp(), 0u) << "no pose is fetched in 0DoF";
            }
            if (type != Type::Tracking0Dof) {
                EXPECT_GT(ZVFrame::CurrentPoseTimeStamp(), last) << "a new pose every frame";
                last = ZVFrame::CurrentPoseTimeStamp();
            }
        }
        // The next case: a fresh session.
        engine::Object::DestroyImmediate(rig.Object);
        TearDown();
        SetUp();
    }
}

TEST_F(ZVHMDPoseTrackerTest, TheSessionCreatesStartsPausesAndStopsTheNativeTracking) {
    Rig rig = MakeRig(Type::Tracking3Dof);
    ASSERT_TRUE(RunUntilRunning());
    const std::vector<std::string> started{"ZVTrackingCreate", "ZVTrackingInitSetTrackingMode", "ZVTrackingStart",
                                           "ZVHeadTrackingCreate"};
    // The record also holds calls made every frame. Functions for poses and for the clock are left
    // out, and what remains is the life cycle of the two modules, in order.
    std::vector<std::string> tracking;
    for (const std::string& name : CallNames())
        if (name.rfind("ZVTracking", 0) == 0 && name.find("Pose") == std::string::npos &&
            name != "ZVTrackingGetHMDTimeNanos")
            tracking.push_back(name);
        else if (name == "ZVHeadTrackingCreate")
            tracking.push_back(name);
    EXPECT_EQ(tracking, started);
    Sim().ClearCalls();
    rig.Object->SetActive(false);  // the session pauses
    EXPECT_EQ(Sim().CountCalls("ZVTrackingPause"), 1u);
    rig.Object->SetActive(true);
    EXPECT_EQ(Sim().CountCalls("ZVTrackingResume"), 1u);
    rig.Object->SetActive(false);
    // Cleared after the second pause, so that the counts below come from the destruction alone.
    Sim().ClearCalls();
    engine::Object::DestroyImmediate(rig.Object);  // destroyed while paused
    EXPECT_EQ(Sim().CountCalls("ZVHeadTrackingDestroy"), 1u);
    EXPECT_EQ(Sim().CountCalls("ZVTrackingDestroy"), 1u);
    {
        // Nothing the session made outlives it.
        auto lock = Sim().Lock();
        const zvsim::detail::DeviceState& state = Sim().state();
        const std::pair<const char*, std::size_t> alive[] = {
            {"trackings", state.trackings.size()},         {"head trackings", state.headTrackings.size()},
            {"tracking poses", state.trackingPoses.size()}, {"HMDs", state.hmds.size()},
            {"glasses controls", state.glassesControls.size()}, {"key events", state.keyEvents.size()},
            {"renderings", state.renderings.size()},       {"frames", state.frames.size()},
            {"displays", state.displays.size()},           {"controllers", state.controllers.size()},
            {"controller states", state.controllerStates.size()},
        };
        for (const auto& [kind, count] : alive) EXPECT_EQ(count, 0u) << kind;
    }

    // A session made anew tracks again.
    Rig again = MakeRig();
    ASSERT_TRUE(RunUntilRunning());
    ScriptHead();
    ASSERT_TRUE(RunUntilPoseAfter(0));
    Host.RunFrames(1);
    ExpectNear(again.transform()->position(), ScriptedHeadAt(ZVFrame::CurrentPoseTimeStamp()).position);
}

TEST_F(ZVHMDPoseTrackerTest, TheCamerasTakeTheGlassesGeometryOnceTheSessionRuns) {
    // Eyes turned 2 degrees outwards and 6 degrees down: the centre eye looks 6 degrees down.
    ASSERT_TRUE(GlassesLike("Kestrel", "Tilted",
                            {{"\"position\": [-0.032, 0.0, 0.0], \"euler\": [0, 0, 0]",
                              "\"position\": [-0.032, 0.0, 0.0], \"euler\": [6, -2, 0]"},
                             {"\"position\": [0.032, 0.0, 0.0], \"euler\": [0, 0, 0]",
                              "\"position\": [0.032, 0.0, 0.0], \"euler\": [6, 2, 0]"}}));
    Rig rig = MakeRig();
    // Until the session runs the eyes render with their own settings and the centre camera is off.
    EXPECT_TRUE(rig.Tracker->leftCamera->enabled());
    EXPECT_FALSE(rig.Tracker->centerCamera->enabled());
    // Each eye leaves out the other eye's layer and nothing else.
    const int leftMask = rig.Tracker->leftCamera->cullingMask(), rightMask = rig.Tracker->rightCamera->cullingMask();
    EXPECT_EQ(leftMask & (1 << ZVHMDPoseTracker::RIGHT_EYE_LAYER), 0);
    EXPECT_NE(leftMask & (1 << ZVHMDPoseTracker::LEFT_EYE_LAYER), 0);
    EXPECT_EQ(rightMask & (1 << ZVHMDPoseTracker::LEFT_EYE_LAYER), 0);
    EXPECT_NE(rightMask & (1 << ZVHMDPoseTracker::RIGHT_EYE_LAYER), 0);
    // Each mask lacks one bit that the other has, so together they must give the centre camera's
    // full mask.
    EXPECT_EQ(leftMask | rightMask, rig.Tracker->centerCamera->cullingMask());
    ASSERT_TRUE(RunUntilLogged("[Info][ZVHMDPoseTracker] Initialized success."));
    EXPECT_FALSE(rig.Tracker->leftCamera->enabled()) << "the renderer enables them";
    bool ok = false;
    // The clip planes come from the left camera, because the projection depends on them and other
    // distances would give another matrix.
    const EyeProjectMatrixData projections = ZVFrame::GetEyeProjectMatrix(ok, rig.Tracker->leftCamera->nearClipPlane(),
                                                                          rig.Tracker->leftCamera->farClipPlane());
    EXPECT_EQ(rig.Tracker->leftCamera->projectionMatrix(), projections.LEyeMatrix);
    EXPECT_EQ(rig.Tracker->rightCamera->projectionMatrix(), projections.REyeMatrix);
    // The centre camera has no projection of its own and borrows the left eye's.
    EXPECT_EQ(rig.Tracker->centerCamera->projectionMatrix(), projections.LEyeMatrix);
    // Kestrel's eyes reach 0.22169 up and down: 25 degrees in all.
    for (const auto& camera : {rig.Tracker->leftCamera, rig.Tracker->rightCamera, rig.Tracker->centerCamera})
        EXPECT_NEAR(camera->fieldOfView(), 2.0f * std::atan(0.22169f) * 57.29578f, 0.05f);
    const EyePoseData eyes = ZVFrame::EyePoseFromHead();
    const engine::Ref<engine::Transform> left = rig.Tracker->leftCamera->transform();
    ExpectNear(left->localPosition(), eyes.LEyePose.position);
    ExpectNear(left->localRotation(), eyes.LEyePose.rotation);
    // Halfway between the two eyes the outward turns of -2 and 2 degrees cancel, and the shared 6
    // degrees of pitch remain.
    const engine::Quaternion halfway = engine::Quaternion::Lerp(eyes.LEyePose.rotation, eyes.REyePose.rotation, 0.5f);
    ExpectNear(rig.Tracker->centerAnchor->localPosition(), (eyes.LEyePose.position + eyes.REyePose.position) * 0.5f);
    ExpectNear(rig.Tracker->centerAnchor->localRotation(), halfway);
    // The stored rotation leads from the centre eye back to the head, so it is the inverse of the
    // centre anchor's.
    ExpectNear(rig.Tracker->HeadRotFromCenter.rotation, engine::Quaternion::Inverse(halfway));
    EXPECT_NEAR(halfway.EulerAngles().x, 6.0f, 0.05f);
    EXPECT_EQ(Logs.CountStartingWith(LogType::Log, "[Info][ZVHMDPoseTracker] Left Camera Project Matrix : "), 1);
}

TEST_F(ZVHMDPoseTrackerTest, ReadyAndLostAreRaisedOnTheReasonsEdgesOnly) {
    // Tracked from the start, then lost, lost for another reason, and found again.
    std::vector<std::string> events;
    // The handlers are named objects because the same handler must be passed again to remove it
    // from the static event.
    const ZVEvent<>::Handler ready([&] { events.push_back("ready"); });
    const ZVEvent<>::Handler lost([&] { events.push_back("lost"); });
    const ZVEvent<>::Handler sessionReady([&] { events.push_back("session.ready"); });
    const ZVEvent<>::Handler sessionLost([&] { events.push_back("session.lost"); });
    ZVHMDPoseTracker::OnHMDPoseReady += ready;
    ZVHMDPoseTracker::OnHMDLostTracking += lost;
    ZVSessionManager::OnHMDPoseReady += sessionReady;
    ZVSessionManager::OnHMDLostTracking += sessionLost;
    MakeRig();
    ASSERT_TRUE(RunUntilRunning());
    const std::uint64_t now = Sim().Now();
    // Times are in nanoseconds: lost from 0.3 s to 0.5 s for one reason and from there to 0.7 s
    // for another. The stretches touch, so tracking never returns in between and a second "lost"
    // would be an error.
    Sim().AddLostTracking(now + 300'000'000, now + 500'000'000, ZV_LOST_TRACKING_REASON_EXCESSIVE_MOTION);
    Sim().AddLostTracking(now + 500'000'000, now + 700'000'000, ZV_LOST_TRACKING_REASON_INSUFFICIENT_FEATURES);
    // Running to 1.0 s leaves 0.3 s of tracked time for the second "ready" to arrive.
    ASSERT_TRUE(RunUntil([now] { return ZVFrame::CurrentPoseTimeStamp() > now + 1'000'000'000; }));
    ZVHMDPoseTracker::OnHMDPoseReady -= ready;
    ZVHMDPoseTracker::OnHMDLostTracking -= lost;
    ZVSessionManager::OnHMDPoseReady -= sessionReady;
    ZVSessionManager::OnHMDLostTracking -= sessionLost;
    // Ready at the first NONE, lost once across both lost reasons, ready again after them.
    EXPECT_EQ(events, (std::vector<std::string>{"ready", "session.ready", "lost", "session.lost", "ready",
                                                "session.ready"}));
}

TEST_F(ZVHMDPoseTrackerTest, NothingIsRaisedInZeroDof) {
    for (Type type : {Type::Tracking0Dof, Type::Tracking0DofStable}) {
        SCOPED_TRACE(ToString(type));
        int raised = 0;
        // One handler counts both events, since neither may be raised.
        const ZVEvent<>::Handler count([&] { ++raised; });
        ZVHMDPoseTracker::OnHMDPoseReady += count;
        ZVHMDPoseTracker::OnHMDLostTracking += count;
        Rig rig = MakeRig(type);
        ASSERT_TRUE(RunUntilRunning());
        ScriptHead();
        // In a type that follows the head, this stretch would raise "lost" and then "ready". The
        // run goes on to 0.6 s so that both edges are passed.
        Sim().AddLostTracking(At(0.2), At(0.4), ZV_LOST_TRACKING_REASON_EXCESSIVE_MOTION);
        ASSERT_TRUE(RunUntil([this] { return Sim().Now() > At(0.6); }));
        ZVHMDPoseTracker::OnHMDPoseReady -= count;
        ZVHMDPoseTracker::OnHMDLostTracking -= count;
        EXPECT_EQ(raised, 0);
        engine::Object::DestroyImmediate(rig.Object);
        TearDown();
        SetUp();
    }
}

TEST_F(ZVHMDPoseTrackerTest, TypesAdaptToWhatTheGlassesTrack) {
    const struct {
        const char* Profile;
        Type From, To;
    } cases[] = {
        {"Kestrel", Type::Tracking6Dof, Type::Tracking6Dof},         {"Kestrel", Type::Tracking3Dof, Type::Tracking3Dof},
        {"Kestrel", Type::Tracking0DofStable, Type::Tracking0DofStable}, {"Plover", Type::Tracking6Dof, Type::Tracking3Dof},
        {"Plover", Type::Tracking0DofStable, Type::Tracking0DofStable}, {"Plover", Type::Tracking0Dof, Type::Tracking0Dof},
        {"Headlocked", Type::Tracking6Dof, Type::Tracking0Dof},      {"Headlocked", Type::Tracking3Dof, Type::Tracking0Dof},
        {"Headlocked", Type::Tracking0DofStable, Type::Tracking0Dof},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Profile) + " " + ToString(c.From));
        // What ZVDevice knows about the glasses is static. It is reset before the profile changes
        // and initialised afterwards, so that no row is answered with the glasses of the row
        // before.
        ZVDevice::Reset();
        // Headlocked: a Plover that tracks nothing.
        if (std::string(c.Profile) == "Headlocked") {
            ASSERT_TRUE(GlassesLike("Plover", "Headlocked", {{"\"features\": [2, 6, 8]", "\"features\": [6, 8]"}}));
        } else {
            ASSERT_TRUE(Glasses(c.Profile));
        }
        ZVDevice::Init();
        // A type steps down only as far as it must: Plover turns 6DoF into 3DoF and keeps the
        // stable 0DoF, while Headlocked ends at plain 0DoF even when asked for the stable one.
        EXPECT_EQ(ZVHMDPoseTracker::AdaptTrackingType(c.From), c.To);
    }
    // The session's adaptation, with its warning.
    ZVDevice::Reset();
    ASSERT_TRUE(Glasses("Plover"));
    Rig rig = MakeRig(Type::Tracking6Dof);
    // The type is already adapted here, before the test has waited for the session to run.
    EXPECT_EQ(rig.Tracker->trackingType(), Type::Tracking3Dof);
    EXPECT_EQ(Logs.Count(LogType::Warning,
                         "[Warning][ZVHMDPoseTracker] AutoAdaptTrackingType : Tracking6Dof => Tracking3Dof"),
              1);
}

TEST_F(ZVHMDPoseTrackerTest, RefusedChangesAnswerAtOnceAndRaiseNothing) {
    Rig rig = MakeRig();
    ASSERT_TRUE(RunUntilRunning());
    std::vector<std::pair<Type, Type>> changes;
    const ZVEvent<Type, Type>::Handler onChange([&](Type from, Type to) { changes.emplace_back(from, to); });
    ZVHMDPoseTracker::OnChangeTrackingMode += onChange;
    Outcome refused;
    // The rig is in 6DoF already, so there is nothing to change. The callback is still called,
    // before this returns and on the calling thread, so a caller that waits for an answer always
    // gets one here.
    EXPECT_FALSE(rig.Tracker->ChangeTo6Dof(refused.Callback(), true));
    ASSERT_EQ(refused.Size(), 1u);
    EXPECT_FALSE(refused.Results[0].success);
    EXPECT_EQ(refused.Results[0].trackingType, Type::Tracking6Dof);
    EXPECT_EQ(refused.Threads[0], std::this_thread::get_id());
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Logs.Count(LogType::Warning, "[Warning][ZVHMDPoseTracker] Change tracking mode faild..."), 1);

    // While a change runs (the worker is busy), a second one is refused with the type in force.
    std::promise<void> busy;
    // Occupies the worker until the promise is fulfilled, which keeps the next change pending for
    // as long as the test needs. The future is shared because a plain one would make the lambda
    // impossible to copy.
    AsyncTaskExecuter::Instance().RunAction([done = busy.get_future().share()] { done.wait(); });
    Outcome first, second;
    EXPECT_TRUE(rig.Tracker->ChangeTo3Dof(first.Callback(), true));
    EXPECT_TRUE(rig.Tracker->IsTrackModeChanging());
    // The same target is asked for again, so the refusal comes from the change in progress. The
    // answer still names 6DoF, since the pending change has not taken effect.
    EXPECT_FALSE(rig.Tracker->ChangeTo3Dof(second.Callback(), true));
    ASSERT_EQ(second.Size(), 1u);
    EXPECT_EQ(second.Results[0].trackingType, Type::Tracking6Dof);
    busy.set_value();
    // Both conditions are needed: the callback runs on the worker, and the tracker may count as
    // changing for a while after it.
    ASSERT_TRUE(RunUntil([&] { return first.Size() == 1 && !rig.Tracker->IsTrackModeChanging(); }));
    ZVHMDPoseTracker::OnChangeTrackingMode -= onChange;
    EXPECT_TRUE(first.Results[0].success);
    EXPECT_EQ(first.Results[0].trackingType, Type::Tracking3Dof);
    EXPECT_NE(first.Threads[0], std::this_thread::get_id()) << "the caller hears on the worker";
    EXPECT_EQ(changes, (std::vector<std::pair<Type, Type>>{{Type::Tracking6Dof, Type::Tracking3Dof}}));
    EXPECT_EQ(rig.Tracker->trackingType(), Type::Tracking3Dof);
    // Three requests were made, and only the accepted one reached the library.
    EXPECT_EQ(Sim().CountCalls("ZVTrackingSetTrackingMode"), 1u);
}

TEST_F(ZVHMDPoseTrackerTest, ASwitchTheGlassesRefuseKeepsTheTypeInForce) {
    ASSERT_TRUE(Glasses("Plover"));
    Rig rig = MakeRig(Type::Tracking3Dof);
    ASSERT_TRUE(RunUntilRunning());
    ASSERT_EQ(rig.Tracker->trackingType(), Type::Tracking3Dof);
    Outcome outcome;
    // Not adapted: the change is tried, and the glasses cannot track in 6DoF.
    EXPECT_TRUE(rig.Tracker->ChangeTo6Dof(outcome.Callback(), false));
    ASSERT_TRUE(RunUntil([&] { return outcome.Size() == 1 && !rig.Tracker->IsTrackModeChanging(); }));
    EXPECT_FALSE(outcome.Results[0].success);
    EXPECT_EQ(outcome.Results[0].trackingType, Type::Tracking3Dof);
    EXPECT_EQ(rig.Tracker->trackingType(), Type::Tracking3Dof);
}

TEST_F(ZVHMDPoseTrackerTest, AfterAChangeToZeroDofTheRigHoldsThePoseOfTheRequest) {
    Rig rig = MakeRig();
    ASSERT_TRUE(RunUntilRunning());
    ScriptHead();
    // After a second of the script the head has left its start, so the pose to be held is one of
    // its own.
    ASSERT_TRUE(RunUntilPoseAfter(1.0));
    const engine::Vector3 at = rig.transform()->position();
    const float heading = rig.transform()->rotation().EulerAngles().y;
    std::vector<std::thread::id> resets;
    const ZVEvent<>::Handler onReset([&] { resets.push_back(std::this_thread::get_id()); });
    ZVHMDPoseTracker::OnWorldPoseReset += onReset;
    Outcome outcome;
    ASSERT_TRUE(rig.Tracker->ChangeTo0Dof(outcome.Callback(), true));
    // The callback and the world reset arrive on different threads and in no order the test relies
    // on, so it waits for both.
    ASSERT_TRUE(RunUntil([&] { return outcome.Size() == 1 && !resets.empty(); }));
    ZVHMDPoseTracker::OnWorldPoseReset -= onReset;
    EXPECT_EQ(resets, std::vector<std::thread::id>{std::this_thread::get_id()}) << "on the main thread";
    ASSERT_TRUE(outcome.Results[0].success);
    for (int frame = 0; frame < 30; ++frame) {
        Host.RunFrames(1);
        ExpectNear(rig.transform()->position(), at);
        // Of the rotation only the heading is compared; the position is compared in full.
        EXPECT_NEAR(rig.transform()->rotation().EulerAngles().y, heading, 0.05f);
    }
    EXPECT_GT(Sim().Now(), At(1.4)) << "while the scripted head went on";
}

TEST_F(ZVHMDPoseTrackerTest, RecentringKeepsOrDropsThePitch) {
    // Looking 30 degrees down and 40 degrees right from (1, 1.6, 2).
    const engine::Pose head{{1, 1.6f, 2}, engine::Quaternion::Euler(30, 40, 0)};
    Sim().AddPoseKeyframe(zvsim::Simulator::kClockStart, head);
    Rig rig = MakeRig();
    // A time stamp above 0 means that the first pose has been taken; the frame after it lets the
    // rig follow.
    ASSERT_TRUE(RunUntil([] { return ZVFrame::CurrentPoseTimeStamp() > 0; }));
    Host.RunFrames(1);
    for (bool resetPitch : {false, true}) {
        SCOPED_TRACE(resetPitch ? "with the pitch" : "yaw only");
        // The loop below checks once right after this call, before a frame has run, and once after
        // a frame. The reset must show at once and must not be undone by the next pose.
        rig.Tracker->ResetWorldMatrix(resetPitch);
        for (int frame = 0; frame < 2; ++frame) {
            const engine::Vector3 euler = rig.transform()->rotation().EulerAngles();
            ExpectNear(rig.transform()->position(), engine::Vector3::zero);
            // Brings angles near a full turn back to around zero. For 359.98 it gives fmod(539.98,
            // 360) - 180 = -0.02, which a direct comparison with 0 would reject.
            const auto around = [](float degrees) { return std::fmod(degrees + 180.0f, 360.0f) - 180.0f; };
            EXPECT_NEAR(around(euler.y), 0.0f, 0.05f);
            EXPECT_NEAR(around(euler.x), resetPitch ? 0.0f : 30.0f, 0.05f);
            Host.RunFrames(1);
        }
        // The cached pitch cancels the head's: 30 degrees down and -30 add up to a level view.
        // With yaw only it stays 0 and the rig keeps looking down.
        EXPECT_NEAR(rig.Tracker->GetCachedWorldPitch(), resetPitch ? -30.0f : 0.0f, 0.05f);
    }
}

TEST_F(ZVHMDPoseTrackerTest, TheWorldOffsetIncludesTheParentOnlyWhenTheRigMovesRelatively) {
    const engine::Ref<engine::SceneObject> parent = engine::SceneObject::Create("Parent");
    parent->transform()->SetPositionAndRotation({5, 0, 0}, engine::Quaternion::Euler(0, 90, 0));
    Rig rig = MakeRig(Type::Tracking6Dof, parent->transform());
    rig.Tracker->CacheWorldMatrix({{0, 0, 1}, engine::Quaternion::identity});
    const engine::Matrix4x4 world = rig.Tracker->CachedWorldMatrix();
    // The parent is already in place, but its pose must not show until the rig moves relatively.
    EXPECT_EQ(rig.Tracker->GetWorldOffsetMatrixFromNative(), world);
    rig.Tracker->UseRelative = true;
    const engine::Matrix4x4 offset = rig.Tracker->GetWorldOffsetMatrixFromNative();
    // The parent's quarter turn takes the cached (0, 0, 1) to (1, 0, 0), and its position adds 5
    // in x, giving (6, 0, 0).
    ExpectNear(offset.MultiplyPoint({0, 0, 0}), {6, 0, 0});
    EXPECT_EQ(ZVFrame::GetWorldMatrixFromEngineToNative(), offset) << "the frame's offset is the tracker's";
    ExpectNear(sdk::ConversionUtility::ApiWorldToEngineWorld(engine::Pose::identity).position, {6, 0, 0});
}

TEST_F(ZVHMDPoseTrackerTest, ARegisteredProviderGivesThePoseInEveryTypeButZeroDof) {
    class Fixed : public IExternSlamProvider {
    public:
        // The time is ignored, so any time given must lead to the same pose.
        engine::Pose GetHeadPoseAtTime(std::uint64_t) override { return {{3, 2, 1}, engine::Quaternion::identity}; }
    };
    Rig rig = MakeRig();
    rig.Tracker->RegisterSlamProvider(std::make_shared<Fixed>());
    engine::Pose pose;
    ASSERT_TRUE(rig.Tracker->GetHeadPoseByTimeInEngineWorld(pose, 12345));
    ExpectNear(pose.position, {3, 2, 1});
    // Written directly, without a change request, so that only the type differs. The provider
    // stays registered, yet the position has to be zero.
    rig.Tracker->m_TrackingType = Type::Tracking0Dof;
    ASSERT_TRUE(rig.Tracker->GetHeadPoseByTimeInEngineWorld(pose, 12345));
    ExpectNear(pose.position, engine::Vector3::zero);
}

}  // namespace
}  // namespace dirudu
