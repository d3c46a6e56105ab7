/*
 * Moves rigid bodies in fixed steps, pushes solid colliders apart, reports contacts and answers
 * ray and box queries. Colliders and bodies register as plain pointers, and their order decides
 * the order of stepping, of overlap results and of the sides of a pair. A step runs in Simulate:
 * take over outside poses, move kinematic bodies, cache the colliders in m_Step, step and resolve
 * the dynamic bodies, compare pairs with the last step, then send events. Shapes are read from the
 * transforms, so each pose change has to be written there before the next test. Interpolate runs
 * before updates and changes just the shown pose.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"

namespace engine::physics_detail {

namespace {

// Colliders this close count as touching, so a body resting on the ground keeps its contact
// after it has been pushed out exactly to the surface.
constexpr float kContactOffset = 0.01f;
// Upper limit of passes in ResolveBody; a pass that pushes nothing ends the loop sooner.
constexpr int kSolverIterations = 4;
// Bounds the cost of a very fast body. Past this count its substeps grow longer than half its
// smallest extent.
constexpr int kMaxSubsteps = 32;

// The smaller id goes in the upper half, so both orders of a pair give one key: ids 9 and 4 make 4
// above and 9 below either way.
std::uint64_t PairKey(const Collider* a, const Collider* b) {
    auto ia = static_cast<std::uint32_t>(a->GetInstanceID());
    auto ib = static_cast<std::uint32_t>(b->GetInstanceID());
    if (ia > ib) std::swap(ia, ib);
    return (static_cast<std::uint64_t>(ia) << 32) | ib;
}

// Boxes that just touch count as overlapping. A gap of 0.008 passes with a margin of 0.01 and
// fails with a margin of 0.
bool Overlaps(const Bounds& a, const Bounds& b, float margin) {
    const Vector3 lo = a.Min(), hi = a.Max(), olo = b.Min(), ohi = b.Max();
    return lo.x <= ohi.x + margin && hi.x + margin >= olo.x && lo.y <= ohi.y + margin && hi.y + margin >= olo.y &&
           lo.z <= ohi.z + margin && hi.z + margin >= olo.z;
}

// Position pushes do not go through ApplyConstraints, so the frozen world axes are taken out of
// them here.
Vector3 MaskFrozen(Vector3 v, RigidbodyConstraints constraints) {
    using C = RigidbodyConstraints;
    if (HasConstraint(constraints, C::FreezePositionX)) v.x = 0.0f;
    if (HasConstraint(constraints, C::FreezePositionY)) v.y = 0.0f;
    if (HasConstraint(constraints, C::FreezePositionZ)) v.z = 0.0f;
    return v;
}

// The deepest contact of a convex shape against the triangles of a mesh collider.
template <class Test>
bool AgainstMesh(const MeshCollider& mesh, const Bounds& shapeBounds, float margin, Contact* contact, Test test) {
    const auto& triangles = mesh.WorldTriangles();
    if (triangles.empty() || !Overlaps(shapeBounds, mesh.WorldBounds(), margin)) return false;
    bool found = false;
    Contact best;
    best.depth = -std::numeric_limits<float>::infinity();
    for (const Triangle& tri : triangles) {
        Contact c;
        if (!test(tri, contact ? &c : nullptr)) continue;
        // Without a contact to fill, the first touching triangle settles the answer.
        if (!contact) return true;
        // Depths can be negative inside the margin, so the first hit is kept whatever its depth
        // and later ones have to be deeper.
        if (!found || c.depth > best.depth) best = c;
        found = true;
    }
    if (found && contact) *contact = best;
    return found;
}

// Swapping the two shapes reverses the push; the depth and the point stay the same.
Contact Flip(Contact c) {
    c.normal = -c.normal;
    return c;
}

}  // namespace

// Picks the geometry test by shape and returns a contact whose normal pushes a out of b, whichever
// order that test takes its shapes in. The contact is left untouched on a miss. Two meshes do not
// collide with each other. The casts rely on shape() naming the collider's real class.
bool CollideShapes(const Collider& a, const Collider& b, float margin, Contact* contact) {
    using S = Collider::Shape;
    Contact c;
    Contact* out = contact ? &c : nullptr;
    bool hit = false;
    const S sa = a.shape(), sb = b.shape();
    if (sa == S::Mesh && sb == S::Mesh) return false;
    if (sa == S::Mesh || sb == S::Mesh) {
        const auto& mesh = static_cast<const MeshCollider&>(sa == S::Mesh ? a : b);
        const Collider& other = sa == S::Mesh ? b : a;
        if (other.shape() == S::Box) {
            const Obb box = static_cast<const BoxCollider&>(other).WorldBox();
            hit = AgainstMesh(mesh, ObbBounds(box), margin, out,
                              [&](const Triangle& t, Contact* k) { return ObbTriangle(box, t, margin, k); });
        } else {
            const Sphere s = static_cast<const SphereCollider&>(other).WorldSphere();
            hit = AgainstMesh(mesh, SphereBounds(s), margin, out,
                              [&](const Triangle& t, Contact* k) { return SphereTriangle(s, t, margin, k); });
        }
        // The tests push the convex shape out of the mesh.
        if (hit && contact) *contact = sa == S::Mesh ? Flip(c) : c;
        return hit;
    }
    if (sa == S::Box && sb == S::Box) {
        hit = ObbObb(static_cast<const BoxCollider&>(a).WorldBox(), static_cast<const BoxCollider&>(b).WorldBox(),
                     margin, out);
    } else if (sa == S::Sphere && sb == S::Sphere) {
        hit = SphereSphere(static_cast<const SphereCollider&>(a).WorldSphere(),
                           static_cast<const SphereCollider&>(b).WorldSphere(), margin, out);
    } else if (sa == S::Sphere) {
        hit = SphereObb(static_cast<const SphereCollider&>(a).WorldSphere(),
                        static_cast<const BoxCollider&>(b).WorldBox(), margin, out);
    } else {
        // Here b is the sphere, and SphereObb gives the push for the sphere, so the result is
        // turned round to push a.
        hit = SphereObb(static_cast<const SphereCollider&>(b).WorldSphere(),
                        static_cast<const BoxCollider&>(a).WorldBox(), margin, out);
        c = Flip(c);
    }
    if (hit && contact) *contact = c;
    return hit;
}

// A copy of what happened to a pair, so events can be sent after the pair list has been rebuilt.
// The references show whether an earlier handler has destroyed a side.
struct PhysicsWorld::PendingEvent {
    enum class Kind { Enter, Stay, Exit };
    Kind kind;
    bool trigger;
    Ref<Collider> a;
    Ref<Collider> b;
    Contact contact;  // pushes a out of b
};

PhysicsWorld::PhysicsWorld() {
    // All bits set: every layer collides with every layer until SetLayersCollide clears a pair.
    std::fill(std::begin(m_LayerMatrix), std::end(m_LayerMatrix), 0xFFFFFFFFu);
    if (Host* host = Host::Current()) {
        host->AddSystem("Physics", FramePhase::FixedStep, [this] { Simulate(Time::fixedDeltaTime()); });
        host->AddSystem("PhysicsInterpolation", FramePhase::PreUpdate, [this] { Interpolate(); });
    }
}

PhysicsWorld::~PhysicsWorld() {
    if (Host* host = Host::Current()) {
        // Both systems call into this object through a captured pointer, so they must be gone
        // before it is.
        host->RemoveSystem("Physics");
        host->RemoveSystem("PhysicsInterpolation");
    }
}

PhysicsWorld* PhysicsWorld::Current() { return Host::CurrentService<PhysicsWorld>(); }

// The list does not own the collider, so it has to be removed before it is destroyed. New entries
// go last and Remove keeps the order of the rest.
void PhysicsWorld::Add(Collider* collider) { m_Colliders.push_back(collider); }

void PhysicsWorld::Remove(Collider* collider) { std::erase(m_Colliders, collider); }

void PhysicsWorld::Add(Rigidbody* body) { m_Bodies.push_back(body); }

void PhysicsWorld::Remove(Rigidbody* body) { std::erase(m_Bodies, body); }

// Sets the bit in both rows so that the matrix reads the same from either side: for layers 3 and
// 5, bit 5 of row 3 and bit 3 of row 5. Both numbers must lie in 0..31, because nothing is checked
// here.
void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (collide) {
        m_LayerMatrix[a] |= 1u << b;
        m_LayerMatrix[b] |= 1u << a;
    } else {
        m_LayerMatrix[a] &= ~(1u << b);
        m_LayerMatrix[b] &= ~(1u << a);
    }
}

// The filter shared by all queries: the collider must be live and its layer's bit set in the mask,
// so layer 8 needs 1 << 8 = 256. Triggers also depend on the caller's choice, with the world's
// setting deciding for UseGlobal.
bool PhysicsWorld::Reports(const Collider& c, int layerMask, QueryTriggerInteraction triggers) const {
    if (!c.IsLive()) return false;
    if ((static_cast<std::uint32_t>(layerMask) & (1u << c.layer())) == 0) return false;
    if (c.isTrigger()) {
        if (triggers == QueryTriggerInteraction::Ignore) return false;
        if (triggers == QueryTriggerInteraction::UseGlobal && !queriesHitTriggers) return false;
    }
    return true;
}

bool PhysicsWorld::RaycastNearest(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                                  QueryTriggerInteraction triggers, RaycastHit& hit) const {
    bool found = false;
    float best = maxDistance;
    for (Collider* c : m_Colliders) {
        if (!Reports(*c, layerMask, triggers)) continue;
        RaycastHit h;
        // The best distance so far is passed as the ray's length, so later colliders can be
        // rejected early. The first hit may lie exactly at maxDistance; after that a hit must be
        // strictly nearer, so on a tie the collider registered first stays.
        if (c->RaycastWorld(origin, direction, best, queriesHitBackfaces, h) && (!found || h.distance < best)) {
            best = h.distance;
            h.collider = Ref<Collider>(c);
            hit = h;
            found = true;
        }
    }
    // The point is worked out once, for the winner. It relies on the direction being unit length,
    // and hit stays untouched when nothing was found.
    if (found) hit.point = origin + direction * hit.distance;
    return found;
}

void PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                              QueryTriggerInteraction triggers, std::size_t limit, std::vector<RaycastHit>& out) const {
    out.clear();
    for (Collider* c : m_Colliders) {
        if (!Reports(*c, layerMask, triggers)) continue;
        RaycastHit h;
        if (!c->RaycastWorld(origin, direction, maxDistance, queriesHitBackfaces, h)) continue;
        h.point = origin + direction * h.distance;
        h.collider = Ref<Collider>(c);
        out.push_back(h);
    }
    const auto nearer = [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; };
    if (out.size() > limit) {
        // With more hits than wanted, only the nearest ones are put in order: of 7 hits and a
        // limit of 3, the other 4 are dropped unsorted. Hits at equal distance may come in any
        // order here, while the stable sort below keeps them in registration order.
        std::partial_sort(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(limit), out.end(), nearer);
        out.resize(limit);
    } else {
        std::stable_sort(out.begin(), out.end(), nearer);
    }
}

void PhysicsWorld::OverlapBox(const Obb& box, int layerMask, QueryTriggerInteraction triggers, std::size_t limit,
                              std::vector<Collider*>& out) const {
    out.clear();
    const Bounds queryBounds = ObbBounds(box);
    for (Collider* c : m_Colliders) {
        // Colliders are taken in registration order, so stopping here gives the first ones and not
        // the nearest. A limit of 0 returns nothing.
        if (out.size() >= limit) break;
        if (!Reports(*c, layerMask, triggers)) continue;
        // The cheap test of axis-aligned bounds comes first; the exact tests below ask only for
        // yes or no.
        if (!Overlaps(queryBounds, c->WorldBounds(), 0.0f)) continue;
        bool hit = false;
        switch (c->shape()) {
            case Collider::Shape::Box: hit = ObbObb(box, static_cast<BoxCollider*>(c)->WorldBox(), 0.0f, nullptr); break;
            case Collider::Shape::Sphere:
                hit = SphereObb(static_cast<SphereCollider*>(c)->WorldSphere(), box, 0.0f, nullptr);
                break;
            case Collider::Shape::Mesh:
                // A mesh is tested as a surface: a box floating inside a closed mesh without
                // touching a triangle is not found.
                for (const Triangle& t : static_cast<MeshCollider*>(c)->WorldTriangles()) {
                    if (ObbTriangle(box, t, 0.0f, nullptr)) {
                        hit = true;
                        break;
                    }
                }
                break;
        }
        if (hit) out.push_back(c);
    }
}

// Remembers the pose it writes. Simulate and Interpolate compare the transform with it to notice
// poses set by other code, so a pose written by the world any other way would be taken for an
// outside move.
void PhysicsWorld::WriteTransform(Rigidbody& body, const Vector3& position, const Quaternion& rotation) {
    body.sceneObjectPtr()->transformPtr()->SetPositionAndRotation(position, rotation);
    body.m_WrittenPosition = position;
    body.m_WrittenRotation = rotation;
}

// Caches what the step needs for each live collider. It runs after the kinematic bodies have
// moved, so their bounds are already current; those of dynamic bodies go out of date as they move,
// and DetectPairs refreshes them.
void PhysicsWorld::BuildStepEntries() {
    m_Step.clear();
    for (Collider* c : m_Colliders) {
        if (!c->IsLive()) continue;
        m_Step.push_back({c, c->attachedRigidbodyPtr(), c->WorldBounds(), c->layer(), c->isTrigger()});
    }
}

void PhysicsWorld::Simulate(float dt) {
    // Refuses zero, negative and NaN steps, and a call made while a step is already running.
    if (!(dt > 0.0f) || m_InSimulation) return;
    m_InSimulation = true;

    // Take over poses that other code gave the transforms since the last step; undo the
    // interpolated pose shown in between.
    for (Rigidbody* body : m_Bodies) {
        if (!body->IsLive()) continue;
        const Transform* t = body->sceneObjectPtr()->transformPtr();
        // The pose is taken from the transform when none is known yet or when it differs from the
        // last one written.
        if (!body->m_PoseKnown || !(t->position() == body->m_WrittenPosition) ||
            !(t->rotation() == body->m_WrittenRotation)) {
            body->TakeTransformPose();
        } else if (body->m_Interpolation != RigidbodyInterpolation::None) {
            WriteTransform(*body, body->m_Position, body->m_Rotation);
        }
        // Interpolate blends from this pose to the one the step ends with.
        body->m_PreviousPosition = body->m_Position;
        body->m_PreviousRotation = body->m_Rotation;
        // Dispatch reports relative velocity from this value, since resolving contacts takes the
        // closing speed out of m_Velocity.
        body->m_StepStartVelocity = body->m_IsKinematic ? Vector3::zero : body->m_Velocity;
    }

    // Kinematic bodies go where they are moved, carrying the velocity of the move.
    for (Rigidbody* body : m_Bodies) {
        if (!body->IsLive() || !body->m_IsKinematic) continue;
        // Starts from zero so that a platform which is not moved in this step carries nothing
        // along.
        body->m_KinematicVelocity = Vector3::zero;
        if (body->m_HasMovePosition) {
            // The speed needed to cover the move in one step: 0.1 units in 0.02 s is 5 units per
            // second. ResolveBody passes it on to bodies that the platform pushes.
            body->m_KinematicVelocity = (body->m_MovePosition - body->m_Position) / dt;
            body->m_Position = body->m_MovePosition;
            body->m_HasMovePosition = false;
        }
        if (body->m_HasMoveRotation) {
            body->m_Rotation = body->m_MoveRotation;
            body->m_HasMoveRotation = false;
        }
        // Forces do not act on a kinematic body. They are thrown away so that they cannot build up
        // and act at once when it becomes dynamic.
        body->m_ForceAccumulator = Vector3::zero;
        body->m_VelocityChange = Vector3::zero;
        body->m_StepStartVelocity = body->m_KinematicVelocity;
        WriteTransform(*body, body->m_Position, body->m_Rotation);
    }

    BuildStepEntries();
    for (std::size_t i = 0; i < m_Bodies.size(); ++i) {
        Rigidbody* body = m_Bodies[i];
        // Bodies step one after another, and each pose is written at once, so a later body meets
        // the earlier ones where they have already gone.
        if (body->IsLive() && !body->m_IsKinematic) StepBody(*body, dt);
    }

    DetectPairs();
    // The plain pointers in the list must not outlive the step, because the handlers called by
    // SendEvents may destroy colliders. The running flag is cleared first for the same reason:
    // handlers run outside the step.
    m_Step.clear();
    m_InSimulation = false;
    SendEvents();
}

// Updates the velocities first and then moves with the new values. The order matters: drag and the
// spin limit act on everything gained in this step, and the constraints come last so that no
// change slips past them.
void PhysicsWorld::StepBody(Rigidbody& body, float dt) {
    Vector3& v = body.m_Velocity;
    Vector3& w = body.m_AngularVelocity;
    v += body.m_VelocityChange;
    body.m_VelocityChange = Vector3::zero;
    if (body.m_UseGravity) v += gravity * dt;
    // No division by mass happens here, so the accumulator has to hold accelerations already.
    v += body.m_ForceAccumulator * dt;
    body.m_ForceAccumulator = Vector3::zero;
    // The floor at zero keeps strong drag from reversing the motion: a drag of 60 at 0.02 s gives
    // 1 - 1.2 = -0.2, which becomes 0 and stops the body.
    v *= std::max(0.0f, 1.0f - body.m_Drag * dt);
    w *= std::max(0.0f, 1.0f - body.m_AngularDrag * dt);
    const float spin = w.Magnitude();
    // Shortens the spin to the limit without changing its axis. The second check avoids dividing
    // by zero.
    if (spin > body.m_MaxAngularVelocity && spin > 0.0f) w *= body.m_MaxAngularVelocity / spin;
    body.ApplyConstraints();

    if (body.m_HasMovePosition) {
        // A dynamic body is put at the target directly: the way there is not swept and gives no
        // velocity. Its own velocity still moves it on from there below.
        body.m_Position = body.m_MovePosition;
        body.m_HasMovePosition = false;
    }
    if (body.m_HasMoveRotation) {
        body.m_Rotation = body.m_MoveRotation;
        body.m_HasMoveRotation = false;
    }

    // Positions in m_Step of the body's solid colliders. Triggers are left out because they push
    // nothing, and a body without solid colliders moves freely. The positions stay valid because
    // m_Step does not change while bodies step.
    std::vector<std::size_t> own;
    for (std::size_t i = 0; i < m_Step.size(); ++i)
        if (m_Step[i].body == &body && !m_Step[i].trigger) own.push_back(i);

    int substeps = 1;
    if (body.m_DetectionMode != CollisionDetectionMode::Discrete && !own.empty()) {
        float smallest = std::numeric_limits<float>::infinity();
        for (std::size_t i : own) {
            const Vector3 e = m_Step[i].collider->WorldBounds().extents;
            smallest = std::min({smallest, e.x, e.y, e.z});
        }
        // A flat collider can have an extent of 0, which would make the division below
        // meaningless.
        smallest = std::max(smallest, 1e-3f);
        const float travel = v.Magnitude() * dt;
        // Enough substeps that each covers at most half the smallest extent, up to the cap. With
        // an extent of 0.5, a speed of 45 and a step of 0.02 s, the travel is 0.9 and 0.9 / 0.25 =
        // 3.6 rounds up to 4.
        substeps = std::clamp(static_cast<int>(std::ceil(travel / (0.5f * smallest))), 1, kMaxSubsteps);
    }
    const float h = dt / static_cast<float>(substeps);
    for (int s = 0; s < substeps; ++s) {
        // v refers to the body's own velocity, so a contact resolved in one substep already
        // changes the next.
        body.m_Position += v * h;
        const float angle = w.Magnitude() * h;
        // Without spin there is no axis to divide out. The turn is multiplied from the left, which
        // makes it a turn about a world axis, and normalising stops rounding errors from piling
        // up.
        if (angle > 0.0f)
            body.m_Rotation = (Quaternion::AngleAxis(angle * Mathf::Rad2Deg, w / w.Magnitude()) * body.m_Rotation)
                                  .Normalized();
        // ResolveBody reads the shapes through the transform, so the new pose has to be there
        // first.
        WriteTransform(body, body.m_Position, body.m_Rotation);
        if (!own.empty()) ResolveBody(body, own);
    }
}

// Pushes the body out of each solid collider it overlaps and removes the closing speed. Leaving
// one collider can push it into another, so passes repeat until one moves nothing or the limit is
// reached. Speed along the surface is left alone, and a push does not turn the body.
void PhysicsWorld::ResolveBody(Rigidbody& body, std::span<const std::size_t> own) {
    for (int iteration = 0; iteration < kSolverIterations; ++iteration) {
        bool moved = false;
        for (std::size_t ownIndex : own) {
            Collider* a = m_Step[ownIndex].collider;
            const int layerA = m_Step[ownIndex].layer;
            const Bounds boundsA = a->WorldBounds();
            for (const StepEntry& e : m_Step) {
                Collider* b = e.collider;
                if (b == a || e.trigger || e.body == &body) continue;
                if (!LayersCollide(layerA, e.layer)) continue;
                Rigidbody* other = e.body;
                // Bodies move during the step; static colliders do not.
                if (!Overlaps(boundsA, other ? b->WorldBounds() : e.bounds, 0.0f)) continue;
                Contact c;
                // Shapes that touch without overlapping need no push; they are still reported, by
                // DetectPairs.
                if (!CollideShapes(*a, *b, 0.0f, &c) || c.depth <= 0.0f) continue;
                if (other && !other->m_IsKinematic) {
                    const float wa = 1.0f / body.m_Mass, wb = 1.0f / other->m_Mass;
                    // The lighter body gives way more: for masses 1 and 3, wa is 1 and wb is
                    // 0.333, so this body takes 0.75 of the depth and the other one 0.25.
                    const float share = wa / (wa + wb);
                    body.m_Position += MaskFrozen(c.normal * (c.depth * share), body.m_Constraints);
                    other->m_Position -= MaskFrozen(c.normal * (c.depth * (1.0f - share)), other->m_Constraints);
                    const float vn = Vector3::Dot(body.m_Velocity - other->m_Velocity, c.normal);
                    // Bodies already moving apart keep their speed; otherwise the contact would
                    // pull them together.
                    if (vn < 0.0f) {
                        // The impulse that brings the closing speed to zero, without a bounce. For
                        // masses 1 and 3 closing at 4, j is 4 / 1.333 = 3, so this body changes by
                        // 3 and the other by 1.
                        const float j = -vn / (wa + wb);
                        body.m_Velocity += c.normal * (j * wa);
                        other->m_Velocity -= c.normal * (j * wb);
                        body.ApplyConstraints();
                        other->ApplyConstraints();
                    }
                    WriteTransform(*other, other->m_Position, other->m_Rotation);
                } else {
                    body.m_Position += MaskFrozen(c.normal * c.depth, body.m_Constraints);
                    // A kinematic or static collider does not give way, so the body takes the full
                    // push and the collider's speed along the normal. A body falling at 3 onto a
                    // lift rising at 2 has vn = -5 and ends up rising at 2.
                    const Vector3 carried = other ? other->m_KinematicVelocity : Vector3::zero;
                    const float vn = Vector3::Dot(body.m_Velocity - carried, c.normal);
                    if (vn < 0.0f) {
                        body.m_Velocity -= c.normal * vn;
                        body.ApplyConstraints();
                    }
                }
                // The next collider in this loop has to be tested against the corrected pose.
                WriteTransform(body, body.m_Position, body.m_Rotation);
                moved = true;
            }
        }
        if (!moved) break;
    }
}

// Finds the pairs that touch at the end of the step and updates m_Pairs, which remembers them from
// one step to the next. SendEvents then tells new, lasting and ended contacts apart from the flags
// set here.
void PhysicsWorld::DetectPairs() {
    for (Pair& p : m_Pairs) p.touching = false;
    for (StepEntry& e : m_Step)
        if (e.body) e.bounds = e.collider->WorldBounds();
    // Only pairs with a body can report; each is tested once, from its first collider with a body.
    for (std::size_t i = 0; i < m_Step.size(); ++i) {
        const StepEntry& moving = m_Step[i];
        if (!moving.body) continue;
        for (std::size_t j = 0; j < m_Step.size(); ++j) {
            const StepEntry& other = m_Step[j];
            // With a static collider at 0 and bodies at 1 and 2, this tests 1-0, 1-2 and 2-0; 2-1
            // is skipped as already done. Colliders of the same body are not paired.
            if (j == i || (other.body && j < i) || other.body == moving.body) continue;
            const bool trigger = moving.trigger || other.trigger;
            // Solid contacts need a dynamic body on at least one side. Triggers also report
            // kinematic bodies.
            if (!trigger && moving.body->m_IsKinematic && (!other.body || other.body->m_IsKinematic)) continue;
            if (!LayersCollide(moving.layer, other.layer)) continue;
            // The margin lets shapes that were pushed exactly apart still count as touching, which
            // avoids a false Exit.
            if (!Overlaps(moving.bounds, other.bounds, kContactOffset)) continue;
            // The collider made first is the pair's first side.
            const StepEntry& first = i < j ? moving : other;
            const StepEntry& second = i < j ? other : moving;
            Contact c;
            if (!CollideShapes(*first.collider, *second.collider, kContactOffset, &c)) continue;
            const std::uint64_t key = PairKey(first.collider, second.collider);
            auto found = m_PairIndex.find(key);
            if (found == m_PairIndex.end()) {
                Pair p;
                p.a = Ref<Collider>(first.collider);
                p.b = Ref<Collider>(second.collider);
                found = m_PairIndex.emplace(key, m_Pairs.size()).first;
                m_Pairs.push_back(std::move(p));
            }
            Pair& pair = m_Pairs[found->second];
            pair.touching = true;
            pair.trigger = trigger;
            // The pair keeps the sides it was created with, but a collider that was removed and
            // added again has a new place in the list. The contact is turned round when the sides
            // no longer match.
            pair.contact = pair.a.Get() == first.collider ? c : Flip(c);
        }
    }
}

void PhysicsWorld::SendEvents() {
    // Pairs keep their creation order: Enter when they start touching, Stay on every step they
    // still touch, Exit on the first step they no longer do (also when one side was disabled or
    // deactivated). A pair with a destroyed collider ends without events: nothing is left to
    // name the other side by.
    using K = PendingEvent::Kind;
    // Events are gathered first and sent last, when the pair list and its index are complete
    // again, so handlers cannot disturb the loop over the pairs.
    std::vector<PendingEvent> events;
    std::vector<Pair> kept;
    kept.reserve(m_Pairs.size());
    for (Pair& p : m_Pairs) {
        if (!p.a || !p.b) continue;
        if (p.touching) {
            events.push_back({p.entered ? K::Stay : K::Enter, p.trigger, p.a, p.b, p.contact});
            p.entered = true;
            kept.push_back(std::move(p));
        } else if (p.entered) {
            events.push_back({K::Exit, p.trigger, p.a, p.b, p.contact});
        }
    }
    m_Pairs = std::move(kept);
    m_PairIndex.clear();
    // Dropping pairs shifts the positions of those behind them, so the index is built anew.
    for (std::size_t i = 0; i < m_Pairs.size(); ++i) m_PairIndex.emplace(PairKey(m_Pairs[i].a.Get(), m_Pairs[i].b.Get()), i);

    for (const PendingEvent& e : events) {
        // Both sides hear of the event, a first, each with a normal that pushes it away from the
        // other.
        Dispatch(e, e.a, e.b, e.contact);
        Contact flipped = e.contact;
        flipped.normal = -flipped.normal;
        Dispatch(e, e.b, e.a, flipped);
    }
}

void PhysicsWorld::Dispatch(const PendingEvent& e, const Ref<Collider>& self, const Ref<Collider>& other,
                            const Contact& contact) {
    // A handler called earlier in this round may have destroyed one of the two.
    if (!self || !other) return;
    // The collider's object hears of it, and the object of its rigid body when that is another.
    SceneObject* targets[2] = {self->sceneObjectPtr(), nullptr};
    Rigidbody* selfBody = self->attachedRigidbodyPtr();
    if (selfBody && selfBody->sceneObjectPtr() != targets[0]) targets[1] = selfBody->sceneObjectPtr();

    Collision collision;
    if (!e.trigger) {
        collision.collider = other;
        Rigidbody* otherBody = other->attachedRigidbodyPtr();
        collision.rigidbody = Ref<Rigidbody>(otherBody);
        const Vector3 vSelf = selfBody ? selfBody->m_StepStartVelocity : Vector3::zero;
        const Vector3 vOther = otherBody ? otherBody->m_StepStartVelocity : Vector3::zero;
        // Velocity of the other side as seen from this one: falling at 6 onto resting ground gives
        // 6 upwards.
        collision.relativeVelocity = vOther - vSelf;
        if (e.kind != PendingEvent::Kind::Exit) {
            ContactPoint point;
            point.point = contact.point;
            point.normal = contact.normal;
            // Separation is the negative of depth: an overlap of 0.02 gives -0.02, and a gap
            // inside the margin gives a positive value.
            point.separation = -contact.depth;
            point.thisCollider = self;
            point.otherCollider = other;
            collision.contacts.push_back(point);
        }
    }

    for (SceneObject* target : targets) {
        if (!target) continue;
        Ref<SceneObject> alive(target);
        if (!alive || !target->activeInHierarchy()) continue;
        // The receivers are collected as references before any is called, because a handler may
        // add or remove components and so change the list being walked.
        std::vector<Ref<Behaviour>> receivers;
        for (std::size_t i = 0; i < target->componentCount(); ++i)
            if (Ref<Behaviour> b = target->GetComponentAt(i).As<Behaviour>()) receivers.push_back(b);
        for (const Ref<Behaviour>& r : receivers) {
            Behaviour* b = r.Get();
            // Checked again before each call: the handler before it may have destroyed this
            // receiver or the object, or switched the object off.
            if (!b || !alive || !target->activeInHierarchy()) continue;
            const char* name = "";
            try {
                switch (e.kind) {
                    case PendingEvent::Kind::Enter:
                        name = e.trigger ? "OnTriggerEnter" : "OnCollisionEnter";
                        e.trigger ? b->OnTriggerEnter(other) : b->OnCollisionEnter(collision);
                        break;
                    case PendingEvent::Kind::Stay:
                        name = e.trigger ? "OnTriggerStay" : "OnCollisionStay";
                        e.trigger ? b->OnTriggerStay(other) : b->OnCollisionStay(collision);
                        break;
                    case PendingEvent::Kind::Exit:
                        name = e.trigger ? "OnTriggerExit" : "OnCollisionExit";
                        e.trigger ? b->OnTriggerExit(other) : b->OnCollisionExit(collision);
                        break;
                }
            } catch (...) {
                // A throwing handler is reported under the name of its callback, and the remaining
                // receivers are still called.
                engine::detail::World::ReportException(std::current_exception(), b, name);
            }
        }
    }
}

void PhysicsWorld::Interpolate() {
    const float fixedDt = Time::fixedDeltaTime();
    if (!(fixedDt > 0.0f)) return;
    // How far the current time is into the next step: 0.005 s past the last one with steps of 0.02
    // s gives 0.25. The clamp keeps the blend between the two known poses.
    const float alpha = std::clamp(static_cast<float>((Time::timeAsDouble() - Time::fixedTimeAsDouble()) / fixedDt),
                                   0.0f, 1.0f);
    for (Rigidbody* body : m_Bodies) {
        if (!body->IsLive() || !body->m_PoseKnown || body->m_Interpolation == RigidbodyInterpolation::None) continue;
        const Transform* t = body->sceneObjectPtr()->transformPtr();
        // Other code has moved the transform since the last write. Its pose is left alone for the
        // next Simulate to take over.
        if (!(t->position() == body->m_WrittenPosition) || !(t->rotation() == body->m_WrittenRotation)) continue;
        if (body->m_Interpolation == RigidbodyInterpolation::Interpolate) {
            // Shows the body between its last two simulated poses, so it trails the simulation by
            // up to a step. m_Position and m_Rotation stay as they are, and Simulate puts them
            // back before stepping.
            WriteTransform(*body, Vector3::Lerp(body->m_PreviousPosition, body->m_Position, alpha),
                           Quaternion::Slerp(body->m_PreviousRotation, body->m_Rotation, alpha));
        } else if (!body->m_IsKinematic) {
            // Guesses ahead from the last pose: a speed of 4 at an alpha of 0.25 and steps of 0.02
            // s shifts it by 0.02. The rotation is not carried forward, and kinematic bodies keep
            // their pose.
            WriteTransform(*body, body->m_Position + body->m_Velocity * (alpha * fixedDt), body->m_Rotation);
        }
    }
}

}  // namespace engine::physics_detail
