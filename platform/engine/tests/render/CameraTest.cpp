/*
 * Checks the camera's coordinate conversions, frustum corners, projection and camera lists against
 * values worked out by hand. The cameras come from one factory that gives them a 200 x 100 target,
 * so the expected pixels and the aspect of 2 follow from that size and not from the screen. The
 * last test reads lists shared by all cameras, so its exact counts hold only while no other camera
 * is alive.
 */
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

#include "RenderTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

namespace {

class CameraTest : public RenderTest {
protected:
    Ref<Camera> Make(const char* name = "Camera")
    {
        Ref<Camera> camera = SceneObject::Create(name)->AddComponent<Camera>();
        camera->SetTargetTexture(Object::New<RenderTexture>(200, 100, 24));
        return camera;
    }
};

void ExpectVec(const Vector3& a, const Vector3& b, float tolerance = 1e-3f)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

} // namespace

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip)
{
    Ref<Camera> camera = Make();
    camera->transform()->SetPosition(Vector3(1, 2, -3));
    camera->transform()->SetEulerAngles(Vector3(10, 30, 0));
    // The view centre lies along the transform's forward.
    Vector3 ahead = camera->transform()->position() + camera->transform()->forward() * 5.0f;
    // The centre of a 200 x 100 target is (100, 50). The z result is the distance along the view
    // direction in world units, here 5, not a depth buffer value.
    ExpectVec(camera->WorldToScreenPoint(ahead), Vector3(100, 50, 5));
    ExpectVec(camera->WorldToViewportPoint(ahead), Vector3(0.5f, 0.5f, 5));

    for (bool ortho : {false, true}) {
        camera->SetOrthographic(ortho);
        // The z of a screen point selects the plane it is unprojected onto, so corners and an
        // inner point are tried at different distances. The looser tolerance allows for rounding
        // in two conversions.
        for (const Vector3& screen : {Vector3(0, 0, 1), Vector3(200, 100, 7), Vector3(37, 81, 0.5f)}) {
            Vector3 world = camera->ScreenToWorldPoint(screen);
            ExpectVec(camera->WorldToScreenPoint(world), screen, 2e-3f);
        }
    }
    camera->SetOrthographic(false);
    // A point to the right of the camera shows on the right of the screen (left-handed frame).
    Vector3 right = ahead + camera->transform()->right();
    EXPECT_GT(camera->WorldToScreenPoint(right).x, 100.0f);
    Ray ray = camera->ScreenPointToRay(Vector3(100, 50, 0));
    ExpectVec(ray.direction, camera->transform()->forward());
}

TEST_F(CameraTest, FrustumCornersAtADistance)
{
    Ref<Camera> camera = Make();
    camera->SetFarClipPlane(1000);
    std::array<Vector3, 4> corners;
    camera->CalculateFrustumCorners(Rect(0, 0, 1, 1), camera->farClipPlane() - 100, MonoOrStereoscopicEye::Mono, corners);
    // Half of a 60 degree vertical field of view is 30 degrees: h = 900 * 0.577 = 519.6, and the
    // aspect of 2 makes w 1039.2. The corners run bottom left, top left, top right, bottom right.
    const float h = 900.0f * std::tan(30.0f * Mathf::Deg2Rad);
    const float w = h * 2.0f;
    ExpectVec(corners[0], Vector3(-w, -h, 900), 0.05f);
    ExpectVec(corners[1], Vector3(-w, h, 900), 0.05f);
    ExpectVec(corners[2], Vector3(w, h, 900), 0.05f);
    ExpectVec(corners[3], Vector3(w, -h, 900), 0.05f);
}

TEST_F(CameraTest, ProjectionAspectAndViewport)
{
    Ref<Camera> camera = Make();
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    // The rectangle is clipped to the target: from x 0.5 a width of 0.8 would end at 1.3, so 0.5
    // is left, and the height of 2 becomes 1. In pixels that is 100 x 100, hence the aspect of 1.
    camera->SetRect(Rect(0.5f, 0, 0.8f, 2));
    EXPECT_EQ(camera->rect(), Rect(0.5f, 0, 0.5f, 1));
    EXPECT_EQ(camera->pixelRect(), Rect(100, 0, 100, 100));
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);

    Matrix4x4 custom = Matrix4x4::Perspective(20, 1, 0.5f, 50);
    camera->SetProjectionMatrix(custom);
    EXPECT_EQ(camera->projectionMatrix(), custom);
    // While a custom matrix is set the new angle does not show, but it is remembered: the reset
    // below yields a 90 degree projection.
    camera->SetFieldOfView(90);
    EXPECT_EQ(camera->projectionMatrix(), custom);
    camera->ResetProjectionMatrix();
    EXPECT_EQ(camera->projectionMatrix(), Matrix4x4::Perspective(90, 1, 0.3f, 1000));

    camera->SetTargetTexture(nullptr);
    // Without a target the screen gives the size: half of 640 is 320, both as offset and as width.
    Screen::SetResolution(640, 480);
    EXPECT_EQ(camera->pixelRect(), Rect(320, 0, 320, 480));
}

TEST_F(CameraTest, MainAndAllCamerasFollowTagsEnablingAndDepth)
{
    Ref<Camera> a = Make("A");
    Ref<Camera> b = Make("B");
    Ref<Camera> c = Make("C");
    a->SetDepth(5);
    b->SetDepth(-1);
    c->SetDepth(2);
    EXPECT_EQ(Camera::main(), nullptr);
    c->sceneObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), c);

    // Sorted by rising depth, not by creation: B at -1, C at 2, A at 5.
    std::vector<Ref<Camera>> all = Camera::allCameras();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], b);
    EXPECT_EQ(all[1], c);
    EXPECT_EQ(all[2], a);

    // Disabling the component and, further down, deactivating its object both take a camera out of
    // the lists.
    c->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 2);
    b->sceneObject()->SetActive(false);
    EXPECT_EQ(Camera::allCamerasCount(), 1);
}
