#include "sdk/core/background/ZVBackGroundRender.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "sdk/core/background/UpdateWorldOrigin.h"

namespace dirudu {
namespace {

using engine::Ref;
using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// A 60-degree, 2:1 camera with far plane 1000 at the origin looking along +z.
class ZVBackGroundRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Host = std::make_unique<engine::Host>();
        CameraObject = engine::SceneObject::Create("Camera");
        CameraObject->SetActive(false);
        Camera = CameraObject->AddComponent<engine::Camera>();
        Camera->SetFieldOfView(60.0f);
        Camera->SetAspect(2.0f);
        Camera->SetFarClipPlane(1000.0f);
        Background = CameraObject->AddComponent<ZVBackGroundRender>();
    }
    void TearDown() override { Host.reset(); }

    // The quad's corners in world space.
    std::vector<Vector3> WorldCorners() const {
        std::vector<Vector3> corners;
        const Ref<engine::Transform> quad = Background->BackgroundObject()->transform();
        for (const Vector3& v : Background->PlaneMesh()->vertices()) corners.push_back(quad->TransformPoint(v));
        return corners;
    }

    std::unique_ptr<engine::Host> Host;
    Ref<engine::SceneObject> CameraObject;
    Ref<engine::Camera> Camera;
    Ref<ZVBackGroundRender> Background;
};

TEST_F(ZVBackGroundRenderTest, TheQuadFillsTheViewAtNineHundredMetres) {
    CameraObject->SetActive(true);
    ASSERT_TRUE(Background->BackgroundObject());
    const std::vector<Vector3> corners = WorldCorners();
    ASSERT_EQ(corners.size(), 4u);
    const float halfHeight = 900.0f * std::tan(30.0f * engine::Mathf::Deg2Rad);
    const float halfWidth = 2.0f * halfHeight;
    ExpectNear(corners[0], {-halfWidth, -halfHeight, 900}, 0.05f, "bottom-left");
    ExpectNear(corners[1], {-halfWidth, halfHeight, 900}, 0.05f, "top-left");
    ExpectNear(corners[2], {halfWidth, halfHeight, 900}, 0.05f, "top-right");
    ExpectNear(corners[3], {halfWidth, -halfHeight, 900}, 0.05f, "bottom-right");
    ExpectNear(Background->BackgroundObject()->transform()->position(), {0, 0, 900}, 0.05f, "centre");
    EXPECT_EQ(Background->PlaneMesh()->triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    ASSERT_EQ(Background->PlaneMesh()->uv().size(), 4u);
    EXPECT_EQ(Background->PlaneMesh()->uv()[1], engine::Vector2(0, 1));
}

TEST_F(ZVBackGroundRenderTest, EnablingAgainRebuildsFromTheCamerasPoseOnTheSameObject) {
    CameraObject->SetActive(true);
    const Ref<engine::SceneObject> first = Background->BackgroundObject();
    Background->SetEnabled(false);
    EXPECT_FALSE(first->activeSelf());
    CameraObject->transform()->SetPositionAndRotation({0, 0, 0}, engine::Quaternion::Euler(0, 90, 0));
    Background->SetEnabled(true);
    EXPECT_EQ(Background->BackgroundObject(), first);
    EXPECT_TRUE(first->activeSelf());
    ExpectNear(first->transform()->position(), {900, 0, 0}, 0.05f, "turned to +x");
    EXPECT_EQ(CameraObject->transform()->childCount(), 1);
}

TEST_F(ZVBackGroundRenderTest, AMaterialSetBeforeTheFirstDrawIsAppliedByIt) {
    const Ref<engine::Material> material = engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Texture"));
    Background->SetMaterial(material);
    EXPECT_FALSE(Background->BackgroundObject());
    CameraObject->SetActive(true);
    EXPECT_EQ(Background->BackgroundObject()->GetComponent<engine::MeshRenderer>()->sharedMaterial(), material);
    const Ref<engine::Material> other = engine::Object::New<engine::Material>(material);
    Background->SetMaterial(other);
    EXPECT_EQ(Background->BackgroundObject()->GetComponent<engine::MeshRenderer>()->sharedMaterial(), other);
}

TEST(UpdateWorldOriginTest, TheRigTakesTheInverseOfThePose) {
    engine::Host host;
    const Ref<engine::Transform> rig = engine::SceneObject::Create("Rig")->transform();
    rig->SetPositionAndRotation({1, 2, 3}, engine::Quaternion::Euler(0, 30, 0));
    UpdateWorldOrigin::AlignWorldCoordinate(rig, {0, 0, 0}, engine::Quaternion::identity);
    ExpectNear(rig->position(), {0, 0, 0}, 1e-5f, "identity");
    EXPECT_TRUE(rig->rotation() == engine::Quaternion::identity);
    UpdateWorldOrigin::AlignWorldCoordinate(rig, {0, 0, 2}, engine::Quaternion::identity);
    ExpectNear(rig->position(), {0, 0, -2}, 1e-5f, "moved back");
    // Turned by 90 degrees about y at (1, 0, 0): content there is seen at the rig's origin.
    const engine::Quaternion turn = engine::Quaternion::Euler(0, 90, 0);
    UpdateWorldOrigin::AlignWorldCoordinate(rig, {1, 0, 0}, turn);
    ExpectNear(rig->TransformPoint({1, 0, 0}), {0, 0, 0}, 1e-5f, "pose to origin");
    EXPECT_TRUE(rig->rotation() == engine::Quaternion::Inverse(turn));
}

}  // namespace
}  // namespace dirudu
