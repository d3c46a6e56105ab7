/*
 * Checks the geometry helpers: poses relative to the horizon, angles, polygon and ray tests,
 * curved surface meshes, and the component that maps points on such a mesh to screen coordinates.
 * The pure math tests need no setup, while those that build meshes or scene objects use a fixture
 * with an engine host. CurveMeshObjectTest takes its probe points from the vertices of the
 * generated mesh, so it depends on the vertex order that the MeshUtility tests pin down.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/math/Mathf.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "ui/math/CurveMeshObject.h"
#include "ui/math/MathUtility.h"
#include "ui/math/MeshUtility.h"
#include "ui/math/TransformUtil.h"
#include "foundation/tests/support/VectorExpectations.h"

namespace dirudu {
namespace {

using engine::Quaternion;
using engine::Ray;
using engine::Vector2;
using engine::Vector3;
constexpr float kPi = std::numbers::pi_v<float>;

using testing::ExpectNear;

TEST(TransformUtilTest, PosesStayLevelWithTheHorizon) {
    const Vector3 head(0, 1.6f, 0);
    // Pitched 30 degrees down and turned 90 degrees to the right, which gives about (0.866, -0.5,
    // 0).
    const Vector3 lookingDown = Quaternion::Euler(30, 90, 0) * Vector3::forward;

    // The height is taken out of the direction and the rest is brought back to length 1, so the
    // distance of 2 lands at x = 2 and not at 1.73, with the head's height kept.
    const engine::Pose level = TransformUtil::GetPoseUsingGravity(head, lookingDown, 2.0f);
    ExpectNear(level.position, Vector3(2, 1.6f, 0));
    ExpectNear(level.rotation * Vector3::forward, Vector3::right);
    ExpectNear(level.rotation * Vector3::up, Vector3::up);

    // Along the forward itself, pitched, but with the roll taken out.
    const engine::Pose aligned = TransformUtil::GetPoseAlignWithHorizon(head, lookingDown, 2.0f);
    ExpectNear(aligned.position, head + lookingDown * 2.0f);
    ExpectNear(aligned.rotation * Vector3::forward, lookingDown);
    // A right axis without a vertical part is what having no roll means here; the pitch remains.
    EXPECT_NEAR((aligned.rotation * Vector3::right).y, 0.0f, 1e-4f);
}

// The angle grows counter-clockwise from up and covers the full turn, so a point to the right
// gives 270 and not -90.
TEST(MathUtilityTest, AngleInTheScreenPlaneFromUp) {
    struct Case {
        Vector3 to;
        float degrees;
    };
    for (const Case& c : std::vector<Case>{{{0, 1, 0}, 0}, {{-1, 0, 0}, 90}, {{1, 0, 0}, 270}}) {
        EXPECT_NEAR(MathUtility::CalculateAngle(Vector3::zero, c.to), c.degrees, 1e-3f) << c.to.x;
    }
}

// The same square is tried in both vertex orders, so the result must not depend on the sign that
// the winding gives to the edge tests.
TEST(MathUtilityTest, PointInConvexPolygonEitherWindingBorderIncluded) {
    const std::vector<Vector2> counterClockwise{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::vector<Vector2> clockwise{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (const auto& square : {counterClockwise, clockwise}) {
        EXPECT_TRUE(MathUtility::IsPointInConvexPolygon({0.5f, 0.5f}, square));
        EXPECT_TRUE(MathUtility::IsPointInConvexPolygon({1, 1}, square));    // a corner
        EXPECT_TRUE(MathUtility::IsPointInConvexPolygon({0.5f, 0}, square));  // an edge
        EXPECT_FALSE(MathUtility::IsPointInConvexPolygon({1.01f, 0.5f}, square));
    }
}

TEST(MathUtilityTest, RaycastPolygonHitsOnlyInFrontOfTheRay) {
    // A 1 m square standing 2 m ahead.
    const std::vector<Vector3> square{{-0.5f, -0.5f, 2}, {0.5f, -0.5f, 2}, {0.5f, 0.5f, 2}, {-0.5f, 0.5f, 2}};
    Vector3 point;
    EXPECT_TRUE(MathUtility::RaycastPolygon(Ray({0.2f, 0.1f, 0}, Vector3::forward), square, point));
    ExpectNear(point, Vector3(0.2f, 0.1f, 2));
    EXPECT_FALSE(MathUtility::RaycastPolygon(Ray({0.8f, 0, 0}, Vector3::forward), square, point));
    // The output is written even though the call returns false, so callers must go by the return
    // value and not by the point.
    ExpectNear(point, Vector3(0.8f, 0, 2));  // the plane's crossing is still reported
    EXPECT_FALSE(MathUtility::RaycastPolygon(Ray({0, 0, 0}, Vector3::right), square));  // parallel
    // Pointing away: the line crosses the square behind the origin, which is no hit.
    EXPECT_FALSE(MathUtility::RaycastPolygon(Ray({0, 0, 0}, Vector3::back), square, point));
    // Starts beyond the square and looks back at it, so the polygon can be hit from either side.
    EXPECT_TRUE(MathUtility::RaycastPolygon(Ray({0, 0, 3}, Vector3::back), square));
}

// Both inputs leave the plane undefined: two points are too few, and three on one line have edges
// whose cross product is zero. They are reported by exception, and the test compares the messages.
TEST(MathUtilityTest, RaycastPolygonRefusesDegeneratePolygons) {
    const Ray ray(Vector3::zero, Vector3::forward);
    const std::vector<Vector3> two{{0, 0, 1}, {1, 0, 1}};
    const std::vector<Vector3> collinear{{0, 0, 1}, {1, 0, 1}, {2, 0, 1}};
    try {
        MathUtility::RaycastPolygon(ray, two);
        // Reached only if the call didn't throw; without it the test would pass silently.
        ADD_FAILURE() << "two vertices accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "length of polygonVertices should be greater or equal to 3");
    }
    try {
        MathUtility::RaycastPolygon(ray, collinear);
        ADD_FAILURE() << "collinear vertices accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "edges of polygon should not be parallel");
    }
}

// Meshes are engine objects: they need a running host.
class MeshUtilityTest : public ::testing::Test {
protected:
    engine::Host m_Host;
};

// Two segments need three vertex pairs, so 6 vertices, and two triangles per segment, so 2 * 2 * 3
// = 12 indices. In pair k, vertex 2k is the top one and 2k + 1 the bottom one.
TEST_F(MeshUtilityTest, FlatSurfaceIsAPlainGrid) {
    CurveSurfaceResult result;
    ASSERT_TRUE(MeshUtility::CreateCurveSurface(1, 1, 2, 0, false, result));
    ASSERT_TRUE(result.isValid);
    const auto& vertices = result.mesh->vertices();
    ASSERT_EQ(vertices.size(), 6u);
    EXPECT_EQ(result.mesh->triangles().size(), 12u);
    const float xs[] = {-0.5f, 0.0f, 0.5f};
    for (int k = 0; k < 3; ++k) {
        ExpectNear(vertices[2 * k], Vector3(xs[k], 0.5f, 0));
        ExpectNear(vertices[2 * k + 1], Vector3(xs[k], -0.5f, 0));
        // u runs evenly across the width: 0, 0.5 and 1 for the three pairs.
        EXPECT_NEAR(result.mesh->uv()[2 * k].x, 0.5f * static_cast<float>(k), 1e-6f);
    }
}

// The width of 1 is the chord, not the arc length. For 90 degrees the radius is 1 / (2 * sin 45°)
// = 0.7071, and the middle lies 0.7071 - 0.5 = 0.2071 behind the chord.
TEST_F(MeshUtilityTest, QuarterArcBulgesAwayFromTheViewer) {
    CurveSurfaceResult result;
    ASSERT_TRUE(MeshUtility::CreateCurveSurface(1, 1, 4, kPi / 2, false, result));
    EXPECT_NEAR(result.radius, 0.7071f, 1e-4f);
    const auto& vertices = result.mesh->vertices();
    ExpectNear(vertices[0], Vector3(-0.5f, 0.5f, 0));
    ExpectNear(vertices[8], Vector3(0.5f, 0.5f, 0));
    // Index 4 is the top vertex of pair 2, the middle one of the five pairs.
    ExpectNear(vertices[4], Vector3(0, 0.5f, 0.2071f));

    // Bent vertically the arc runs from the top down, the straight extent across.
    ASSERT_TRUE(MeshUtility::CreateCurveSurface(1, 2, 4, kPi / 2, true, result));
    // The first argument is the extent along the bend, here the height of 1, and the second the
    // straight one, here the width of 2. The pairs now run left to right, with vertex 2k on the
    // right.
    ExpectNear(result.mesh->vertices()[0], Vector3(1, 0.5f, 0));
    ExpectNear(result.mesh->vertices()[9], Vector3(-1, -0.5f, 0));

    // Zero segments are refused, and the result that was valid from the call before is marked
    // invalid.
    EXPECT_FALSE(MeshUtility::CreateCurveSurface(1, 1, 0, kPi / 2, false, result));
    EXPECT_FALSE(result.isValid);
}

// Takes an arc length and its angle. An arc of length pi over an angle of pi has radius 1 and so a
// chord of 2.
TEST_F(MeshUtilityTest, ChordLengths) {
    EXPECT_NEAR(MeshUtility::CaculateChordLength(kPi, kPi), 2.0f, 1e-5f);
    // An angle of zero is a straight line, where the chord equals the length; dividing by the
    // angle would fail here.
    EXPECT_NEAR(MeshUtility::CaculateChordLength(1, 0), 1.0f, 1e-6f);
    EXPECT_NEAR(MeshUtility::CaculateChordLength(1, 1), 2.0f * std::sin(0.5f), 1e-6f);
    // A negative angle is wrapped by a full turn, so -1 counts as 2 * pi - 1 and not as a bend of
    // 1 to the other side.
    EXPECT_NEAR(MeshUtility::CaculateChordLength(1, -1), MeshUtility::CaculateChordLength(1, 2 * kPi - 1), 1e-5f);
}

class CurveMeshObjectTest : public ::testing::Test {
protected:
    engine::Ref<CurveMeshObject> Make(float threshold, bool vertical) {
        engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Curve");
        // Moved and turned away from the origin, so a mapping that forgot to convert from world to
        // local space would fail.
        object->transform()->SetPositionAndRotation(Vector3(0, 1, 2), Quaternion::Euler(0, 30, 0));
        engine::Ref<CurveMeshObject> curve = object->AddComponent<CurveMeshObject>();
        curve->meshFilter = object->AddComponent<engine::MeshFilter>();
        curve->threshold = threshold;
        curve->verticalCurve = vertical;
        curve->planeWidth = 1.6f;
        curve->planeHeight = 0.9f;
        curve->planesSeg = 8;
        // The fields are set after the component is added; this frame builds the mesh from them.
        m_Host.RunFrames(1);
        return curve;
    }
    // The mapping under test takes world positions, while the mesh stores its vertices in the
    // object's space.
    Vector3 WorldVertex(const engine::Ref<CurveMeshObject>& curve, int index) {
        return curve->transform()->TransformPoint(curve->MeshData.mesh->vertices()[static_cast<std::size_t>(index)]);
    }
    engine::Host m_Host;
};

TEST_F(CurveMeshObjectTest, HitPointsMapFromTopLeftToBottomRight) {
    for (float threshold : {0.0f, kPi / 3}) {
        for (bool vertical : {false, true}) {
            engine::Ref<CurveMeshObject> curve = Make(threshold, vertical);
            ASSERT_TRUE(curve->MeshData.isValid);
            EXPECT_EQ(curve->meshFilter->mesh(), curve->MeshData.mesh);
            // Index of the first vertex in the last pair: with 8 segments there are 9 pairs, and
            // the last holds vertices 16 and 17.
            const int last = 2 * curve->planesSeg;
            // The first pair starts the arc, the last ends it; vertex 2k lies on the u = 1 or v = 0 side.
            const Vector2 first = curve->PointOnCurveMeshToScreenSpace(WorldVertex(curve, vertical ? 1 : 0));
            const Vector2 end = curve->PointOnCurveMeshToScreenSpace(WorldVertex(curve, vertical ? last : last + 1));
            // Vertex 8 belongs to pair 4, the middle of the 9, which holds because planesSeg is
            // even. It lies on an edge of the surface, so only the coordinate along the bend is
            // 0.5.
            const Vector2 middle = curve->PointOnCurveMeshToScreenSpace(WorldVertex(curve, curve->planesSeg));
            EXPECT_NEAR(first.x, 0.0f, 1e-3f) << threshold << vertical;
            EXPECT_NEAR(first.y, 0.0f, 1e-3f) << threshold << vertical;
            EXPECT_NEAR(end.x, 1.0f, 1e-3f) << threshold << vertical;
            EXPECT_NEAR(end.y, 1.0f, 1e-3f) << threshold << vertical;
            EXPECT_NEAR(vertical ? middle.y : middle.x, 0.5f, 1e-3f) << threshold << vertical;
        }
    }
}

TEST_F(CurveMeshObjectTest, ColliderTakesTheMeshAndIsConvexOnlyWhenFlat) {
    engine::Ref<CurveMeshObject> flat = Make(0, false);
    flat->UpdateMeshCollider();
    engine::Ref<engine::MeshCollider> collider = flat->GetComponent<engine::MeshCollider>();
    ASSERT_TRUE(collider);
    EXPECT_TRUE(collider->convex());
    EXPECT_EQ(collider->sharedMesh(), flat->meshFilter->mesh());

    flat->threshold = kPi / 2;
    m_Host.RunFrames(1);  // rebuilt every frame
    // Called again after the rebuild, so that the collider takes the current mesh. It must reuse
    // the existing collider, now no longer convex, instead of adding a second one.
    flat->UpdateMeshCollider();
    EXPECT_EQ(flat->GetComponents<engine::MeshCollider>().size(), 1u);
    EXPECT_FALSE(collider->convex());
    EXPECT_EQ(collider->sharedMesh(), flat->meshFilter->mesh());

    // With keepUpdate off the next frame must leave the mesh object in place, which comparing the
    // references shows.
    flat->keepUpdate = false;
    const engine::Ref<engine::Mesh> kept = flat->MeshData.mesh;
    m_Host.RunFrames(1);
    EXPECT_EQ(flat->MeshData.mesh, kept);
}

}  // namespace
}  // namespace dirudu
