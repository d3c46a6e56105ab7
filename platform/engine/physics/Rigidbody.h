#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

namespace physics_detail {
class PhysicsWorld;
}

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

// Axes a body may not move along or turn about (world axes).
enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 1 << 1,
    FreezePositionY = 1 << 2,
    FreezePositionZ = 1 << 3,
    FreezeRotationX = 1 << 4,
    FreezeRotationY = 1 << 5,
    FreezeRotationZ = 1 << 6,
    FreezePosition = (1 << 1) | (1 << 2) | (1 << 3),
    FreezeRotation = (1 << 4) | (1 << 5) | (1 << 6),
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) == static_cast<std::uint32_t>(flag);
}

// Interpolate shows the body between its last two physics poses on frames between fixed
// steps; Extrapolate shows it ahead along its velocity.
enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };

// The continuous modes split a fast body's step so it cannot pass through thin colliders.
enum class CollisionDetectionMode { Discrete = 0, Continuous = 1, ContinuousDynamic = 2, ContinuousSpeculative = 3 };

// A body moved by the physics world on each fixed step. A dynamic body falls under gravity,
// keeps its velocity (less drag) and is pushed out of the colliders it runs into; a kinematic
// body moves only where it is put (MovePosition/MoveRotation or its transform) and pushes
// dynamic bodies aside. The colliders on the object and its children move with it.
// Velocities are in metres and radians per second, world space.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return m_Mass; }
    // Values below 1e-7 are raised to it.
    void SetMass(float value);
    float drag() const { return m_Drag; }
    void SetDrag(float value);
    float angularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float value);
    float maxAngularVelocity() const { return m_MaxAngularVelocity; }
    void SetMaxAngularVelocity(float value);
    bool useGravity() const { return m_UseGravity; }
    void SetUseGravity(bool value) { m_UseGravity = value; }
    bool isKinematic() const { return m_IsKinematic; }
    void SetIsKinematic(bool value);
    RigidbodyConstraints constraints() const { return m_Constraints; }
    void SetConstraints(RigidbodyConstraints value);
    RigidbodyInterpolation interpolation() const { return m_Interpolation; }
    void SetInterpolation(RigidbodyInterpolation value) { m_Interpolation = value; }
    CollisionDetectionMode collisionDetectionMode() const { return m_DetectionMode; }
    void SetCollisionDetectionMode(CollisionDetectionMode value) { m_DetectionMode = value; }

    const Vector3& velocity() const { return m_Velocity; }
    void SetVelocity(const Vector3& value);
    const Vector3& angularVelocity() const { return m_AngularVelocity; }
    void SetAngularVelocity(const Vector3& value);

    // The physics pose (with interpolation, the transform may show a pose between two steps).
    Vector3 position() const;
    void SetPosition(const Vector3& value);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);

    // The body reaches the pose during the next fixed step; a kinematic body that moves this way
    // carries its velocity into the dynamic bodies it pushes.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // A push away from `position` that falls off linearly to nothing at `radius`; upwardsModifier
    // lowers the apparent centre of the explosion by that many metres.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

    // A body on an object active in the hierarchy, not being destroyed.
    bool IsLive() const;

protected:
    void OnObjectDestroyed() override;

private:
    friend class physics_detail::PhysicsWorld;

    void ApplyConstraints();
    void TakeTransformPose();

    float m_Mass = 1.0f;
    float m_Drag = 0.0f;
    float m_AngularDrag = 0.05f;
    float m_MaxAngularVelocity = 7.0f;
    bool m_UseGravity = true;
    bool m_IsKinematic = false;
    RigidbodyConstraints m_Constraints = RigidbodyConstraints::None;
    RigidbodyInterpolation m_Interpolation = RigidbodyInterpolation::None;
    CollisionDetectionMode m_DetectionMode = CollisionDetectionMode::Discrete;
    Vector3 m_Velocity;
    Vector3 m_AngularVelocity;
    Vector3 m_ForceAccumulator;  // acceleration to apply over the next step
    Vector3 m_VelocityChange;    // applied at the start of the next step

    bool m_HasMovePosition = false;
    bool m_HasMoveRotation = false;
    Vector3 m_MovePosition;
    Quaternion m_MoveRotation;

    // Pose bookkeeping: the physics pose, the previous one (for interpolation) and what the
    // world last wrote to the transform, to tell moves made by other code.
    bool m_PoseKnown = false;
    Vector3 m_Position;
    Quaternion m_Rotation;
    Vector3 m_PreviousPosition;
    Quaternion m_PreviousRotation;
    Vector3 m_WrittenPosition;
    Quaternion m_WrittenRotation;
    Vector3 m_KinematicVelocity;
    Vector3 m_StepStartVelocity;

    physics_detail::PhysicsWorld* m_World = nullptr;
};

}  // namespace engine
