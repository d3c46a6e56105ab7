/*
 * Checks the geometric types on small cases that can be worked out by hand: poses, rays, planes,
 * boxes and rectangles. Many of the cases sit on an edge, because the types differ there: Bounds
 * counts its faces as inside and touching boxes as intersecting, while Rect and RectInt leave out
 * their far edges. The tests share no state.
 */
#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"
#include "engine/math/Pose.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/RectInt.h"

#include "MathTestUtil.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Pose, DirectionsAndComposition)
{
    Pose parent(Vector3(0, 0, 10), Quaternion::Euler(0, 90, 0));
    Pose child(Vector3(0, 0, 1), Quaternion::identity);
    EXPECT_TRUE(Near(parent.Forward(), Vector3::right));
    EXPECT_TRUE(Near(parent.Right(), Vector3::back));
    EXPECT_TRUE(Near(parent.Up(), Vector3::up));
    // The parent's quarter turn takes the child's offset (0, 0, 1) to (1, 0, 0), and adding the
    // parent's position gives (1, 0, 10).
    Pose world = child.GetTransformedBy(parent);
    EXPECT_TRUE(Near(world.position, Vector3(1, 0, 10)));
    EXPECT_EQ(world.rotation, parent.rotation);
    EXPECT_EQ(Pose::identity.rotation, Quaternion::identity);
}

TEST(Ray, DirectionIsNormalised)
{
    Ray ray(Vector3(1, 0, 0), Vector3(0, 0, 5));
    EXPECT_EQ(ray.direction, Vector3::forward);
    EXPECT_EQ(ray.GetPoint(2), Vector3(1, 0, 2));
}

TEST(Plane, ConstructionDistancesAndRaycast)
{
    // The normal is scaled to unit length, and distance is minus the dot product of normal and
    // point, here -1 for a plane at height 1. A point's signed distance is then dot plus distance:
    // 4 - 1 = 3.
    Plane floor(Vector3(0, 2, 0), Vector3(0, 1, 0));
    EXPECT_EQ(floor.normal, Vector3::up);
    EXPECT_FLOAT_EQ(floor.distance, -1.0f);
    EXPECT_FLOAT_EQ(floor.GetDistanceToPoint(Vector3(5, 4, 5)), 3.0f);
    EXPECT_TRUE(floor.GetSide(Vector3(0, 2, 0)));
    EXPECT_FALSE(floor.GetSide(Vector3(0, 0, 0)));
    EXPECT_EQ(floor.ClosestPointOnPlane(Vector3(3, 7, 4)), Vector3(3, 1, 4));

    // Clockwise seen from above (left-handed) faces up.
    Plane fromPoints(Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0));
    EXPECT_EQ(fromPoints.normal, Vector3::up);

    float enter = 0;
    EXPECT_TRUE(floor.Raycast(Ray(Vector3(0, 5, 0), Vector3::down), enter));
    EXPECT_FLOAT_EQ(enter, 4.0f);
    EXPECT_FALSE(floor.Raycast(Ray(Vector3(0, 5, 0), Vector3::up), enter));
    // Raycast writes enter on a miss as well. A negative value means the plane lies behind the
    // origin, and 0 together with false means the ray is parallel to it.
    EXPECT_FLOAT_EQ(enter, -4.0f);
    EXPECT_FALSE(floor.Raycast(Ray(Vector3(0, 5, 0), Vector3::right), enter));
    EXPECT_FLOAT_EQ(enter, 0.0f);
}

TEST(Bounds, ContainmentIntersectionAndRays)
{
    Bounds b(Vector3(0, 0, 0), Vector3(2, 2, 2));
    EXPECT_EQ(b.Min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.Max(), Vector3(1, 1, 1));
    EXPECT_TRUE(b.Contains(Vector3(1, 1, 1)));
    EXPECT_FALSE(b.Contains(Vector3(1.01f, 0, 0)));
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.Min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.Max(), Vector3(3, 1, 1));
    // Growing to x = 3 keeps the minimum at -1, so the centre shifts to (-1 + 3) / 2 = 1.
    EXPECT_EQ(b.center, Vector3(1, 0, 0));
    b.Encapsulate(Bounds(Vector3(0, 5, 0), Vector3(1, 1, 1)));
    // The added box reaches half its size above its centre: 5 + 0.5 = 5.5.
    EXPECT_EQ(b.Max(), Vector3(3, 5.5f, 1));

    Bounds unit(Vector3::zero, Vector3::one);
    // The boxes share only the face at x = 0.5. In the next check the second box starts at 1.5 -
    // 0.45 = 1.05, which leaves a gap.
    EXPECT_TRUE(unit.Intersects(Bounds(Vector3(1, 0, 0), Vector3::one)));
    EXPECT_FALSE(unit.Intersects(Bounds(Vector3(1.5f, 0, 0), Vector3(0.9f, 1, 1))));

    float distance = -1;
    EXPECT_TRUE(unit.IntersectRay(Ray(Vector3(0, 0, -5), Vector3::forward), distance));
    // From z = -5 to the near face at z = -0.5 is 4.5; a ray starting inside reports 0.
    EXPECT_FLOAT_EQ(distance, 4.5f);
    EXPECT_TRUE(unit.IntersectRay(Ray(Vector3::zero, Vector3::forward), distance));
    EXPECT_FLOAT_EQ(distance, 0.0f);
    EXPECT_FALSE(unit.IntersectRay(Ray(Vector3(0, 0, -5), Vector3::back)));
    EXPECT_FALSE(unit.IntersectRay(Ray(Vector3(0, 2, -5), Vector3::forward)));
    EXPECT_EQ(unit.ClosestPoint(Vector3(5, 0.25f, -5)), Vector3(0.5f, 0.25f, -0.5f));
}

TEST(Rect, EdgesContainsAndOverlaps)
{
    Rect r(10, 20, 30, 40);
    EXPECT_FLOAT_EQ(r.XMax(), 40.0f);
    EXPECT_FLOAT_EQ(r.YMax(), 60.0f);
    EXPECT_EQ(r.Center(), Vector2(25, 40));
    EXPECT_TRUE(r.Contains(Vector2(10, 20)));
    // The far edges are outside: x = 40 equals XMax. Rectangles that only touch there don't
    // overlap either.
    EXPECT_FALSE(r.Contains(Vector2(40, 30)));
    EXPECT_TRUE(r.Overlaps(Rect(39, 59, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(40, 20, 5, 5)));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
    // Moving the left edge keeps the right one at 40, so the width grows from 30 to 40.
    r.SetXMin(0);
    EXPECT_EQ(r, Rect(0, 20, 40, 40));
    // A negative size makes this cover 5 to 10 on both axes, and it contains points only when the
    // second argument allows inverted rectangles.
    Rect inverted(10, 10, -5, -5);
    EXPECT_FALSE(inverted.Contains(Vector2(7, 7)));
    EXPECT_TRUE(inverted.Contains(Vector2(7, 7), true));
    EXPECT_TRUE(RectInt(0, 0, 4, 4).Overlaps(RectInt(3, 3, 4, 4)));
    EXPECT_FALSE(RectInt(0, 0, 4, 4).Contains(Vector2Int(4, 0)));
}
