#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"

namespace dirudu {

// Small geometry of the home's panels: angles in the screen plane, rays against flat convex
// polygons, and random grids.
namespace MathUtility {

// The z Euler angle (0 to 360 degrees) of the shortest rotation turning world up onto to - from.
float CalculateAngle(const engine::Vector3& from, const engine::Vector3& to);

// Whether the ray crosses the flat convex polygon, and where it crosses its plane. Only
// crossings in front of the ray's origin count. Throws std::invalid_argument for fewer than
// three vertices or a polygon whose edges from the first vertex are parallel.
bool RaycastPolygon(const engine::Ray& ray, std::span<const engine::Vector3> vertices);
bool RaycastPolygon(const engine::Ray& ray, std::span<const engine::Vector3> vertices, engine::Vector3& point);

// Inside or on the border of the convex polygon, whichever way its vertices run.
bool IsPointInConvexPolygon(const engine::Vector2& point, std::span<const engine::Vector2> vertices);

// A mapWidth × mapHeight grid (indexed [x][y]) of ineffectiveVal with exactly effectiveCount
// distinct cells set to effectiveVal, chosen uniformly at random; nothing (and an error in the
// log) when the grid is too small for them. Negative sizes and counts count as 0.
std::optional<std::vector<std::vector<int>>> GetRandomMap(int effectiveVal, int ineffectiveVal, int effectiveCount,
                                                          int mapWidth, int mapHeight);

}  // namespace MathUtility

}  // namespace dirudu
