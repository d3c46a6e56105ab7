/*
 * Checks a ray cast against a finite, closed cylinder with one table of cases that a single test
 * walks through. Each row gives a cylinder, a ray, a maximum distance and the expected outcome; a
 * hit is compared by point and distance, a miss by the return value alone. The two end discs count
 * as surface, and a ray that starts inside reports where it leaves the solid.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "home/frame/layout/Cylinder.h"

namespace dirudu {
namespace {

using engine::Vector3;

struct CylinderCase {
    const char* name;
    Cylinder cylinder;
    Vector3 origin, direction;
    float distance;
    bool hits;
    // Left empty for a miss, where the loop moves on before reading it.
    Vector3 point;
};

// The solid of radius 1 around the y axis from y = -2 to y = 2.
const Cylinder kUpright({0, -2, 0}, {0, 2, 0}, 1.0f);

TEST(CylinderTest, RaysMeetTheClosedSolidAtTheFirstSurfacePointAhead) {
    // From z = -5 the side of kUpright is met at z = -1, which is 4 away, so a limit of 3.9 misses
    // and 4.0 still hits: the limit is inclusive.
    const CylinderCase cases[] = {
        {"from outside, through the side", kUpright, {0, 0, -5}, {0, 0, 1}, 100, true, {0, 0, -1}},
        {"from inside, the exit point ahead", kUpright, {0, 0, 0.5f}, {0, 0, 1}, 100, true, {0, 0, 1}},
        {"from inside, backwards", kUpright, {0, 0, 0.5f}, {0, 0, -1}, 100, true, {0, 0, -1}},
        {"from outside, through the top disc", kUpright, {0.5f, 5, 0}, {0, -1, 0}, 100, true, {0.5f, 2, 0}},
        {"parallel inside the radius, the disc ahead", kUpright, {0.5f, 0, 0}, {0, 1, 0}, 100, true, {0.5f, 2, 0}},
        {"parallel inside, downward", kUpright, {0, 1, 0.9f}, {0, -1, 0}, 100, true, {0, -2, 0.9f}},
        {"parallel outside the radius", kUpright, {1.5f, 0, 0}, {0, 1, 0}, 100, false, {}},
        {"slanted into the bottom disc", kUpright, {0, -3, -0.5f}, Vector3(0, 1, 0.5f), 100, true, {0, -2, 0}},
        {"past the end of the side", kUpright, {0, 3, -5}, {0, 0, 1}, 100, false, {}},
        {"grazing the side", kUpright, {1, 0, -5}, {0, 0, 1}, 100, true, {1, 0, 0}},
        {"pointing away", kUpright, {0, 0, -5}, {0, 0, -1}, 100, false, {}},
        {"beyond the distance", kUpright, {0, 0, -5}, {0, 0, 1}, 3.9f, false, {}},
        {"just within the distance", kUpright, {0, 0, -5}, {0, 0, 1}, 4.0f, true, {0, 0, -1}},
        {"coincident end points", Cylinder({1, 1, 1}, {1, 1, 1}, 5), {0, 0, -5}, {0, 0, 1}, 100, false, {}},
        {"an axis of 0.000001", Cylinder({0, 0, 0}, {0, 0.000001f, 0}, 5), {0, 0, -5}, {0, 0, 1}, 100, false, {}},
        {"a direction that is not a number", kUpright, {0, 0, -5}, {std::nanf(""), 0, 1}, 100, false, {}},
        {"a tilted axis", Cylinder({-2, -2, 0}, {2, 2, 0}, 0.5f), {0, 0, -5}, {0, 0, 1}, 100, true, {0, 0, -0.5f}},
    };
    for (const CylinderCase& c : cases) {
        engine::RaycastHit hit;
        // A marker the cast must not overwrite; the last check of the loop looks for it.
        hit.normal = {7, 7, 7};
        const engine::Ray ray(c.origin, c.direction);
        ASSERT_EQ(c.cylinder.Raycast(ray, c.distance, hit), c.hits) << c.name;
        if (!c.hits) continue;
        EXPECT_NEAR(hit.point.x, c.point.x, 1e-4f) << c.name;
        EXPECT_NEAR(hit.point.y, c.point.y, 1e-4f) << c.name;
        EXPECT_NEAR(hit.point.z, c.point.z, 1e-4f) << c.name;
        // The distance is in world units, not in multiples of the given direction: the slanted ray
        // (0, 1, 0.5) meets the disc after one such step, sqrt(1.25) = 1.118 away.
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.origin, c.point), 1e-4f) << c.name;
        EXPECT_EQ(hit.normal, Vector3(7, 7, 7)) << c.name << ": other fields are left alone";
    }
}

}  // namespace
}  // namespace dirudu
