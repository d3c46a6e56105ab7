#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/host/Host.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsGeometry.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine::physics_detail {

// Whether and where two colliders touch, with the normal pushing the first out of the second.
bool CollideShapes(const Collider& a, const Collider& b, float margin, Contact* contact);

// The physics state of one host: colliders, bodies, the layer matrix, the contact pairs of the
// last step. It steps the bodies on the host's fixed step and sends the collision and trigger
// callbacks after each step; between fixed steps it shows interpolated bodies in between.
class PhysicsWorld : public HostService {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld* Current();

    void Add(Collider* collider);
    void Remove(Collider* collider);
    void Add(Rigidbody* body);
    void Remove(Rigidbody* body);

    Vector3 gravity = {0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = true;
    bool queriesHitBackfaces = false;

    bool LayersCollide(int a, int b) const { return (m_LayerMatrix[a] & (1u << b)) != 0; }
    void SetLayersCollide(int a, int b, bool collide);

    bool RaycastNearest(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                        QueryTriggerInteraction triggers, RaycastHit& hit) const;
    // Hits nearest first, at most `limit` of them.
    void RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                    QueryTriggerInteraction triggers, std::size_t limit, std::vector<RaycastHit>& out) const;
    void OverlapBox(const Obb& box, int layerMask, QueryTriggerInteraction triggers, std::size_t limit,
                    std::vector<Collider*>& out) const;

    // One fixed step: bodies move, contacts are resolved, callbacks are sent.
    void Simulate(float dt);
    // Shows interpolated bodies between the last two steps (before the frame's Update).
    void Interpolate();

    std::size_t colliderCount() const { return m_Colliders.size(); }

private:
    struct Pair {
        Ref<Collider> a;
        Ref<Collider> b;
        bool trigger = false;
        bool touching = false;  // in the current step
        bool entered = false;   // Enter was sent, Exit is due once they part
        Contact contact;        // pushes a out of b
    };
    struct PendingEvent;
    // A live collider as a step sees it.
    struct StepEntry {
        Collider* collider;
        Rigidbody* body;
        Bounds bounds;
        int layer;
        bool trigger;
    };

    bool Reports(const Collider& c, int layerMask, QueryTriggerInteraction triggers) const;
    void StepBody(Rigidbody& body, float dt);
    void ResolveBody(Rigidbody& body, std::span<const std::size_t> own);
    void BuildStepEntries();
    void DetectPairs();
    void SendEvents();
    void Dispatch(const PendingEvent& event, const Ref<Collider>& self, const Ref<Collider>& other,
                  const Contact& contact);
    void WriteTransform(Rigidbody& body, const Vector3& position, const Quaternion& rotation);

    std::vector<Collider*> m_Colliders;
    std::vector<Rigidbody*> m_Bodies;
    std::uint32_t m_LayerMatrix[32];
    std::vector<Pair> m_Pairs;
    std::unordered_map<std::uint64_t, std::size_t> m_PairIndex;
    std::vector<StepEntry> m_Step;
    bool m_InSimulation = false;
};

}  // namespace engine::physics_detail
