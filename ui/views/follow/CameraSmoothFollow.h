#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

namespace dirudu {

enum class FollowConstraints { None = 0, FreeRotationX = 4 };

// Glides a panel every frame toward a pose fixed relative to the head: in front at a distance,
// pushed toward one of nine anchor positions and tilted by a default rotation. With
// FreeRotationX the panel stays level while the head looks slightly up or down. The bound modes
// leave the panel where it is until an adapter says it went out of sight, then catch up.
class CameraSmoothFollow : public engine::Behaviour {
public:
    enum class FollowMode { Always = 0, BoundFollow2Dof = 1, BoundFollow = 2 };

    // Tells whether what the panel shows is still within the field of view.
    class IAdapter {
    public:
        virtual ~IAdapter() = default;
        virtual bool IsInHorizontalFOV() = 0;
        virtual bool IsInVerticalFOV() = 0;
    };

    // Text-anchor values: 0 upper left … 4 middle centre … 8 lower right.
    int Anchor = 7;
    float FollowSpeed = 5.0f;  // smoothing rate per second
    float defaultDistance = 0.0f;
    engine::Vector2 defaultRotation;  // x: turn about up, y: tilt about right (degrees)
    engine::Vector2 Offset{0.1f, 0.1f};
    FollowConstraints Constraints = FollowConstraints::None;

    const engine::Quaternion& HorizontalRotation() const { return m_HorizontalRotation; }
    const engine::Quaternion& VerticalRotation() const { return m_VerticalRotation; }

    void SetDefaultRotation(const engine::Vector2& rotation);
    void SetDefaultDistance(float distance);  // never below 0.1
    void SetAnchor(int anchor) { Anchor = anchor; }
    void SetConstraints(FollowConstraints constraints) { Constraints = constraints; }
    void SetFollowMode(FollowMode mode) { m_FollowMode = mode; }
    void SetOffset(const engine::Vector2& offset) { Offset = offset; }
    // Not owned; the adapter clears itself when it goes.
    void SetAdapter(IAdapter* adapter) { m_Adapter = adapter; }
    FollowMode followMode() const { return m_FollowMode; }
    IAdapter* adapter() const { return m_Adapter; }
    bool following() const { return m_Following; }
    // Places the panel at its target at once.
    void Apply();

    engine::Vector3 CalculatePosition(const engine::Transform& head) const;
    engine::Vector3 CalculatePosition(const engine::Transform& head, const engine::Vector3& forward) const;
    engine::Quaternion CalculateRotation(const engine::Transform& head) const;
    // Within 12.5° of the line of sight, measured in the head's vertical plane.
    bool IsInFOV(const engine::Vector3& point) const;

protected:
    // Takes the distance to the head as it wakes, so that a distance set after creation holds.
    void Awake() override;
    void LateUpdate() override;

private:
    // In the bound modes: smooth-damp toward the target while catching up, ease the rotation always.
    void BoundStep(const engine::Transform& head, float t);
    engine::Quaternion YawTowards(const engine::Transform& head, const engine::Vector3& position) const;

    FollowMode m_FollowMode = FollowMode::Always;
    IAdapter* m_Adapter = nullptr;
    bool m_Following = false;
    engine::Quaternion m_PitchOffset;
    engine::Quaternion m_HorizontalRotation;
    engine::Quaternion m_HorizontalRotationInverse;
    engine::Quaternion m_VerticalRotation;
    engine::Quaternion m_VerticalRotationInverse;
};

}  // namespace dirudu
