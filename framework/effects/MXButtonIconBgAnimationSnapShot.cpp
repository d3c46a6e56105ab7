/*
 * Adds a localised hint to the icon background: Init finds the text component, and OnHover picks
 * its key from a persisted flag and the attached device.
 */
#include "framework/effects/MXButtonIconBgAnimationSnapShot.h"

#include <exception>
#include <memory>

#include "framework/persistence/DataPersistence.h"
#include "framework/uikit/ILocalizedTextTarget.h"
#include "sdk/core/ZVDevice.h"

namespace dirudu {

namespace {

bool IsPloverAttached() {
    try {
        std::shared_ptr<ZVDeviceSubsystem> device = ZVDevice::Subsystem();
        return device && device->GetDeviceType() == ZVDeviceType::ZelvoPlover;
    } catch (const std::exception&) {
        return false;  // no device answers: not a Plover
    }
}

}  // namespace

void MXButtonIconBgAnimationSnapShot::Init() {
    if (!m_LocalTarget && m_IconBg) m_LocalTarget = ILocalizedTextTarget::FindOn(*m_IconBg);
    MXButtonIconBgAnimation::Init();
}

void MXButtonIconBgAnimationSnapShot::OnHover() {
    MXButtonIconBgAnimation::OnHover();
    ILocalizedTextTarget* target = ILocalizedTextTarget::Of(m_LocalTarget);
    if (target == nullptr) return;
    // The common key is set first, so a Plover hint from an earlier hover does not linger once the
    // flag is set or the device is gone.
    target->UpdateKey(SnapshotKey);
    if (!DataPersistence::Get<bool>(FirstDoubleClickKey, false) && IsPloverAttached()) {
        target->UpdateKey(SnapshotPloverKey);
    }
}

}  // namespace dirudu
