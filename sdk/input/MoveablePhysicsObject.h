#pragma once

#include <array>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace dirudu {

class ARInteractiveItem;
class FlexLaserVisual;
class ZVPointerRaycaster;

// Makes its object carriable with the laser. Once its interactive item is picked up, a rigid
// body pulls the object towards a control point hanging in front of the carrying laser at the
// pick-up distance; the object turns to face the wearer, vertical pad swipes push it away or pull
// it closer, horizontal ones scale or turn it. Collisions pull the control point back to the
// object, except with objects on ignored layers. Main thread and the physics steps.
class MoveablePhysicsObject : public engine::Behaviour {
public:
    static constexpr float NORMALIZATION_EPSILON = 0.00001f;
    static constexpr float MAX_ANGULAR_DELTA = 15.0f;
    static constexpr float MIN_MASS = 0.01f;
    static constexpr float MAX_MASS = 10.0f;

    // True while any movable object is carried.
    static inline bool IsAnyObjectPickedUp = false;

    // Settings; owners may change them at any time.
    bool resetPhysicsOnDrop = true;
    float distanceIncrementOnSwipe = 3.0f;
    float distanceFromControllerMin = 0.5f;
    float distanceFromControllerMax = 15.0f;
    float scaleOfOriginMin = 0.1f;
    float scaleOfOriginMax = 10.0f;
    float scaleSensitivity = 30.0f;
    float rigidbodyMass = 0.2f;
    bool faceCameraOnDrag = true;
    bool useReverseFoward = true;
    bool enableScale = false;
    bool enableRotate = false;
    bool enableFarAndNear = true;
    bool alwaysOnGround = false;
    bool useWorldUpward = false;
    float orientationSmoothingTime = 0.01f;
    float rotateSmoothSpeed = 12.0f;
    float touchIgnoreDuration = 0.3f;

    // Owners stop growing or shrinking at limits of their own.
    bool BlockScaleBig = false;
    bool BlockScaleSmall = false;
    float CurrentScaleRate = 1.0f;

    MoveablePhysicsObject();
    ~MoveablePhysicsObject() override;

    // The transform of the raycaster that carries the object now (the last one that did).
    engine::Ref<engine::Transform> ControlTransform() const { return m_ControlTransform; }
    engine::Vector3 ControlPosition() const;
    engine::Vector3 ControlForward() const;
    engine::Quaternion ControlRotation() const;
    const engine::Quaternion& InverseControllerOrientation() const { return m_InverseControllerOrientation; }
    float ControlZDistance() const { return m_ControlZDistance; }
    // Moves the carried object's control point to this distance from the controller.
    void SetControlZDistance(float distance) { m_ControlZDistance = distance; }
    const engine::Vector3& ControlTransformPosition() const { return m_ControlTransformPosition; }
    float ControlTension() const { return m_ControlTension; }

    void ForceSetScaleRate(float scaleRate);
    // The current local scale becomes the reference of scaling: the current and the reference
    // rate are its x over the scale at creation, and it is the scale on select.
    void SetScaleInfo();
    // Puts the object back as it was when it was picked up: pose, scale and the control point.
    void OnReset();

    static void AddCollisionDistanceIgnoreLayer(int layer);
    static void RemoveCollisionDistanceIgnoreLayer(int layer);
    static bool IsIgnoreLayer(int layer);

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

private:
    void OnSelect();
    void OnDeselect();
    void OnDrag();
    void UpdateControlTransform();
    void UpdateTouchPad();
    void MoveRigidbody();
    void ResetControlTransform();
    bool CheckOverlapColliders();
    void OnCollisionChanged(const engine::Collision& collision);

    static inline int s_IgnoredLayerMask = 0;

    engine::Ref<engine::Rigidbody> m_Rigidbody;
    bool m_ObjectInverted = false;
    bool m_UseGravityDefault = false;
    bool m_IsKinematicDefault = false;
    float m_ControlZDistance = 0.0f;
    float m_ControlTension = 0.0f;
    float m_WeightScale = 1.0f;
    engine::Vector3 m_ControlTransformPosition;
    engine::Vector3 m_NormalizedForward;
    engine::Quaternion m_ObjectStartRotation = engine::Quaternion::identity;
    engine::Quaternion m_TargetOrientationDelta = engine::Quaternion::identity;
    engine::Quaternion m_OrientationDelta = engine::Quaternion::identity;
    engine::Quaternion m_VerifyRotation = engine::Quaternion::identity;
    engine::Ref<ARInteractiveItem> m_InteractiveItem;
    float m_OriginScaleRate = 1.0f;
    engine::Vector3 m_PositionOnSelect;
    engine::Quaternion m_RotationOnSelect = engine::Quaternion::identity;
    engine::Vector3 m_ScaleOnSelect = engine::Vector3::one;
    engine::Vector3 m_AwakeScale = engine::Vector3::one;
    engine::Ref<engine::Transform> m_ControlTransform;
    engine::Ref<engine::Transform> m_CamRoot;
    float m_LastSelectedBeginTime = 0.0f;
    engine::Quaternion m_InverseControllerOrientation = engine::Quaternion::identity;
    engine::Vector2 m_DeltaTouch;
    engine::Ref<ZVPointerRaycaster> m_DragRaycaster;
    engine::Ref<FlexLaserVisual> m_FlexLaserVisual;
    engine::Ref<engine::BoxCollider> m_MovableCollider;
    std::array<engine::Ref<engine::Collider>, 32> m_OverlapedColliders;
    engine::EventToken m_SelectedToken = 0, m_DeselectedToken = 0;
};

}  // namespace dirudu
