/*
 * Forwards static settings and queries to the physics world of the current host, which is looked
 * up afresh rather than kept and may be absent. Without a world, settings read as fixed defaults,
 * writes are dropped and queries come back empty. Ray queries first pass through UsableRay, which
 * rejects bad input and normalises the direction, and box queries through BoxOf, so the world
 * receives unit directions and box axes. The variants that fill a caller's span pass its size down
 * as the limit and collect in a per-thread scratch list.
 */
#include "engine/physics/Physics.h"

#include <cmath>
#include <string>

#include "engine/app/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

using physics_detail::PhysicsWorld;

// Normalised direction of a usable ray; false (nothing to cast) for zero, infinite or NaN input.
bool UsableRay(const Vector3& origin, const Vector3& direction, float maxDistance, Vector3& unit) {
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z)) return false;
    // Written as a negated comparison so that NaN is refused along with negative lengths; zero and
    // infinity pass.
    if (!(maxDistance >= 0.0f)) return false;
    const float length = direction.Magnitude();
    if (!(length > 1e-12f) || !std::isfinite(length)) return false;
    // Dividing by the length makes hit distances world units: a direction of (0, 0, 5) becomes (0,
    // 0, 1), so a maxDistance of 10 reaches 10 units and not 50. unit is written on this path
    // only.
    unit = direction / length;
    return true;
}

// A layer becomes a row index and a shift count in the world's 32-bit layer matrix, so anything
// outside 0..31 has to be stopped before it gets there.
bool ValidLayer(int layer) { return layer >= 0 && layer < 32; }

}  // namespace

Vector3 Physics::gravity() {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->gravity : Vector3{0.0f, -9.81f, 0.0f};
}

void Physics::SetGravity(const Vector3& value) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->gravity = value;
}

bool Physics::queriesHitTriggers() {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->queriesHitTriggers : true;
}

void Physics::SetQueriesHitTriggers(bool value) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->queriesHitTriggers = value;
}

bool Physics::queriesHitBackfaces() {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->queriesHitBackfaces : false;
}

void Physics::SetQueriesHitBackfaces(bool value) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->queriesHitBackfaces = value;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    RaycastHit hit;
    // The hit is worked out in full and dropped; this overload wants just the yes or no.
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hitInfo, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hitInfo, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    Vector3 unit;
    if (!world || !UsableRay(origin, direction, maxDistance, unit)) return false;
    return world->RaycastNearest(origin, unit, maxDistance, layerMask, triggers, hitInfo);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    PhysicsWorld* world = PhysicsWorld::Current();
    Vector3 unit;
    if (!world || !UsableRay(ray.origin, ray.direction, maxDistance, unit)) return hits;
    // SIZE_MAX means no limit, so the world sorts and returns the whole list.
    world->RaycastAll(ray.origin, unit, maxDistance, layerMask, triggers, SIZE_MAX, hits);
    return hits;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    Vector3 unit;
    if (!world || results.empty() || !UsableRay(ray.origin, ray.direction, maxDistance, unit)) return 0;
    thread_local std::vector<RaycastHit> scratch;
    // The world trims the list to results.size(), which keeps the copy below inside the span. The
    // list keeps its capacity between calls, so later queries on this thread can reuse the memory.
    world->RaycastAll(ray.origin, unit, maxDistance, layerMask, triggers, results.size(), scratch);
    std::copy(scratch.begin(), scratch.end(), results.begin());
    const int count = static_cast<int>(scratch.size());
    // Emptying the list now drops the collider references in its hits instead of holding them
    // until this thread's next query.
    scratch.clear();
    return count;
}

namespace {

// The query box: its axes turned by the orientation, its half sizes positive.
physics_detail::Obb BoxOf(const Vector3& center, const Vector3& halfExtents, const Quaternion& orientation) {
    physics_detail::Obb box;
    box.center = center;
    // The box tests read dot products with these axes as distances, so the axes must be unit
    // length whatever the scale of the quaternion passed in.
    const Quaternion q = orientation.Normalized();
    box.axis[0] = q * Vector3::right;
    box.axis[1] = q * Vector3::up;
    box.axis[2] = q * Vector3::forward;
    // A negative half size would turn the clamp ranges of the box tests upside down, so (-1, 2, 3)
    // is taken as (1, 2, 3).
    box.half = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    return box;
}

}  // namespace

std::vector<Ref<Collider>> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                               const Quaternion& orientation, int layerMask,
                                               QueryTriggerInteraction triggers) {
    std::vector<Ref<Collider>> result;
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world) return result;
    const physics_detail::Obb box = BoxOf(center, halfExtents, orientation);
    std::vector<Collider*> found;
    world->OverlapBox(box, layerMask, triggers, SIZE_MAX, found);
    result.reserve(found.size());
    for (Collider* c : found) result.emplace_back(c);
    return result;
}

int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::span<Ref<Collider>> results,
                                const Quaternion& orientation, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (!world || results.empty()) return 0;
    const physics_detail::Obb box = BoxOf(center, halfExtents, orientation);
    thread_local std::vector<Collider*> scratch;
    world->OverlapBox(box, layerMask, triggers, results.size(), scratch);
    // The world stops at results.size() colliders, so the index stays inside the span. Entries
    // past the returned count keep what they held before.
    for (std::size_t i = 0; i < scratch.size(); ++i) results[i] = Ref<Collider>(scratch[i]);
    const int count = static_cast<int>(scratch.size());
    scratch.clear();
    return count;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Debug::LogError("Physics.IgnoreLayerCollision: layers must be between 0 and 31, not " + std::to_string(layer1) +
                        " and " + std::to_string(layer2));
        return;
    }
    // The matrix stores which layers collide, so the flag is inverted here and inverted back in
    // GetIgnoreLayerCollision.
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Debug::LogError("Physics.GetIgnoreLayerCollision: layers must be between 0 and 31, not " +
                        std::to_string(layer1) + " and " + std::to_string(layer2));
        // A refused layer reads as not ignored, the same answer as without a world.
        return false;
    }
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? !world->LayersCollide(layer1, layer2) : false;
}

}  // namespace engine
