/*
 * Exercises the tip a listener puts up when the tracking mode changes, and the notices it sends
 * the renderer around it. Each test raises the static OnChangeTrackingMode event by hand, while a
 * stub tracker and the manager's lost tracking reason decide whether tracking counts as back.
 * Frames then run on the fixture's host, and the tests compare the tip's visibility, the notices
 * gathered in m_Heard and the log. The listener must exist before a change is invoked, so SetUp
 * builds it last, once the device and tracker are in place.
 */
#include "sdk/core/rendering/ZVTrackingModeChangedListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextMesh.h"
#include "engine/time/Time.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/rendering/ZVTrackingModeChangedTip.h"
#include "sdk/core/tests/support/DeviceFixture.h"

namespace dirudu {
namespace {

using engine::LogType;

// A pose tracker whose mode change the test decides.
class SwitchingPoseTracker : public ZVHMDPoseTracker {
public:
    bool Changing = false;
    bool IsTrackModeChanging() const override { return Changing; }
};

class ZVTrackingModeChangedTipTest : public testing::DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        ZVDevice::Init();
        m_Tracker = engine::SceneObject::Create("Tracker")->AddComponent<SwitchingPoseTracker>();
        Manager().SetHMDPoseTracker(m_Tracker);
        // With NONE here and Changing false, tracking counts as back from the start, so a tip goes
        // down after its minimum of frames. A test that wants the tip to wait overrides both.
        Manager().SetLostTrackingReason(LostTrackingReason::NONE);
        m_Listener = std::make_unique<ZVTrackingModeChangedListener>();
        m_Listener->OnTrackStateChanged += m_OnState;
    }
    void TearDown() override {
        // The listener goes before the base fixture takes the device down, the reverse of the
        // order in SetUp.
        m_Listener.reset();
        DeviceFixture::TearDown();
    }

    bool TipActive() const {
        // tip() is null until a change first needs a tip, so that case is tested first and counts
        // as not showing.
        return m_Listener->tip() && m_Listener->tip()->sceneObject()->activeSelf();
    }
    // Runs a frame and notes the tip's state and what the renderer was told.
    void Frame(std::vector<std::string>& trace) {
        Host.RunFrames(1);
        std::string step = TipActive() ? "tip" : "-";
        // Takes the last notice of the frame: "-+on" means the tip was hidden at the frame's end
        // and the renderer was told true during it. Clearing m_Heard afterwards keeps a notice
        // from being counted again in the next step.
        if (!m_Heard.empty()) step += m_Heard.back() ? "+on" : "+off";
        m_Heard.clear();
        trace.push_back(step);
    }

    engine::Ref<SwitchingPoseTracker> m_Tracker;
    std::unique_ptr<ZVTrackingModeChangedListener> m_Listener;
    std::vector<bool> m_Heard;
    ZVTrackingModeChangedListener::OnTrackStateChangedDel m_OnState{
        [this](bool changing, engine::Ref<engine::RenderTexture> left, engine::Ref<engine::RenderTexture> right) {
            m_Heard.push_back(changing);
            // Both the true and the false notice must carry the tip's own pictures, so the tip has
            // to exist whenever the event fires.
            EXPECT_EQ(left, m_Listener->tip()->LeftRT());
            EXPECT_EQ(right, m_Listener->tip()->RightRT());
        }};
};

TEST_F(ZVTrackingModeChangedTipTest, NoTipShowsForAChangeToZeroDegreesOfFreedom) {
    for (TrackingType target : {TrackingType::Tracking0Dof, TrackingType::Tracking0DofStable}) {
        ZVHMDPoseTracker::OnChangeTrackingMode.Invoke(TrackingType::Tracking6Dof, target);
        Host.RunFrames(5);
    }
    // The tip must be null, not just hidden: such a change does not even create it.
    EXPECT_FALSE(m_Listener->tip());
    EXPECT_TRUE(m_Heard.empty());
    // Two changes are logged, but their target names differ, so this exact text is expected once.
    EXPECT_EQ(Logs.Count(LogType::Log,
                         "[Info][ZVTrackingModeChangedListener] OnChangeTrackingMode origin:Tracking6Dof target:Tracking0Dof"),
              1);
}

// Tracking is back by the time the tip has been up three frames: the renderer shows the tip for
// those three frames' pictures, and goes back to its own three frames after the tip hides.
TEST_F(ZVTrackingModeChangedTipTest, TheTipShowsThreeFramesBeforeTheRendererSwitchesAndHidesOnceTrackingIsBack) {
    ZVHMDPoseTracker::OnChangeTrackingMode.Invoke(TrackingType::Tracking0Dof, TrackingType::Tracking6Dof);
    ASSERT_TRUE(m_Listener->tip());
    // The tip is up as soon as Invoke returns, before a frame has run.
    EXPECT_TRUE(TipActive());
    EXPECT_EQ(m_Listener->tip()->m_Lable->text(), "Tracking systerm is switching mode...");
    std::vector<std::string> trace;
    for (int i = 0; i < 8; ++i) Frame(trace);
    // The tip is seen after frames 1 and 2, and frame 3 hides it and tells the renderer true.
    // Three frames later, in frame 6, the renderer is told false, and nothing follows.
    EXPECT_EQ(trace, (std::vector<std::string>{"tip", "tip", "-+on", "-", "-", "-+off", "-", "-"}));
    EXPECT_EQ(Logs.Count(LogType::Log, "[Info][ZVTrackingModeChangedListener] Enter tracking initialize mode..."), 1);
    EXPECT_EQ(Logs.Count(LogType::Log, "[Info][ZVTrackingModeChangedListener] Exit tracking initialize mode..."), 1);
}

TEST_F(ZVTrackingModeChangedTipTest, TheTipStaysWhileTrackingIsLostAtMostSixSeconds) {
    Manager().SetLostTrackingReason(LostTrackingReason::INITIALIZING);
    // Changing stays true to the end of the test, so tracking does not come back and the time
    // limit has to end the wait.
    m_Tracker->Changing = true;
    ZVHMDPoseTracker::OnChangeTrackingMode.Invoke(TrackingType::Tracking0Dof, TrackingType::Tracking3Dof);
    const float shown = engine::Time::realtimeSinceStartup();
    float hidden = -1;
    // The ten second bound ends the loop even if the tip stays up; hidden is then still -1 and the
    // check below fails instead of the test hanging.
    while (hidden < 0 && engine::Time::realtimeSinceStartup() - shown < 10) {
        Host.RunFrames(1);
        if (!TipActive()) hidden = engine::Time::realtimeSinceStartup();
    }
    EXPECT_NEAR(hidden - shown, 6.0f, 2.0f / 60.0f);
    EXPECT_EQ(m_Heard, (std::vector<bool>{true}));
    // Written as the wait begins, then once a second with the frames it stands for.
    const char* wait = "[Info][ZVTrackingModeChangedListener] Wait for tracking: modeChanging=True, "
                       "lostTrackReason=INITIALIZING";
    // One line opens the wait and five more each stand for 60 frames, a second at 60 frames a
    // second, which makes six. A seventh is allowed because the tip may hide just at the next
    // second's edge.
    EXPECT_GE(Logs.CountStartingWith(LogType::Log, wait), 6);
    EXPECT_LE(Logs.CountStartingWith(LogType::Log, wait), 7);
    EXPECT_EQ(Logs.Count(LogType::Log, std::string(wait) + " (repeated 60 times)"), 5);
    // The false notice trails the hiding by three frames, as in the trace of the test above.
    Host.RunFrames(3);
    EXPECT_EQ(m_Heard, (std::vector<bool>{true, false}));
}

TEST_F(ZVTrackingModeChangedTipTest, TheTipIsMadeOnceFarAwayWithPicturesOfTheLeftDisplaysSize) {
    ZVHMDPoseTracker::OnChangeTrackingMode.Invoke(TrackingType::Tracking0Dof, TrackingType::Tracking6Dof);
    engine::Ref<ZVTrackingModeChangedTip> tip = m_Listener->tip();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->transform()->position(), engine::Vector3(8888, 8888, 8888));
    ASSERT_TRUE(tip->LeftRT());
    EXPECT_EQ(tip->LeftRT()->width(), 1920);
    EXPECT_EQ(tip->LeftRT()->height(), 1080);
    EXPECT_EQ(tip->LeftRT()->depth(), 24);
    EXPECT_EQ(tip->m_LeftCamera->targetTexture(), tip->LeftRT());
    EXPECT_EQ(tip->m_RightCamera->targetTexture(), tip->RightRT());
    Host.RunFrames(2);
    // Read after two frames, while the tip is still up; the third would hide it and stop its
    // cameras.
    EXPECT_FLOAT_EQ(tip->m_LeftCamera->aspect(), 1920.0f / 1080.0f);
    EXPECT_TRUE(tip->m_LeftCamera->enabled());
    // The panel sits m_Distance ahead of the cameras' midpoint, facing them; the mark turns.
    const engine::Vector3 plane = tip->m_Plane->localPosition();
    EXPECT_NEAR(plane.x, 0, 1e-4f);
    EXPECT_NEAR(plane.z, tip->m_Distance, 1e-4f);
    const float before = tip->m_LoadingUI->localEulerAngles().z;
    Host.RunFrames(1);
    // The mark turns by minus 2 degrees a frame. Adding 360 before the remainder covers the wrap
    // past zero: from 1 to 359 gives 1 - 359 + 360 = 2.
    EXPECT_NEAR(std::fmod(before - tip->m_LoadingUI->localEulerAngles().z + 360.0f, 360.0f), 2.0f, 1e-3f);

    // Hidden, its cameras stop; a second change reuses it.
    Host.RunFrames(10);
    EXPECT_FALSE(TipActive());
    EXPECT_FALSE(tip->m_LeftCamera->enabled());
    ZVHMDPoseTracker::OnChangeTrackingMode.Invoke(TrackingType::Tracking6Dof, TrackingType::Tracking3Dof);
    // The same object comes back, so references and pictures taken from the first showing stay
    // usable.
    EXPECT_EQ(m_Listener->tip(), tip);
    EXPECT_EQ(engine::Object::FindObjectsOfType<ZVTrackingModeChangedTip>(true).size(), 1u);

    // Its pictures go with it.
    engine::Ref<engine::RenderTexture> left = tip->LeftRT();
    // left was taken beforehand because the tip cannot be asked for its picture once destroyed;
    // the reference itself turns false when the texture is gone.
    engine::Object::DestroyImmediate(tip->sceneObject());
    Host.RunFrames(1);
    EXPECT_FALSE(left);
}

}  // namespace
}  // namespace dirudu
