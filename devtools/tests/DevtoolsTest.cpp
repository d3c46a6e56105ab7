/*
 * Checks the test hooks around the tracking SDK and the measuring rig they place in the scene.
 * Init is the way in: it sets the near clip of the registered tracker's eye cameras and creates
 * one Slam3dofTest object, and a repeated call does nothing. The first test builds a tracker rig
 * to watch the cameras; the others share a fixture that sets a plain transform as the head, then
 * calls Init and moves that head by hand.
 */
#include <gtest/gtest.h>

#include "devtools/debug/Slam3dofTest.h"
#include "devtools/debug/TestsAroundZVSDK.h"
#include "devtools/tests/support/DebugToolsFixture.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "sdk/core/ZVHMDPoseTracker.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/input/ZVInput.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

class DevtoolsTest : public testing::DebugToolsFixture {};

TEST_F(DevtoolsTest, TheTestHooksSetBothEyesNearClipAndPlaceTheRigOnlyOnce) {
    Ref<SceneObject> rig = SceneObject::Create("Rig");
    Ref<ZVHMDPoseTracker> tracker = rig->AddComponent<ZVHMDPoseTracker>();
    tracker->leftCamera = SceneObject::Create("Left", rig->transform())->AddComponent<engine::Camera>();
    tracker->rightCamera = SceneObject::Create("Right", rig->transform())->AddComponent<engine::Camera>();
    // Init takes no arguments, so the tracker and both its cameras must be in place and registered
    // before the call.
    ZVSessionManager::Instance().SetHMDPoseTracker(tracker);
    TestsAroundZVSDK::Init();
    // The left camera is changed between the two calls and must keep 0.05, which shows that the
    // second call did nothing. The untouched right camera shows that the first one did its work.
    tracker->leftCamera->SetNearClipPlane(0.05f);
    TestsAroundZVSDK::Init();
    EXPECT_TRUE(TestsAroundZVSDK::IsInited());
    EXPECT_FLOAT_EQ(tracker->leftCamera->nearClipPlane(), 0.05f) << "a second Init changes nothing";
    EXPECT_FLOAT_EQ(tracker->rightCamera->nearClipPlane(), TestsAroundZVSDK::NEAR_CLIP);
    EXPECT_EQ(engine::Object::FindObjectsOfType<Slam3dofTest>(true).size(), 1u);
}

// Gives the rig a head the test can place freely.
class Slam3dofRigTest : public testing::DebugToolsFixture {
protected:
    void SetUp() override {
        DebugToolsFixture::SetUp();
        m_Head = SceneObject::Create("Head")->transform();
        m_Input = SceneObject::Create("Input")->AddComponent<ZVInput>();
        // Set before Init, so the rig sees this transform as the head from its first frame.
        m_Input->m_OverrideCameraCenter = m_Head;
        TestsAroundZVSDK::Init();
        m_Rig = engine::Object::FindObjectOfType<Slam3dofTest>();
        ASSERT_TRUE(m_Rig);
        Frames(1);
    }
    Ref<engine::Transform> m_Head;
    Ref<ZVInput> m_Input;
    Ref<Slam3dofTest> m_Rig;
};

TEST_F(Slam3dofRigTest, ThePlateLiesLevelBelowAPitchedHeadFacingItsHeadingAndStepsByFiveMillimetres) {
    EXPECT_FALSE(m_Rig->measurePlate->sceneObject()->activeSelf()) << "hidden until a test starts";
    EXPECT_FALSE(m_Rig->hudCtrlPanelGo->activeSelf());
    // The plate is expected at y = 1.6 - 0.35 = 1.25, straight below the head although the head is
    // pitched. Only the 90° turn counts for its direction, which takes forward from +z to +x,
    // Vector3::right.
    m_Head->SetPosition(Vector3(0.4f, 1.6f, -0.2f));
    // Turned 90° right and pitched 40° down.
    m_Head->SetRotation(engine::Quaternion::Euler(40.0f, 90.0f, 0.0f));
    Frames(1);
    EXPECT_LT((m_Rig->hudUI->position() - m_Head->position()).Magnitude(), 1e-4f) << "the HUD rides with the head";
    m_Rig->RestartTest();
    const Ref<engine::Transform> plate = m_Rig->measurePlate;
    EXPECT_TRUE(plate->sceneObject()->activeSelf());
    // Without a parent the plate stays where it was put when the head moves on.
    EXPECT_FALSE(plate->parent()) << "detached to the scene root";
    EXPECT_LT((plate->position() - Vector3(0.4f, 1.25f, -0.2f)).Magnitude(), 1e-4f);
    EXPECT_LT((plate->up() - Vector3::up).Magnitude(), 1e-4f) << "level";
    EXPECT_LT((plate->forward() - Vector3::right).Magnitude(), 1e-4f) << "facing the head's heading";
    // Ten steps of 0.005 m raise it from 1.25 to 1.30, and four steps down bring it to 1.28.
    for (int i = 0; i < 10; ++i) m_Rig->Higher();
    EXPECT_NEAR(plate->position().y, 1.30f, 1e-4f);
    for (int i = 0; i < 4; ++i) m_Rig->Lower();
    EXPECT_NEAR(plate->position().y, 1.28f, 1e-4f);
    m_Rig->ToggleActiveHUDUI();
    EXPECT_TRUE(m_Rig->hudCtrlPanelGo->activeSelf());
    m_Rig->ToggleActiveHUDUI();
    EXPECT_FALSE(m_Rig->hudCtrlPanelGo->activeSelf());
}

}  // namespace
}  // namespace dirudu
