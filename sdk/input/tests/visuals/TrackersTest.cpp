#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "sdk/input/tests/support/InputFixture.h"
#include "sdk/input/visuals/GazeTracker.h"

namespace dirudu {
namespace {

// A head (the main camera), the input and the gaze tracker with its raycaster on a child.
class TrackersTest : public testing::InputFixture {
protected:
    void SetUp() override {
        InputFixture::SetUp();
        engine::Ref<engine::Camera> camera = engine::SceneObject::Create("Head")->AddComponent<engine::Camera>();
        camera->sceneObject()->SetTag("MainCamera");
        Head = camera->transform();
        MakeInput();
        engine::Ref<engine::SceneObject> gaze = engine::SceneObject::Create("Gaze");
        gaze->SetActive(false);
        Gaze = gaze->AddComponent<GazeTracker>();
        Gaze->m_Raycaster = engine::SceneObject::Create("GazeRaycaster", gaze->transform())->AddComponent<engine::Behaviour>();
        gaze->SetActive(true);
        Frames(2);
    }

    engine::Ref<engine::Transform> Head;
    engine::Ref<GazeTracker> Gaze;
};

TEST_F(TrackersTest, TheGazePointerRunsAndFollowsTheHeadOnlyInGazeMode) {
    struct Case {
        RaycastModeEnum mode;
        bool raycastersActive;
        bool follows;
    };
    for (const Case& c : {Case{RaycastModeEnum::Gaze, true, true}, Case{RaycastModeEnum::Laser, true, false},
                          Case{RaycastModeEnum::Gaze, false, false}}) {
        Gaze->transform()->SetPositionAndRotation(engine::Vector3::zero, engine::Quaternion::identity);
        ZVInput::SetRaycastMode(c.mode);
        ZVInput::SetRaycastersActive(c.raycastersActive);
        Head->SetPositionAndRotation({0.1f, 1.6f, 0.3f}, engine::Quaternion::Euler(10, 40, 0));
        Frames(1);
        EXPECT_EQ(Gaze->IsEnabled(), c.follows);
        EXPECT_EQ(Gaze->m_Raycaster->sceneObject()->activeSelf(), c.follows);
        EXPECT_EQ(Gaze->transform()->position() == Head->position(), c.follows);
        EXPECT_EQ(Gaze->transform()->rotation() == Head->rotation(), c.follows);
    }
}

}  // namespace
}  // namespace dirudu
