/*
 * These tests check what ZVFrame hands out over the life of a session: fixed defaults before it
 * runs, then a pose and time stamp taken anew as frames run, and geometry read from the device.
 * Whether a frame takes a new pose depends on the reason for lost tracking and on the renderer
 * running. The pose and its time stamp are static and change together, so the tests compare both
 * to tell a kept pose from a new one.
 */
#include "sdk/core/ZVFrame.h"

#include <gtest/gtest.h>

#include "sdk/core/session/ISessionRenderer.h"
#include "sdk/core/tests/support/TrackingFixture.h"

namespace dirudu {
namespace {

using engine::LogType;
using Reason = LostTrackingReason;

// A renderer that is running or paused as the test says.
class SwitchedRenderer : public engine::Behaviour, public ISessionRenderer {
public:
    void Initialize(const engine::Ref<engine::Camera>&, const engine::Ref<engine::Camera>&) override {}
    void Pause() override {}
    void Resume() override {}
    void Destroy() override {}
    bool IsRunning() const override { return Running; }
    // Set directly by the test, since Pause and Resume do nothing here.
    bool Running = true;
};

using ZVFrameTest = testing::TrackingFixture;

TEST_F(ZVFrameTest, BeforeTheSessionRunsNothingIsFetched) {
    EXPECT_EQ(ZVFrame::HeadPose(), engine::Pose::identity) << "the identity before the first pose";
    EXPECT_EQ(ZVFrame::CurrentPoseTimeStamp(), 0u);
    engine::Pose pose;
    EXPECT_FALSE(ZVFrame::GetHeadPoseByTime(pose, Sim().Now()));
    EXPECT_FALSE(ZVFrame::GetHeadPoseRecommend(pose));
    Reason reason = Reason::NONE;
    std::uint64_t time = 0;
    EXPECT_FALSE(ZVFrame::GetFramePresentHeadPose(pose, reason, time));
    const EyePoseData& eyes = ZVFrame::EyePoseFromHead();
    // All four parts of the rotation are zero, so this is not the identity and must not be used as
    // a rotation.
    EXPECT_EQ(eyes.LEyePose.rotation.w, 0.0f) << "zeros";
    EXPECT_EQ(eyes.REyePose.position, engine::Vector3::zero);
}

TEST_F(ZVFrameTest, TheFramesPoseIsKeptWhileTrackingInitialisesAndTakenWhenItIsLost) {
    MakeRig();
    ASSERT_TRUE(RunUntilRunning());
    ScriptHead();
    // The two stretches meet at 1.0 s, so the reason changes straight from INITIALIZING to
    // EXCESSIVE_MOTION with no tracked frame between them.
    Sim().AddLostTracking(At(0.5), At(1.0), ZV_LOST_TRACKING_REASON_INITIALIZING);
    Sim().AddLostTracking(At(1.0), At(1.5), ZV_LOST_TRACKING_REASON_EXCESSIVE_MOTION);
    // A real pose has to be taken first, otherwise there would be nothing to keep.
    ASSERT_TRUE(RunUntilPoseAfter(0));
    ExpectNear(ZVFrame::HeadPose().position, ScriptedHeadAt(ZVFrame::CurrentPoseTimeStamp()).position);
    ASSERT_TRUE(RunUntil([] { return Manager().lostTrackingReason() == Reason::INITIALIZING; }));
    const engine::Pose kept = ZVFrame::HeadPose();
    const std::uint64_t keptTime = ZVFrame::CurrentPoseTimeStamp();
    EXPECT_LT(keptTime, At(0.5));
    Host.RunFrames(3);
    EXPECT_EQ(ZVFrame::HeadPose(), kept);
    EXPECT_EQ(ZVFrame::CurrentPoseTimeStamp(), keptTime);
    EXPECT_EQ(Logs.CountStartingWith(LogType::Log, "[Info][ZVFrame] OnPreUpdate: LostTrackReason=INITIALIZING, pose=(("),
              1)
        << "the line is written as the reason begins, not every frame";
    // Lost for another reason: the pose (held by the glasses) and its time are taken.
    ASSERT_TRUE(RunUntil([] { return Manager().lostTrackingReason() == Reason::EXCESSIVE_MOTION; }));
    EXPECT_GE(ZVFrame::CurrentPoseTimeStamp(), At(1.0));
    // The glasses hold the pose from the moment the second stretch began, so the expected head is
    // the scripted one at 1.0 s, however late the frame is.
    ExpectNear(ZVFrame::HeadPose().position, ScriptedHeadAt(At(1.0)).position);
}

TEST_F(ZVFrameTest, ALongInitialisationWritesItsLineOnceASecondWithTheFramesItStandsFor) {
    MakeRig();
    ASSERT_TRUE(RunUntilRunning());
    ScriptHead();
    Sim().AddLostTracking(At(0.5), At(3.2), ZV_LOST_TRACKING_REASON_INITIALIZING);
    ASSERT_TRUE(RunUntilPoseAfter(0)) << "the frame takes poses";
    ASSERT_TRUE(RunUntil([] { return Manager().lostTrackingReason() == Reason::INITIALIZING; }));
    ASSERT_TRUE(RunUntil([] { return Manager().lostTrackingReason() == Reason::NONE; }));
    const char* line = "[Info][ZVFrame] OnPreUpdate: LostTrackReason=INITIALIZING";
    // The stretch lasts 2.7 s. Lines at its start and after 1 and 2 seconds make three, and a
    // fourth is tolerated; the second and third carry the count of the frames they stand for.
    EXPECT_GE(Logs.CountStartingWith(LogType::Log, line), 3);
    EXPECT_LE(Logs.CountStartingWith(LogType::Log, line), 4) << "not one a frame";
    EXPECT_GE(Logs.CountContaining(LogType::Log, " (repeated "), 2);
}

TEST_F(ZVFrameTest, WhileTheRendererIsPausedThePoseIsNotFetched) {
    engine::Ref<SwitchedRenderer> renderer;
    // Set before the rig is made, because the session builds its renderer through this hook. The
    // lambda also hands the renderer to the test, which needs it to flip Running.
    Manager().Parts().AddRenderer = [&renderer](const engine::Ref<engine::SceneObject>& object) {
        renderer = object->AddComponent<SwitchedRenderer>();
        return engine::Ref<engine::Behaviour>(renderer);
    };
    MakeRig();
    ASSERT_TRUE(RunUntilRunning());
    ScriptHead();
    ASSERT_TRUE(RunUntil([] { return ZVFrame::isHeadPoseReady(); }));
    renderer->Running = false;
    // One frame passes with the renderer stopped before the calls are cleared, so a fetch already
    // under way is not counted.
    Host.RunFrames(1);
    Sim().ClearCalls();
    const std::uint64_t time = ZVFrame::CurrentPoseTimeStamp();
    Host.RunFrames(5);
    EXPECT_EQ(Sim().CountCalls("ZVHeadTrackingAcquireTrackingPose"), 0u);
    EXPECT_EQ(ZVFrame::CurrentPoseTimeStamp(), time);
    // Readiness reports how the last fetch ended, not whether fetching goes on.
    EXPECT_TRUE(ZVFrame::isHeadPoseReady()) << "the last fetch's outcome stays";
}

TEST_F(ZVFrameTest, GeometryComesFromTheDeviceWhileTheSessionRuns) {
    testing::TrackingFixture::Rig rig = MakeRig();
    ASSERT_TRUE(RunUntilRunning());
    const EyePoseData& eyes = ZVFrame::EyePoseFromHead();
    ExpectNear(eyes.LEyePose.position, {-0.032f, 0, 0});
    ExpectNear(eyes.RGBEyePose.position, {0, 0.025f, 0.02f});
    EXPECT_EQ(ZVFrame::GetDeviceResolution(NativeDevice::RGB_CAMERA), NativeResolution(1280, 720));
    EXPECT_EQ(ZVFrame::GetRGBCameraDistortion().cameraModel, ZVCameraModel::ZV_CAMERA_MODEL_RADIAL);
    // The centre eye sits between the cameras once they are placed.
    ASSERT_TRUE(RunUntilLogged("[Info][ZVHMDPoseTracker] Initialized success."));
    ExpectNear(ZVFrame::CenterEyePose().position, rig.transform()->position());
}

}  // namespace
}  // namespace dirudu
