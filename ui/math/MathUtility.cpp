/*
 * Geometry helpers and a random grid builder. RaycastPolygon maps the ray and the polygon into a
 * frame lying in the polygon's plane, which turns the crossing into a 2D point for
 * IsPointInConvexPolygon to test. GetRandomMap stands apart from these and keeps one static
 * generator across its calls.
 */
#include "ui/math/MathUtility.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "foundation/logging/ZVLogger.h"
#include "foundation/text/RandomHelper.h"
#include "sdk/core/math/ValueText.h"

namespace dirudu::MathUtility {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

float CalculateAngle(const Vector3& from, const Vector3& to) {
    // Counted from world up: in the screen plane a target towards -x gives 90 and one towards +x
    // gives 270.
    return Quaternion::FromToRotation(Vector3::up, to - from).EulerAngles().z;
}

bool RaycastPolygon(const engine::Ray& ray, std::span<const Vector3> vertices) {
    Vector3 point;
    return RaycastPolygon(ray, vertices, point);
}

bool RaycastPolygon(const engine::Ray& ray, std::span<const Vector3> vertices, Vector3& point) {
    // Set before the checks, so it is zero after a throw or a parallel ray. When the ray's line
    // meets the plane outside the polygon or behind the origin, it still receives that crossing
    // although the result is false.
    point = Vector3::zero;
    if (vertices.size() < 3) throw std::invalid_argument("length of polygonVertices should be greater or equal to 3");

    // A frame in the polygon's plane: u along the first edge, v towards the last vertex, w normal.
    const Vector3 u = Vector3::Normalize(vertices[1] - vertices[0]);
    const Vector3 last = vertices.back() - vertices[0];
    // Keeps the part of last at right angles to u: (3, 4, 0) with u = (1, 0, 0) leaves (0, 4, 0).
    const Vector3 e = last - u * Vector3::Dot(last, u);
    // The limit applies to the squared length, so a remainder of 0.01 or shorter counts as
    // parallel; it could not give a reliable v.
    if (e.SqrMagnitude() <= 0.0001f) throw std::invalid_argument("edges of polygon should not be parallel");
    const Vector3 v = Vector3::Normalize(e);
    const Vector3 w = Vector3::Cross(u, v);
    ZVLogger::Info("[MathUtility] RaycastPolygon: new coordinate system (origin = {0}, u = {1}, v = {2}, w = {3})",
                   {Vector3Text{vertices[0]}, Vector3Text{u}, Vector3Text{v}, Vector3Text{w}});

    // In this frame x runs along u, y along v, and the polygon lies at z = 0.
    const Matrix4x4 toWorld = Matrix4x4::TRS(vertices[0], Quaternion::LookRotation(w, v), Vector3::one);
    const Matrix4x4 toPlane = toWorld.Inverse();
    const Vector3 a = toPlane.MultiplyPoint3x4(ray.origin);
    const Vector3 b = toPlane.MultiplyPoint3x4(ray.origin + ray.direction);
    // The same difference is the divisor of t below.
    if (engine::Mathf::Approximately(b.z - a.z, 0.0f)) return false;  // parallel to the plane

    std::vector<Vector2> flat;
    flat.reserve(vertices.size());
    for (const Vector3& vertex : vertices) {
        const Vector3 mapped = toPlane.MultiplyPoint3x4(vertex);
        flat.emplace_back(mapped.x, mapped.y);
    }

    // Measured in lengths of ray.direction: a.z = 2 and b.z = 1 give t = -2 / (1 - 2) = 2, two
    // directions ahead of the origin.
    const float t = -a.z / (b.z - a.z);
    const Vector2 crossing(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
    point = toWorld.MultiplyPoint3x4(Vector3(crossing.x, crossing.y, 0.0f));
    // A crossing behind the origin is not a hit of the ray.
    return t >= 0.0f && IsPointInConvexPolygon(crossing, flat);
}

bool IsPointInConvexPolygon(const Vector2& point, std::span<const Vector2> vertices) {
    bool allNonPositive = true;
    bool allNonNegative = true;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector2& from = vertices[i];
        // The modulo joins the last vertex back to the first, closing the outline.
        const Vector2& to = vertices[(i + 1) % vertices.size()];
        // The sign tells the side of the edge. For the edge (0, 0) to (2, 0), the point (1, 1)
        // gives 2 and (1, -1) gives -2.
        const float side = (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
        allNonPositive = allNonPositive && side <= 0.0f;
        allNonNegative = allNonNegative && side >= 0.0f;
    }
    // A point inside has the same side for each edge, positive or negative depending on the
    // winding; a 0 on the border fits both.
    return allNonPositive || allNonNegative;
}

std::optional<std::vector<std::vector<int>>> GetRandomMap(int effectiveVal, int ineffectiveVal, int effectiveCount,
                                                          int mapWidth, int mapHeight) {
    mapWidth = std::max(mapWidth, 0);
    mapHeight = std::max(mapHeight, 0);
    effectiveCount = std::max(effectiveCount, 0);
    // Widened before multiplying, since the product of two ints may not fit an int.
    const long long cells = static_cast<long long>(mapWidth) * mapHeight;
    if (cells < effectiveCount) {
        ZVLogger::Error("Create map failed! Effective value count exceeds map size !");
        return std::nullopt;
    }
    std::vector<std::vector<int>> map(static_cast<std::size_t>(mapWidth),
                                      std::vector<int>(static_cast<std::size_t>(mapHeight), ineffectiveVal));
    std::vector<int> unpicked(static_cast<std::size_t>(cells));
    std::iota(unpicked.begin(), unpicked.end(), 0);
    static RandomHelper random;  // main thread only, as the views that use it
    for (int i = 0; i < effectiveCount; ++i) {
        // Swap-remove keeps the draw uniform over the numbers not yet picked.
        const int at = random.GetRandomInt(0, static_cast<int>(unpicked.size()));
        const int number = unpicked[static_cast<std::size_t>(at)];
        // From [0, 1, 2, 3] with at = 1, the last number fills the gap and [0, 3, 2] remains.
        unpicked[static_cast<std::size_t>(at)] = unpicked.back();
        unpicked.pop_back();
        // Cells are numbered row by row: with mapWidth 4, number 6 is x = 2, y = 1. A width of 0
        // never reaches this division, because the size check then lets only a count of 0 through.
        map[static_cast<std::size_t>(number % mapWidth)][static_cast<std::size_t>(number / mapWidth)] = effectiveVal;
    }
    return map;
}

}  // namespace dirudu::MathUtility
