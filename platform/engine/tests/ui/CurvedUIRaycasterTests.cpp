/*
 * Checks that rays cast at a curved world-space canvas come back as the right point on its flat
 * layout. The fixture builds a canvas with curve settings and a raycaster on the same object, and
 * Map sends a ray to the raycast for the shape currently set. One test bends known flat points,
 * aims at them and expects the same points back; the other covers misses at the bent edge, behind
 * the viewer and on an uncurved canvas.
 */
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/tests/ui/UITestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/curved/CurvedUIRaycaster.h"
#include "engine/ui/curved/CurvedUISettings.h"

namespace engine {
namespace {

using uitest::MakeRect;

// A 200 x 100 canvas of 1 cm units 2 m ahead of the origin, turned 20 degrees, with its curve.
struct CurvedUIRaycasterTest : ::testing::Test {
    // Declared first and so destroyed last, after the references below have been released.
    Host host;
    Ref<RectTransform> rect;
    Ref<CurvedUISettings> settings;
    Ref<CurvedUIRaycaster> raycaster;

    void SetUp() override {
        rect = MakeRect("Canvas", nullptr, {200, 100});
        rect->sceneObject()->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
        rect->SetLocalScale(Vector3::one * 0.01f);
        rect->SetPosition({0.3f, 0.1f, 2});
        rect->SetRotation(Quaternion::Euler(0, 20, 0));
        settings = rect->sceneObject()->AddComponent<CurvedUISettings>();
        raycaster = rect->sceneObject()->AddComponent<CurvedUIRaycaster>();
    }

    // Chooses the raycast by the shape in the settings, so a test only changes those. On a hit,
    // flat is in canvas units and hit in world space; the final return answers for a shape value
    // outside the four cases.
    bool Map(const Ray& ray, Vector2& flat, CurvedUIHit& hit) const {
        switch (settings->Shape()) {
            case CurvedUIShape::CYLINDER: return raycaster->RaycastToCyllinderCanvas(ray, flat, true, hit);
            case CurvedUIShape::CYLINDER_VERTICAL: return raycaster->RaycastToCyllinderVerticalCanvas(ray, flat, true, hit);
            case CurvedUIShape::RING: return raycaster->RaycastToRingCanvas(ray, flat, true, hit);
            case CurvedUIShape::SPHERE: return raycaster->RaycastToSphereCanvas(ray, flat, true, hit);
        }
        return false;
    }
};

TEST_F(CurvedUIRaycasterTest, ARayAtAPointOfTheBentSurfaceMapsBackToItsFlatPoint) {
    // The eye is off the canvas axis, so rays strike at a slant and a swapped axis or sign would
    // shift the result.
    const Vector3 eye(0.1f, 0.2f, 0.3f);
    for (CurvedUIShape shape : {CurvedUIShape::CYLINDER, CurvedUIShape::CYLINDER_VERTICAL, CurvedUIShape::SPHERE,
                                CurvedUIShape::RING}) {
        for (int angle : {60, 180, -90}) {
            settings->SetShape(shape);
            settings->SetAngle(angle);
            // The points reach 90 of the 100 units to the side and 45 of the 50 up or down, close
            // to the edges but within them.
            for (const Vector2 flat : {Vector2(0, 0), Vector2(-90, 40), Vector2(75, -45), Vector2(-30, -10)}) {
                SCOPED_TRACE(::testing::Message() << static_cast<int>(shape) << " " << angle << " " << flat.x << ","
                                                  << flat.y);
                Vector3 localNormal;
                // The round trip: the flat point is bent, moved to world space and aimed at from
                // the eye, and the raycast has to undo the bend.
                const Vector3 world = rect->TransformPoint(raycaster->CurvedLocalPoint(flat, &localNormal));
                Vector2 mapped;
                CurvedUIHit hit{};
                ASSERT_TRUE(Map(Ray(eye, world - eye), mapped, hit));
                // At 1 cm per unit, 0.05 units is half a millimetre.
                uitest::ExpectVec(mapped, flat, 0.05f);
                uitest::ExpectVec(hit.point, world, 1e-3f);
            }
        }
    }
}

TEST_F(CurvedUIRaycasterTest, ARayPastTheBentEdgeMissesThoughItMeetsTheFlatRectangle) {
    settings->SetShape(CurvedUIShape::CYLINDER);
    settings->SetAngle(180);
    // Undoes the turn and shift from SetUp, so the angles below can be measured from the z axis.
    rect->SetRotation(Quaternion::identity);
    rect->SetPosition({0, 0, 2});
    Vector2 flat;
    CurvedUIHit hit{};
    // The flat edge lies 1 m to the side; the half-cylinder of radius 2 / π m ends 25.0 degrees off
    // the view axis, the flat edge 26.6.
    EXPECT_FALSE(Map(Ray(Vector3::zero, Vector3(0.95f, 0, 2)), flat, hit));
    ASSERT_TRUE(Map(Ray(Vector3::zero, Vector3(0.1f, 0, 2)), flat, hit));
    // The bend keeps the 2 m width as arc length, and a half circle of that length has radius 2 /
    // π, about 0.637 m.
    const float radius = 2.0f / 3.14159265f;
    // The cylinder's axis stands one radius nearer than the canvas centre. With y left out, the
    // hit must be one radius away from it.
    EXPECT_NEAR((Vector3(hit.point.x, 0, hit.point.z) - Vector3(0, 0, 2 - radius)).Magnitude(), radius, 1e-3f);
    EXPECT_LT(Vector3::Dot(hit.normal, Vector3(0.1f, 0, 2)), 0.0f) << "the normal faces the viewer";
    EXPECT_FALSE(Map(Ray(Vector3::zero, Vector3(0, 0, -1)), flat, hit)) << "behind";
    settings->SetAngle(0);
    EXPECT_FALSE(Map(Ray(Vector3::zero, Vector3(0, 0, 1)), flat, hit)) << "a flat canvas has no curve to meet";
}

}  // namespace
}  // namespace engine
