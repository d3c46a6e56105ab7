/*
 * Keeps a body's settings, velocities and pose, and collects what callers ask of it between fixed
 * steps. Forces and move targets are only stored here; the physics world, a friend of the class,
 * reads them when it steps. Setting a position or rotation instead changes the transform at once
 * and restarts the pose bookkeeping from it. Changes to velocity or constraints pass through one
 * filter, so frozen axes stay at zero.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Debug.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::Rigidbody() : m_World(physics_detail::PhysicsWorld::Current()) {
    if (m_World) m_World->Add(this);
}

Rigidbody::~Rigidbody() = default;

// The world holds a plain pointer to this body, so it is taken out here; clearing m_World makes a
// second call do nothing.
void Rigidbody::OnObjectDestroyed() {
    if (m_World) m_World->Remove(this);
    m_World = nullptr;
}

bool Rigidbody::IsLive() const {
    const SceneObject* obj = sceneObjectPtr();
    return obj && obj->activeInHierarchy() && !isBeingDestroyed() && !obj->isBeingDestroyed();
}

void Rigidbody::SetMass(float value) {
    if (!std::isfinite(value)) {
        Debug::LogError("Rigidbody.mass must be a finite number");
        return;
    }
    // AddForce divides by the mass, so zero and negative values are raised to a tiny positive one.
    m_Mass = std::max(value, 1e-7f);
}

void Rigidbody::SetDrag(float value) {
    if (std::isfinite(value)) m_Drag = std::max(value, 0.0f);
}

void Rigidbody::SetAngularDrag(float value) {
    if (std::isfinite(value)) m_AngularDrag = std::max(value, 0.0f);
}

void Rigidbody::SetMaxAngularVelocity(float value) {
    if (std::isfinite(value)) m_MaxAngularVelocity = std::max(value, 0.0f);
}

void Rigidbody::SetIsKinematic(bool value) {
    // Setting the same value again must not wipe the kinematic velocity.
    if (m_IsKinematic == value) return;
    m_IsKinematic = value;
    m_KinematicVelocity = Vector3::zero;
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    m_Constraints = value;
    ApplyConstraints();
}

void Rigidbody::SetVelocity(const Vector3& value) {
    m_Velocity = value;
    ApplyConstraints();
}

void Rigidbody::SetAngularVelocity(const Vector3& value) {
    m_AngularVelocity = value;
    ApplyConstraints();
}

void Rigidbody::ApplyConstraints() {
    using C = RigidbodyConstraints;
    if (HasConstraint(m_Constraints, C::FreezePositionX)) m_Velocity.x = 0.0f;
    if (HasConstraint(m_Constraints, C::FreezePositionY)) m_Velocity.y = 0.0f;
    if (HasConstraint(m_Constraints, C::FreezePositionZ)) m_Velocity.z = 0.0f;
    if (HasConstraint(m_Constraints, C::FreezeRotationX)) m_AngularVelocity.x = 0.0f;
    if (HasConstraint(m_Constraints, C::FreezeRotationY)) m_AngularVelocity.y = 0.0f;
    if (HasConstraint(m_Constraints, C::FreezeRotationZ)) m_AngularVelocity.z = 0.0f;
}

// Current, previous and written poses all become the transform's, which leaves no gap to
// interpolate across after a jump.
void Rigidbody::TakeTransformPose() {
    const Transform* t = sceneObjectPtr()->transformPtr();
    m_Position = t->position();
    m_Rotation = t->rotation();
    m_PreviousPosition = m_Position;
    m_PreviousRotation = m_Rotation;
    m_WrittenPosition = m_Position;
    m_WrittenRotation = m_Rotation;
    m_PoseKnown = true;
}

Vector3 Rigidbody::position() const {
    const Transform* t = sceneObjectPtr()->transformPtr();
    // A transform still at the written position was not moved by other code, so the physics pose
    // holds; otherwise the transform wins.
    if (m_PoseKnown && m_Interpolation != RigidbodyInterpolation::None && t->position() == m_WrittenPosition)
        return m_Position;
    return t->position();
}

Quaternion Rigidbody::rotation() const {
    const Transform* t = sceneObjectPtr()->transformPtr();
    if (m_PoseKnown && m_Interpolation != RigidbodyInterpolation::None && t->rotation() == m_WrittenRotation)
        return m_Rotation;
    return t->rotation();
}

void Rigidbody::SetPosition(const Vector3& value) {
    sceneObjectPtr()->transformPtr()->SetPosition(value);
    // A move requested earlier would otherwise still be pending after this jump.
    m_HasMovePosition = false;
    TakeTransformPose();
}

void Rigidbody::SetRotation(const Quaternion& value) {
    sceneObjectPtr()->transformPtr()->SetRotation(value);
    m_HasMoveRotation = false;
    TakeTransformPose();
}

void Rigidbody::MovePosition(const Vector3& position) {
    m_MovePosition = position;
    m_HasMovePosition = true;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    m_MoveRotation = rotation.Normalized();
    m_HasMoveRotation = true;
}

// Calls add up. Force and Impulse are divided by mass: a force of 10 on a mass of 2 adds 5.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (m_IsKinematic) return;
    switch (mode) {
        case ForceMode::Force: m_ForceAccumulator += force / m_Mass; break;
        case ForceMode::Acceleration: m_ForceAccumulator += force; break;
        case ForceMode::Impulse: m_VelocityChange += force / m_Mass; break;
        case ForceMode::VelocityChange: m_VelocityChange += force; break;
    }
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    const Vector3 centre = explosionPosition - Vector3::up * upwardsModifier;
    Vector3 away = position() - centre;
    const float distance = away.Magnitude();
    float scale = 1.0f;
    // With a radius of 10, a body 4 away gets 0.6 of the force; a radius of zero or less means
    // full force at any distance.
    if (explosionRadius > 0.0f) {
        if (distance >= explosionRadius) return;
        scale = 1.0f - distance / explosionRadius;
    }
    // At the centre there is no direction to divide out, so the push goes up.
    away = distance > 1e-6f ? away / distance : Vector3::up;
    AddForce(away * (explosionForce * scale), mode);
}

}  // namespace engine
