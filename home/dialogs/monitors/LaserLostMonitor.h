#pragma once

#include <array>
#include <cstdint>

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace dirudu {

// Offers the laser-lost help when the laser has pointed out of the wearer's view for 15 s while
// the phone was being moved (more than 45 degrees off the head's direction); once per loss. The
// check rests while the phone lies still, while the tutorial runs and while the laser is hidden.
class LaserLostMonitor : public engine::Behaviour {
public:
    static constexpr float LASER_LOST_MAX_DURATION = 15.0f;
    static constexpr float CHECK_FREEZING_INTERVAL = 0.2f;
    static constexpr float JUDGE_LASER_FREEZING_ANGLE = 3.0f;
    static constexpr float LOST_HEAD_ANGLE = 45.0f;
    static constexpr const char* IGNORE_KEY = "shouldIgnoreLaserLost";
    static constexpr const char* DIALOG_LABEL = "LaserLost";

    // The controller's orientation sample.
    void UpdateLaserFreezingState();
    // The per-frame check, of the domain hand's laser.
    void CheckLaserLost();
    // The check of a laser's ray over a frame of the given length.
    void CheckLaserLost(const engine::Transform& laser, float deltaTime);
    // Whether the laser, cast along its forward direction, meets the main camera's view.
    bool IsLaserInSight(const engine::Transform& laser);
    bool IsPointInFrustum(const engine::Vector3& point) const;
    void CallLaserLostHelpMenu();

    bool shouldIgnoreLaserLost() const { return m_ShouldIgnoreLaserLost; }
    float laserLostTimer() const { return m_LaserLostTimer; }
    bool laserFreezing() const { return m_LaserFreezing; }

protected:
    void Start() override;
    void Update() override { CheckLaserLost(); }

private:
    bool m_ShouldIgnoreLaserLost = false;
    float m_LaserLostTimer = LASER_LOST_MAX_DURATION;
    std::array<engine::Plane, 6> m_CameraPlanes{};
    int m_PlaneCount = 0;
    bool m_LaserFreezing = false;
    std::int32_t m_CheckFreezingCounter = 0;
    engine::Quaternion m_LastRotation = engine::Quaternion::identity;
};

}  // namespace dirudu
