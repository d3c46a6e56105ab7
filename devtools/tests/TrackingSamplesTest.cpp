/*
 * Runs the tracking samples on simulated glasses and a simulated controller, and checks the
 * tracker's mode, the eye cameras, the poses and the log. One fixture builds a camera rig and can
 * block the SDK's worker, which holds a mode change open for as long as a test needs. A second one
 * adds a running session, while the tips are tested from before the session runs. The model viewer
 * has its own fixture, which feeds touches and buttons frame by frame.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <string>

#include "devtools/sdk_samples/tracking/EnsureSlamTrackingMode.h"
#include "devtools/sdk_samples/tracking/GetSurportedFeatures.h"
#include "devtools/sdk_samples/tracking/SessionEventsListener.h"
#include "devtools/sdk_samples/tracking/SlamProviderSimulator.h"
#include "devtools/sdk_samples/tracking/TargetModelDisplayCtrl.h"
#include "devtools/sdk_samples/tracking/TrackingInfomationTips.h"
#include "devtools/sdk_samples/tracking/TrackingSampleScenes.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "sdk/core/threading/AsyncTaskExecuter.h"
#include "sdk/core/tests/support/TrackingFixture.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/tests/support/InputFixture.h"
#include "zvapi/zv_api.h"

namespace dirudu {
namespace {

using engine::LogType;
using engine::Ref;
using engine::SceneObject;

// A camera rig of the session on the simulated glasses, its session not yet running.
class TrackingSamplesFixture : public testing::TrackingFixture {
protected:
    void SetUp() override {
        TrackingFixture::SetUp();
        m_Rig = MakeRig();
    }
    void TearDown() override {
        // A test that failed between HoldWorker and ReleaseWorker leaves the worker waiting; it is
        // let go here before the base fixture is taken down.
        if (m_Release) m_Release->set_value();
        TrackingFixture::TearDown();
    }

    // Keeps the SDK worker busy until the test ends, so that a mode change started now stays running.
    void HoldWorker() {
        m_Release = std::make_shared<std::promise<void>>();
        // Shared with the action, which runs on another thread and may outlast this call, so a
        // local flag held by reference would not do.
        auto held = std::make_shared<std::atomic<bool>>(false);
        // A shared future can be copied, which keeps the lambda copyable too; a plain future could
        // only be moved.
        AsyncTaskExecuter::Instance().RunAction([release = m_Release->get_future().share(), held] {
            held->store(true);
            release.wait();
        });
        // Queuing the action is not enough: the worker counts as held once the action has really
        // begun.
        ASSERT_TRUE(RunUntil([&] { return held->load(); }));
    }
    void ReleaseWorker() {
        m_Release->set_value();
        // Clearing the pointer tells TearDown that the promise is already set; setting it a second
        // time would throw.
        m_Release.reset();
    }
    // Counts the requests begun for one mode, refused ones included; the refusals are told apart
    // by their warnings.
    int Requests(const char* type) const {
        return Logs.Count(LogType::Log, std::string("[Info][ZVHMDPoseTracker] Begin ChangeMode to:") + type);
    }

    Rig m_Rig;
    std::shared_ptr<std::promise<void>> m_Release;
};

class TrackingSamplesTest : public TrackingSamplesFixture {
protected:
    void SetUp() override {
        TrackingSamplesFixture::SetUp();
        // Tests on this fixture start with tracking in force, in the six-degree mode that the
        // first test takes as already given.
        ASSERT_TRUE(RunUntilRunning());
    }
};

using TrackingTipsTest = TrackingSamplesFixture;

// The mode the scene needs is asked for only when it is not in force; a refused request is asked
// again at each frame's end, and nothing more once one is accepted.
TEST_F(TrackingSamplesTest, TheWantedModeIsRequestedOnlyWhenMissingAndRetriedUntilAccepted) {
    Ref<SceneObject> same = SceneObject::Create("Same");
    same->AddComponent<EnsureSlamTrackingMode>()->m_TrackingType = TrackingType::Tracking6Dof;
    Host.RunFrames(5);
    EXPECT_EQ(Logs.CountStartingWith(LogType::Log, "[Info][ZVHMDPoseTracker] Begin ChangeMode to:"), 0);

    // The worker has to be held before the change to 3Dof is asked for, or that change could
    // finish before the sample makes its first request.
    HoldWorker();
    ASSERT_TRUE(m_Rig.Tracker->ChangeTo3Dof(nullptr, false));
    Ref<SceneObject> other = SceneObject::Create("Other");
    other->AddComponent<EnsureSlamTrackingMode>()->m_TrackingType = TrackingType::Tracking0Dof;
    Host.RunFrames(6);
    const int refused = Requests("Tracking0Dof");
    // Six frames ran and five requests are enough, which leaves room for one frame without a
    // request.
    EXPECT_GE(refused, 5) << "one request a frame while the other change runs";
    EXPECT_EQ(Logs.Count(LogType::Warning, "[Warning][ZVHMDPoseTracker] Change tracking mode faild..."), refused);

    ReleaseWorker();
    ASSERT_TRUE(RunUntil([&] { return m_Rig.Tracker->TrackingMode() == TrackingType::Tracking0Dof; }));
    // Counted afresh, since more requests may have been refused between the release and the end of
    // the 3Dof change.
    const int accepted = Requests("Tracking0Dof");
    Host.RunFrames(5);
    EXPECT_EQ(Requests("Tracking0Dof"), accepted) << "no request after the accepted one";
    // Each refused request has one warning and the accepted one has none: with 8 warnings there
    // must be 9 requests.
    EXPECT_EQ(accepted, Logs.Count(LogType::Warning, "[Warning][ZVHMDPoseTracker] Change tracking mode faild...") + 1);
}

TEST(TrackingInfomationTipsTest, TheTipsLayerIsTheHighestBitOfTheMask) {
    // No bit gives -1. (1 << 3) | (1 << 9) is 520, whose highest bit is 9. -1 has all 32 bits set
    // and gives 31, so the sign bit has to count as a layer like the others.
    const std::pair<int, int> cases[] = {{0, -1}, {1, 0}, {1 << 28, 28}, {(1 << 3) | (1 << 9), 9}, {-1, 31}};
    for (const auto& [mask, layer] : cases) EXPECT_EQ(TrackingInfomationTips::LayerMaskToLayer(mask), layer) << mask;
}

// The start-up tip covers the eyes until the first pose, the lost-tracking tip while tracking is
// lost; each time the eyes draw the tips' layer only and get their own masks back after.
TEST_F(TrackingTipsTest, TheTipsCoverTheEyesWhileTrackingStartsAndWhileItIsLost) {
    TrackingSampleScenes::RegisterTemplates();
    constexpr int kTips = 1 << TrackingSampleScenes::TipsLayer;
    const int left = m_Rig.Tracker->leftCamera->cullingMask();
    const int right = m_Rig.Tracker->rightCamera->cullingMask();
    // If the eye's own mask equalled the tips' mask, the checks for a changed and a restored mask
    // could not tell the two apart.
    ASSERT_NE(left, kTips);
    Ref<SceneObject> object = SceneObject::Create("Tips");
    // The object stays inactive while the component is added, so the component first becomes
    // active with its layer mask already set.
    object->SetActive(false);
    Ref<TrackingInfomationTips> tips = object->AddComponent<TrackingInfomationTips>();
    tips->m_TipsLayer = kTips;
    object->SetActive(true);
    Host.RunFrames(1);

    // The session is not running yet: the start-up tip shows until the first pose.
    EXPECT_EQ(tips->currentTipType(), TrackingInfomationTips::TipType::UnInitialized);
    EXPECT_EQ(m_Rig.Tracker->leftCamera->cullingMask(), kTips);
    EXPECT_EQ(m_Rig.Tracker->rightCamera->cullingMask(), kTips);
    Ref<SceneObject> startTip = tips->currentTip();
    ASSERT_TRUE(startTip);
    // As a child of the centre camera the tip moves with the head and stays in view.
    EXPECT_EQ(startTip->transform()->parent(), m_Rig.Tracker->centerCamera->transform());
    EXPECT_EQ(startTip->layer(), TrackingSampleScenes::TipsLayer);
    // A layer belongs to one object and is not passed on to its children. The eyes draw this layer
    // alone, so a child left on another layer would be invisible.
    for (int i = 0; i < startTip->transform()->childCount(); ++i)
        EXPECT_EQ(startTip->transform()->GetChild(i)->sceneObject()->layer(), TrackingSampleScenes::TipsLayer);

    ASSERT_TRUE(RunUntilRunning());
    ScriptHead();
    // Tracking is scripted to be lost from 1.0 to 1.5, so the start-up tip must first give way to
    // None, and the waits below then see the loss and the recovery in that order.
    Sim().AddLostTracking(At(1.0), At(1.5), ZV_LOST_TRACKING_REASON_EXCESSIVE_MOTION);
    ASSERT_TRUE(RunUntil([&] { return tips->currentTipType() == TrackingInfomationTips::TipType::None; }));
    // The tip is hidden, not destroyed: the reference remains valid until the component's object
    // goes, which the end of the test relies on.
    EXPECT_FALSE(startTip->activeSelf());
    EXPECT_EQ(m_Rig.Tracker->leftCamera->cullingMask(), left);
    EXPECT_EQ(m_Rig.Tracker->rightCamera->cullingMask(), right);

    ASSERT_TRUE(RunUntil([&] { return tips->currentTipType() == TrackingInfomationTips::TipType::LostTracking; }));
    Ref<SceneObject> lostTip = tips->currentTip();
    ASSERT_TRUE(lostTip);
    EXPECT_NE(lostTip, startTip);
    EXPECT_TRUE(lostTip->activeSelf());
    EXPECT_EQ(m_Rig.Tracker->leftCamera->cullingMask(), kTips);
    EXPECT_EQ(Logs.CountStartingWith(LogType::Log, "[Info][ZVHMDPoseTracker] OnHMDLostTracking:"), 1);

    ASSERT_TRUE(RunUntil([&] { return tips->currentTipType() == TrackingInfomationTips::TipType::None; }));
    EXPECT_FALSE(lostTip->activeSelf());
    EXPECT_EQ(m_Rig.Tracker->rightCamera->cullingMask(), right);

    engine::Object::DestroyImmediate(object);
    Host.RunFrames(1);
    // A reference to a destroyed object tests false, so both tips went with the component that
    // made them.
    EXPECT_FALSE(startTip);
    EXPECT_FALSE(lostTip);
}

// From its wake until it goes, the listener logs the tracker's, the glasses' and the session's events.
TEST_F(TrackingSamplesTest, TheEventsAreLoggedWhileTheListenerLives) {
    Ref<SceneObject> object = SceneObject::Create("Events");
    object->AddComponent<SessionEventsListener>();
    // Raises the mode event, and taking the glasses off below raises the state event; each must be
    // logged once while the listener lives.
    ASSERT_TRUE(m_Rig.Tracker->ChangeTo3Dof(nullptr, false));
    ASSERT_TRUE(RunUntil([&] { return !m_Rig.Tracker->IsTrackModeChanging(); }));
    Sim().SetWearing(false);
    ASSERT_TRUE(RunUntilLogged("[Info][SessionEventsListener] OnGlassesStateChanged:PutOff"));
    EXPECT_EQ(Logs.Count(LogType::Log, "[Info][SessionEventsListener] OnChangeTrackingMode, from:Tracking6Dof to:Tracking3Dof"), 1);

    engine::Object::DestroyImmediate(object);
    // Both kinds of event are raised again without the listener. Had it stayed subscribed, the
    // counts below would be 2.
    Sim().SetWearing(true);
    ASSERT_TRUE(m_Rig.Tracker->ChangeTo6Dof(nullptr, false));
    ASSERT_TRUE(RunUntil([&] { return !m_Rig.Tracker->IsTrackModeChanging(); }));
    // A few more frames give a late line the chance to show up before the counts are taken.
    Host.RunFrames(3);
    // Counts by the start of the line, so a line for any other glasses state would be noticed too.
    EXPECT_EQ(Logs.CountStartingWith(LogType::Log, "[Info][SessionEventsListener] OnGlassesStateChanged:"), 1);
    EXPECT_EQ(Logs.CountStartingWith(LogType::Log, "[Info][SessionEventsListener] OnChangeTrackingMode"), 1);
}

// Once the simulator starts, the head goes where its scene object is, whatever the glasses track.
TEST_F(TrackingSamplesTest, TheSimulatedSlamMovesTheHeadToItsObject) {
    ScriptHead();
    Ref<SceneObject> object = SceneObject::Create("SimulatedHead");
    const engine::Pose pose({0.5f, 0.2f, -1.0f}, engine::Quaternion::Euler(0, 40, 0));
    object->transform()->SetPositionAndRotation(pose.position, pose.rotation);
    object->AddComponent<SlamProviderSimulator>();
    Host.RunFrames(3);
    const engine::Matrix4x4 world = m_Rig.Tracker->CachedWorldMatrix();
    // The rig's pose equals the object's pose only while this matrix is the identity; a
    // re-centring would shift the results compared below.
    ASSERT_TRUE(world.IsIdentity()) << "no re-centring in between";
    ExpectNear(m_Rig.transform()->position(), pose.position);
    ExpectNear(m_Rig.transform()->rotation(), pose.rotation);
    // Moving the object later shows that the head follows it continually and does not just take
    // its pose at the start.
    object->transform()->SetPosition({-0.3f, 0.0f, 0.4f});
    Host.RunFrames(2);
    ExpectNear(m_Rig.transform()->position(), {-0.3f, 0.0f, 0.4f});
}

TEST_F(TrackingSamplesTest, TheFeatureReportNamesTheModelAndItsTenAnswers) {
    EXPECT_EQ(GetSurportedFeatures::Report(),
              "deviceType:ZelvoKestrel, tracking_six_dof:True tracking_three_dof:True tracking_plane_horizontal:True "
              "tracking_plane_vertical:Truetracking_imagetracking:True controller_three_dof:True controller_six_dof:False "
              "glasses_wearing_status:True handtracking:True rgbcamera:True");
    SceneObject::Create("Features")->AddComponent<GetSurportedFeatures>();
    Host.RunFrames(2);
    // Two frames ran but one line is expected: the report is logged once, not per frame.
    EXPECT_EQ(Logs.Count(LogType::Log, "[Info]" + GetSurportedFeatures::Report()), 1);
}

class TargetModelDisplayCtrlTest : public testing::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        MakeInput();
        Frames(2);
        model = SceneObject::Create("Model");
        Ref<SceneObject> object = SceneObject::Create("Viewer");
        // Kept inactive until modelTarget is set, so the component does not become active without
        // a model.
        object->SetActive(false);
        ctrl = object->AddComponent<TargetModelDisplayCtrl>();
        ctrl->modelTarget = model->transform();
        object->SetActive(true);
        Frames(1);
    }
    // Sets the state the next frame will read, so each call needs a Frames after it. The touch's
    // second coordinate stays 0: swipes are purely horizontal.
    static void Pad(bool trigger, bool touching, float x) {
        sim().SetControllerTouch(touching, x, 0);
        sim().SetControllerButtons(trigger ? ZV_CONTROLLER_BUTTON_TRIGGER : 0);
    }

    Ref<SceneObject> model;
    Ref<TargetModelDisplayCtrl> ctrl;
};

TEST_F(TargetModelDisplayCtrlTest, TheScaleRunsSmoothlyFromOneToThree) {
    // The scale is 1 + 2 * v * v * (3 - 2 * v). For 0.25 that is 0.0625 * 2.5 = 0.15625, doubled
    // and added to 1: 1.3125, where a straight line would give 1.5.
    const std::pair<float, float> cases[] = {{0.0f, 1.0f}, {0.5f, 2.0f}, {1.0f, 3.0f}, {0.25f, 1.3125f}};
    for (const auto& [value, scale] : cases) {
        ctrl->ChangeModelScale(value);
        EXPECT_NEAR(model->transform()->localScale().x, scale, 1e-5f) << value;
        EXPECT_EQ(model->transform()->localScale().x, model->transform()->localScale().z);
    }
}

// A swipe with TRIGGER held turns the model by the touch's move; lifting the finger with the
// click held stores (0, 0), and from then on sliding turns nothing.
TEST_F(TargetModelDisplayCtrlTest, OnlyASwipeFromAStoredTouchTurnsTheModel) {
    Pad(true, true, 0.2f);
    Frames(1);
    ASSERT_TRUE(ZVInput::GetButton(ControllerButton::TRIGGER));
    const engine::Vector2 from = ZVInput::GetTouch();
    // Zero stands for no stored touch, so the swipe has to start from a touch that is not zero.
    ASSERT_NE(from, engine::Vector2::zero);
    Pad(true, true, 0.3f);
    Frames(1);
    // Uses the touch as the input reports it, not the 0.1 fed in, times the scroll speed and one
    // frame's time at 60 frames a second.
    const float angle = (ZVInput::GetTouch().x - from.x) * ctrl->m_TouchScrollSpeed * (1.0f / 60.0f);
    // Rules out an angle near zero, which a still touch or a zero speed would give.
    ASSERT_GT(std::fabs(angle), 1.0f);
    const engine::Quaternion expected = engine::Quaternion::AngleAxis(angle, engine::Vector3(0, -1, 0));
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1; the
    // absolute value accepts both.
    EXPECT_NEAR(std::fabs(engine::Quaternion::Dot(model->transform()->localRotation(), expected)), 1.0f, 1e-4f);

    Pad(true, false, 0);
    Frames(1);
    ASSERT_TRUE(ZVInput::GetButton(ControllerButton::TRIGGER)) << "the click is still held";
    ASSERT_EQ(ctrl->previousPos(), engine::Vector2::zero);
    const engine::Quaternion lifted = model->transform()->localRotation();
    // The finger comes back and slides with the click still held.
    for (float x : {0.4f, 0.1f}) {
        Pad(true, true, x);
        Frames(1);
        ASSERT_TRUE(ZVInput::GetButton(ControllerButton::TRIGGER));
        // Exact equality, not a tolerance: neither the finger's return at 0.4 nor its slide to 0.1
        // may turn the model at all.
        EXPECT_EQ(model->transform()->localRotation(), lifted) << x;
    }
}

}  // namespace
}  // namespace dirudu
