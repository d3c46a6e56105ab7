/*
 * Notices when the pointer laser has been out of the camera's view for too long and offers help
 * through a dialog. A repeating check started by Start keeps m_LaserFreezing up to date, and
 * CheckLaserLost reads it while running down m_LaserLostTimer. The timer is refilled when the
 * laser is in sight or frozen, and by the dialog's confirmation. The user's choice to see no more
 * tips is held in m_ShouldIgnoreLaserLost, which stops the check at its start.
 */
#include "home/dialogs/monitors/LaserLostMonitor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector4.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/applist/persistence/PersistenceDataProxy.h"
#include "framework/persistence/DataPersistence.h"
#include "framework/settings/AppSettings.h"
#include "framework/utilities/CacheTransform.h"
#include "home/dialogs/AlertDialog.h"
#include "home/dialogs/AlertDialog_Common.h"
#include "home/dialogs/DialogContainer.h"
#include "home/dialogs/monitors/MonitorSupport.h"
#include "sdk/input/ZVEventCenter.h"
#include "sdk/input/ZVInput.h"
#include "sdk/input/pointer/ZVPointerRaycaster.h"

namespace dirudu {

namespace {

// 2 acos(|dot|) in degrees; rotations all but equal count as the same.
float AngleBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped.
    const float dot = std::abs(engine::Quaternion::Dot(a, b));
    // The cut-off lies at about 0.16 degrees; smaller turns come out as exactly 0.
    if (dot > 1.0f - 0.000001f) return 0.0f;
    return 2.0f * std::acos(std::min(dot, 1.0f)) * engine::Mathf::Rad2Deg;
}

// The view frustum's planes, their normals pointing inside: left, right, bottom, top, near, far.
std::array<engine::Plane, 6> FrustumPlanes(const engine::Camera& camera) {
    // A point is inside the clip volume when each of x, y and z lies between -w and w. Written
    // with the rows of the combined matrix, each such bound is a plane: -w <= x becomes (r3 + r0)
    // applied to the point >= 0.
    const engine::Matrix4x4 m = camera.projectionMatrix() * camera.worldToCameraMatrix();
    const engine::Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    auto plane = [](const engine::Vector4& v) {
        const engine::Vector3 normal(v.x, v.y, v.z);
        const float length = normal.Magnitude();
        // Scaling the offset with the normal makes plane distances true lengths. A zero normal is
        // passed on as it is to avoid dividing by zero.
        return length > 0.0f ? engine::Plane(normal / length, v.w / length) : engine::Plane(normal, v.w);
    };
    return {plane(r3 + r0), plane(r3 - r0), plane(r3 + r1), plane(r3 - r1), plane(r3 + r2), plane(r3 - r2)};
}

}  // namespace

void LaserLostMonitor::Start() {
    // The common design starts with the tips on and does not consult the stored choice.
    m_ShouldIgnoreLaserLost = AppSettings::UseCommonDesign() ? false : DataPersistence::Get<bool>(IGNORE_KEY, false);
    ZVLogger::Info(std::string("[HomeVirtualController] ShouldIgnoreLaserLost = ") + (m_ShouldIgnoreLaserLost ? "True" : "False"));
    InvokeRepeating("UpdateLaserFreezingState", [this] { UpdateLaserFreezingState(); }, CHECK_FREEZING_INTERVAL,
                    CHECK_FREEZING_INTERVAL);
}

void LaserLostMonitor::UpdateLaserFreezingState() {
    const engine::Quaternion rotation = ZVInput::GetRotation();
    // Each sample is compared with the one before it, so a slow drift that stays within the angle
    // per check counts as still.
    const bool moved = AngleBetween(rotation, m_LastRotation) > JUDGE_LASER_FREEZING_ANGLE;
    m_LastRotation = rotation;
    if (!m_LaserFreezing) {
        if (moved) return;
        // Ten still checks raise the counter to 10 and the eleventh sets the flag. One moving
        // check clears both.
        if (m_CheckFreezingCounter > 9)
            m_LaserFreezing = true;
        else
            ++m_CheckFreezingCounter;
    } else if (moved) {
        m_LaserFreezing = false;
        m_CheckFreezingCounter = 0;
    }
}

void LaserLostMonitor::CheckLaserLost() {
    // These conditions guard only this entry; the overload below works on whatever laser it is
    // given.
    if (!PersistenceDataProxy::checkLaserLostEnabled || m_ShouldIgnoreLaserLost || !ZVInput::LaserVisualActive()) return;
    engine::Ref<ZVPointerRaycaster> raycaster = ZVEventCenter::GetRaycaster();
    if (!raycaster) return;
    CheckLaserLost(*raycaster->transform(), engine::Time::deltaTime());
}

void LaserLostMonitor::CheckLaserLost(const engine::Transform& laser, float deltaTime) {
    if (m_LaserFreezing || IsLaserInSight(laser)) {
        m_LaserLostTimer = LASER_LOST_MAX_DURATION;
        return;
    }
    engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    // Out of sight but still within this angle of the head's direction, the timer is neither run
    // down nor refilled. The same holds when there is no head transform.
    if (!head || engine::Vector3::Angle(laser.forward(), head->forward()) <= LOST_HEAD_ANGLE) return;
    m_LaserLostTimer -= deltaTime;
    if (m_LaserLostTimer < 0.0f) {
        // Such a large value does not shrink by a frame's time, so the help is called once and not
        // at every check. It can come again only after the timer has been refilled.
        m_LaserLostTimer = std::numeric_limits<float>::max();
        CallLaserLostHelpMenu();
    }
}

bool LaserLostMonitor::IsLaserInSight(const engine::Transform& laser) {
    m_PlaneCount = 0;
    engine::Ref<engine::Camera> camera = CacheTransform::mainCamera();
    // Without a camera the laser counts as out of sight, and the plane count stays 0 so that old
    // planes are not used.
    if (!camera) return false;
    m_CameraPlanes = FrustumPlanes(*camera);
    m_PlaneCount = static_cast<int>(m_CameraPlanes.size());
    // The laser is in sight if its ray meets the frustum's surface: each plane's hit point is
    // tested against all the planes, since a plane extends far beyond its face of the frustum.
    const engine::Ray ray(laser.position(), laser.forward());
    for (const engine::Plane& plane : m_CameraPlanes) {
        float enter = 0.0f;
        if (!plane.Raycast(ray, enter)) continue;
        // Just inside the plane, so that a hit on the frustum's side counts as in view.
        if (IsPointInFrustum(ray.GetPoint(enter) + plane.normal * 0.001f)) return true;
    }
    return false;
}

bool LaserLostMonitor::IsPointInFrustum(const engine::Vector3& point) const {
    // The normals point inwards, so one negative distance puts the point outside.
    for (int i = 0; i < m_PlaneCount; ++i)
        if (m_CameraPlanes[static_cast<std::size_t>(i)].GetDistanceToPoint(point) < 0.0f) return false;
    return true;
}

void LaserLostMonitor::CallLaserLostHelpMenu() {
    ZVLogger::Info("[HomeVirtualController] Show Laser Reset Tip");
    monitors::LogEvent("vezaruvuzer_laser_lost_pop");
    if (AppSettings::UseCommonDesign()) {
        // A tip already on show under this label is left alone and no second one is stacked on it.
        if (DialogContainer::Default() && DialogContainer::Default()->GetDialogByLabel<LaserLostDialog_Common>(DIALOG_LABEL)) return;
        // The buttons are pressed after this method has returned, so the handlers reach the
        // monitor through self and test it first.
        const engine::Ref<LaserLostMonitor> self(this);
        LaserLostDialog_Common::Builder()
            .SetOnDontShowAgainAction([self] {
                if (self) self->m_ShouldIgnoreLaserLost = true;
            })
            .SetOnGotItAction([self] {
                // Refilling here starts a new wait at once, even if the laser has not come back
                // into view.
                if (self) self->m_LaserLostTimer = LASER_LOST_MAX_DURATION;
            })
            .SetIcon("Views/Dialogs/Icons/LaserLost")
            .SetTitle(monitors::Text("dialog_laser_lost_title"))
            .SetMessage(monitors::Text("dialog_laser_lost_message"))
            .SetAliveTimeout(0.0f)
            .SetLabel(DIALOG_LABEL)
            .Create();
        return;
    }
    const engine::Ref<LaserLostMonitor> self(this);
    AlertDialog::Builder()
        .SetTitle(monitors::Text("dialog_laser_lost_title") + "\n" + monitors::Text("dialog_laser_lost_message"), false)
        .SetTextContent("dialog_laser_lost_tip_checkbox", "dialog_laser_lost_tip_confirm", true)
        .SetOnConfirm([self](bool ticked) {
            if (!self) return;
            if (ticked) {
                self->m_ShouldIgnoreLaserLost = true;
                // Stored as well as set in memory, so that Start finds the choice next time
                // outside the common design.
                DataPersistence::Set<bool>(IGNORE_KEY, true);
            } else {
                self->m_LaserLostTimer = LASER_LOST_MAX_DURATION;
            }
        })
        .Create();
}

}  // namespace dirudu
