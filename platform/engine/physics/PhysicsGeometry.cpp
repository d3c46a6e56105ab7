/*
 * Computes bounds, closest points, ray hits and overlaps for boxes, spheres and triangles, without
 * keeping any state between calls. The two tests of a box against a box or a triangle look for a
 * separating axis and keep the axis of least overlap as the push direction. The sphere tests
 * instead measure from the centre to the closest point of the other shape. Overlap tests accept a
 * null contact when just the yes or no is wanted, and they write a contact only when they return
 * true.
 */
#include "engine/physics/PhysicsGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::physics_detail {

namespace {

using V = Vector3;

float Dot(const V& a, const V& b) { return V::Dot(a, b); }

// Half the length of the box's shadow on a unit axis. A world-aligned box with half sizes (1, 2,
// 3) seen along (0.6, 0.8, 0) gives 0.6 + 1.6 + 0 = 2.2.
float ProjectedRadius(const Obb& box, const V& axis) {
    return box.half.x * std::fabs(Dot(box.axis[0], axis)) + box.half.y * std::fabs(Dot(box.axis[1], axis)) +
           box.half.z * std::fabs(Dot(box.axis[2], axis));
}

// Edge-edge axes win only when clearly shallower, so resting boxes keep their face normals.
constexpr float kEdgeAxisBias = 1e-3f;

}  // namespace

Bounds ObbBounds(const Obb& box) {
    Bounds b;
    b.center = box.center;
    for (int j = 0; j < 3; ++j) {
        // Each box axis adds the absolute share it has in world axis j. A box of half sizes 1
        // turned 45 degrees about z reaches 0.707 + 0.707 = 1.414 along x and y, and still 1 along
        // z.
        b.extents[j] = std::fabs(box.axis[0][j]) * box.half.x + std::fabs(box.axis[1][j]) * box.half.y +
                       std::fabs(box.axis[2][j]) * box.half.z;
    }
    return b;
}

Bounds SphereBounds(const Sphere& sphere) {
    Bounds b;
    b.center = sphere.center;
    b.extents = V{sphere.radius, sphere.radius, sphere.radius};
    return b;
}

Vector3 ClosestPointOnObb(const Obb& box, const Vector3& point) {
    const V d = point - box.center;
    V result = box.center;
    for (int i = 0; i < 3; ++i) {
        // Clamping the local coordinate stops at the face: with a half size of 1, a point 3 units
        // out lands at 1. A point inside the box is not clamped on any axis and comes back as
        // itself, apart from rounding.
        const float t = std::clamp(Dot(d, box.axis[i]), -box.half[i], box.half[i]);
        result += box.axis[i] * t;
    }
    return result;
}

Vector3 ClosestPointOnTriangle(const Vector3& p, const Triangle& tri) {
    // Voronoi regions of the triangle (Ericson, Real-Time Collision Detection 5.1.5).
    const V ab = tri.b - tri.a, ac = tri.c - tri.a, ap = p - tri.a;
    // Corners are checked before edges, and edges before the interior, so the last lines can count
    // on the projection lying inside the triangle.
    const float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return tri.a;
    const V bp = p - tri.b;
    const float d3 = Dot(ab, bp), d4 = Dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return tri.b;
    const float vc = d1 * d4 - d3 * d2;
    // d1 - d3 equals the squared length of ab, so the quotient is the fraction along the edge.
    // With ab = (4, 0, 0), ac = (0, 4, 0) and ap = (1, -2, 0), d1 is 4 and d3 is -12, giving 4 /
    // 16 = 0.25, one unit from a.
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return tri.a + ab * (d1 / (d1 - d3));
    const V cp = p - tri.c;
    const float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return tri.c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return tri.a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f)
        return tri.b + (tri.c - tri.b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // va, vb and vc are proportional to the weights of the corners; dividing by their sum turns
    // them into barycentric coordinates.
    const float denom = 1.0f / (va + vb + vc);
    return tri.a + ab * (vb * denom) + ac * (vc * denom);
}

// Cuts the ray against the box's three pairs of parallel planes and keeps the stretch inside all
// of them. With half sizes 1, a ray starting 5 units before the centre along an axis enters at (-1
// + 5) / 1 = 4 and leaves at 6.
bool RayObb(const Vector3& origin, const Vector3& direction, float maxDistance, const Obb& box, RayHit& hit) {
    const V d = origin - box.center;
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    V normal;
    for (int i = 0; i < 3; ++i) {
        const float e = Dot(box.axis[i], d);
        const float f = Dot(box.axis[i], direction);
        const float h = box.half[i];
        // A ray running parallel to this pair of planes never crosses them, so it either starts
        // between them or misses. Dividing by f here would blow up.
        if (std::fabs(f) < 1e-9f) {
            if (e < -h || e > h) return false;
            continue;
        }
        float t1 = (-h - e) / f;
        float t2 = (h - e) / f;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tEnter) {
            tEnter = t1;
            // The last plane entered is the face that is hit; its normal is signed to point
            // against the ray.
            normal = f > 0.0f ? -box.axis[i] : box.axis[i];
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return false;
    }
    // A negative entry means the box is behind the origin or around it. An origin exactly on a
    // face it looks into gives 0 and counts as a hit.
    if (tEnter < 0.0f || tEnter > maxDistance) return false;
    hit.distance = tEnter;
    hit.normal = normal;
    return true;
}

bool RaySphere(const Vector3& origin, const Vector3& direction, float maxDistance, const Sphere& sphere,
               RayHit& hit) {
    const V m = origin - sphere.center;
    const float b = Dot(m, direction);
    const float c = Dot(m, m) - sphere.radius * sphere.radius;
    if (c < 0.0f) return false;  // inside
    if (b > 0.0f) return false;  // pointing away
    // With a unit direction the hit distances solve t * t + 2bt + c = 0, and the smaller root is
    // the entry. Starting 5 units from the centre of a sphere of radius 1 and aiming at it, b =
    // -5, c = 24 and disc = 1, so t = 5 - 1 = 4.
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    const float t = -b - std::sqrt(disc);
    if (t < 0.0f || t > maxDistance) return false;
    hit.distance = t;
    hit.normal = (origin + direction * t - sphere.center).Normalized();
    return true;
}

bool RayTriangle(const Vector3& origin, const Vector3& direction, float maxDistance, const Triangle& tri,
                 bool twoSided, RayHit& hit) {
    const V e1 = tri.b - tri.a, e2 = tri.c - tri.a;
    const V p = V::Cross(direction, e2);
    const float det = Dot(e1, p);
    // A near-zero determinant means the ray runs along the triangle's plane or the triangle has no
    // area; either way there is no usable crossing.
    if (std::fabs(det) < 1e-12f) return false;
    const float inv = 1.0f / det;
    const V s = origin - tri.a;
    // u and v are the weights of corners b and c at the crossing point. It lies in the triangle
    // when neither is negative and their sum is at most 1.
    const float u = Dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f) return false;
    const V q = V::Cross(s, e1);
    const float v = Dot(direction, q) * inv;
    if (v < 0.0f || u + v > 1.0f) return false;
    const float t = Dot(e2, q) * inv;
    if (t < 0.0f || t > maxDistance) return false;
    V normal = V::Cross(e1, e2).Normalized();
    if (Dot(normal, direction) > 0.0f) {
        if (!twoSided) return false;
        normal = -normal;
    }
    hit.distance = t;
    hit.normal = normal;
    return true;
}

// Tries the three face axes of each box and the nine cross products of their edges. One axis with
// a gap wider than the margin proves the boxes apart; otherwise the shallowest axis gives the
// normal and depth that move a out of b.
bool ObbObb(const Obb& a, const Obb& b, float margin, Contact* contact) {
    const V t = b.center - a.center;
    float best = std::numeric_limits<float>::infinity();
    float bestScore = best;
    V bestNormal = V::up;
    auto test = [&](V axis, bool edge) {
        const float len2 = axis.SqrMagnitude();
        if (len2 < 1e-8f) return true;  // parallel edges: covered by the face axes
        axis = axis / std::sqrt(len2);
        const float dist = Dot(t, axis);
        const float overlap = ProjectedRadius(a, axis) + ProjectedRadius(b, axis) - std::fabs(dist);
        if (overlap < -margin) return false;
        // The bias affects only the choice, not the reported depth. An edge axis overlapping by
        // 0.0495 scores 0.0505 and loses to a face axis at 0.05.
        const float score = edge ? overlap + kEdgeAxisBias : overlap;
        if (score < bestScore) {
            bestScore = score;
            best = overlap;
            // dist is positive when b lies on the axis' positive side, so a has to leave the other
            // way.
            bestNormal = dist > 0.0f ? -axis : axis;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i)
        if (!test(a.axis[i], false)) return false;
    for (int i = 0; i < 3; ++i)
        if (!test(b.axis[i], false)) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!test(V::Cross(a.axis[i], b.axis[j]), true)) return false;
    if (contact) {
        const V onB = ClosestPointOnObb(b, a.center);
        const V onA = ClosestPointOnObb(a, onB);
        contact->normal = bestNormal;
        contact->depth = best;
        // One point stands for the whole contact area: halfway between a point of b near a's
        // centre and the point of a closest to it.
        contact->point = (onA + onB) * 0.5f;
    }
    return true;
}

bool SphereObb(const Sphere& s, const Obb& b, float margin, Contact* contact) {
    const V d = s.center - b.center;
    V closest = b.center;
    float local[3];
    for (int i = 0; i < 3; ++i) {
        local[i] = Dot(d, b.axis[i]);
        closest += b.axis[i] * std::clamp(local[i], -b.half[i], b.half[i]);
    }
    const V diff = s.center - closest;
    const float dist2 = diff.SqrMagnitude();
    const float reach = s.radius + margin;
    if (dist2 > reach * reach) return false;
    if (!contact) return true;
    // The offset from the closest point gives the direction while the centre is outside the box.
    // Once it is inside, that offset shrinks to nothing and cannot be normalised.
    if (dist2 > 1e-12f) {
        const float dist = std::sqrt(dist2);
        contact->normal = diff / dist;
        contact->depth = s.radius - dist;
        contact->point = closest;
        return true;
    }
    // The centre is inside the box: leave through the nearest face.
    int axis = 0;
    float room = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        // Distance from the centre to the nearer face on this axis. With half sizes (1, 2, 3) and
        // a local centre of (0.5, 0, 0) the rooms are 0.5, 2 and 3, so the sphere leaves along x
        // with a depth of radius + 0.5.
        const float r = b.half[i] - std::fabs(local[i]);
        if (r < room) {
            room = r;
            axis = i;
        }
    }
    const V n = local[axis] < 0.0f ? -b.axis[axis] : b.axis[axis];
    contact->normal = n;
    contact->depth = s.radius + room;
    contact->point = s.center + n * room;
    return true;
}

bool SphereSphere(const Sphere& a, const Sphere& b, float margin, Contact* contact) {
    const V diff = a.center - b.center;
    const float dist2 = diff.SqrMagnitude();
    const float reach = a.radius + b.radius + margin;
    if (dist2 > reach * reach) return false;
    if (contact) {
        const float dist = std::sqrt(dist2);
        // Spheres with the same centre have no direction between them, so up is used to still give
        // a unit normal.
        contact->normal = dist > 1e-6f ? diff / dist : V::up;
        contact->depth = a.radius + b.radius - dist;
        contact->point = b.center + contact->normal * b.radius;
    }
    return true;
}

// Works like ObbObb, with the triangle's normal, the box's face axes and the nine edge cross
// products. The triangle's normal goes first because an equal score does not replace an earlier
// one.
bool ObbTriangle(const Obb& box, const Triangle& tri, float margin, Contact* contact) {
    const V edges[3] = {tri.b - tri.a, tri.c - tri.b, tri.a - tri.c};
    float best = std::numeric_limits<float>::infinity();
    float bestScore = best;
    V bestNormal = V::up;
    auto test = [&](V axis, bool edge) {
        const float len2 = axis.SqrMagnitude();
        if (len2 < 1e-10f) return true;
        axis = axis / std::sqrt(len2);
        const float c = Dot(box.center, axis);
        const float r = ProjectedRadius(box, axis);
        const float p0 = Dot(tri.a, axis), p1 = Dot(tri.b, axis), p2 = Dot(tri.c, axis);
        const float triMin = std::min({p0, p1, p2}), triMax = std::max({p0, p1, p2});
        const float boxMin = c - r, boxMax = c + r;
        if (boxMax < triMin - margin || triMax < boxMin - margin) return false;
        // Either push the box to the axis' positive side of the triangle or to its negative side.
        const float up = triMax - boxMin;
        const float down = boxMax - triMin;
        // The shorter way out wins, whichever way the triangle faces. For a flat triangle at 0 and
        // a box reaching from -0.2 to 1.8 along its normal, up is 0.2 and down is 1.8, so the box
        // is pushed 0.2 to the positive side.
        const float overlap = std::min(up, down);
        const float score = edge ? overlap + kEdgeAxisBias : overlap;
        if (score < bestScore) {
            bestScore = score;
            best = overlap;
            bestNormal = up <= down ? axis : -axis;
        }
        return true;
    };
    if (!test(V::Cross(edges[0], tri.c - tri.a), false)) return false;
    for (int i = 0; i < 3; ++i)
        if (!test(box.axis[i], false)) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!test(V::Cross(box.axis[i], edges[j]), true)) return false;
    if (contact) {
        const V onTri = ClosestPointOnTriangle(box.center, tri);
        contact->normal = bestNormal;
        contact->depth = best;
        contact->point = ClosestPointOnObb(box, onTri);
    }
    return true;
}

bool SphereTriangle(const Sphere& s, const Triangle& tri, float margin, Contact* contact) {
    const V closest = ClosestPointOnTriangle(s.center, tri);
    const V diff = s.center - closest;
    const float dist2 = diff.SqrMagnitude();
    const float reach = s.radius + margin;
    if (dist2 > reach * reach) return false;
    if (contact) {
        const float dist = std::sqrt(dist2);
        V n;
        if (dist > 1e-6f) {
            n = diff / dist;
        } else {
            // A centre lying on the triangle gives no direction, so the sphere leaves through the
            // front face. In the other case it leaves on the side its centre is on.
            n = V::Cross(tri.b - tri.a, tri.c - tri.a).Normalized();
        }
        contact->normal = n;
        contact->depth = s.radius - dist;
        contact->point = closest;
    }
    return true;
}

}  // namespace engine::physics_detail
