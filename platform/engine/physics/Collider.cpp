/*
 * Keeps a collider registered with the current physics world until its object is destroyed, and
 * gates the public queries on IsLive before they reach the shape's own virtual methods.
 */
#include "engine/physics/Collider.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Runs before the derived shape is constructed, so Add can't use the pure virtual shape methods on
// this pointer yet.
Collider::Collider(Shape shape) : m_Shape(shape), m_World(physics_detail::PhysicsWorld::Current()) {
    if (m_World) m_World->Add(this);
}

Collider::~Collider() = default;

void Collider::OnObjectDestroyed() {
    if (m_World) m_World->Remove(this);
    m_World = nullptr;
}

bool Collider::IsLive() const {
    const SceneObject* obj = sceneObjectPtr();
    return m_Enabled && obj && obj->activeInHierarchy() && !isBeingDestroyed() && !obj->isBeingDestroyed();
}

int Collider::layer() const { return sceneObjectPtr() ? sceneObjectPtr()->layer() : 0; }

Bounds Collider::bounds() const { return IsLive() ? WorldBounds() : Bounds(); }

Rigidbody* Collider::attachedRigidbodyPtr() const {
    const SceneObject* obj = sceneObjectPtr();
    return obj ? obj->GetComponentInParent<Rigidbody>(true).Get() : nullptr;
}

Ref<Rigidbody> Collider::attachedRigidbody() const { return Ref<Rigidbody>(attachedRigidbodyPtr()); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance) const {
    // The negated comparison also refuses a NaN distance; a zero direction fails the length check.
    if (!IsLive() || !(maxDistance >= 0.0f) || ray.direction.SqrMagnitude() < 0.5f) return false;
    const bool backfaces = m_World ? m_World->queriesHitBackfaces : false;
    RaycastHit hit;
    if (!RaycastWorld(ray.origin, ray.direction, maxDistance, backfaces, hit)) return false;
    // The shape fills in distance, normal and triangle; point and collider are added here. hitInfo
    // stays untouched on a miss.
    hit.point = ray.origin + ray.direction * hit.distance;
    hit.collider = Ref<Collider>(const_cast<Collider*>(this));
    hitInfo = hit;
    return true;
}

}  // namespace engine
