#include "framework/effects/MXButtonIconBgAnimationSnapShot.h"

#include <exception>
#include <memory>

#include "framework/persistence/DataPersistence.h"
#include "sdk/core/ZVDevice.h"
#include "ui/localization/TMPUGUILocalizationTarget.h"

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
    if (!m_LocalTarget && m_IconBg) m_LocalTarget = m_IconBg->GetComponent<TMPUGUILocalizationTarget>();
    MXButtonIconBgAnimation::Init();
}

void MXButtonIconBgAnimationSnapShot::OnHover() {
    MXButtonIconBgAnimation::OnHover();
    if (!m_LocalTarget) return;
    m_LocalTarget->UpdateKey(SnapshotKey);
    if (!DataPersistence::Get<bool>(FirstDoubleClickKey, false) && IsPloverAttached()) {
        m_LocalTarget->UpdateKey(SnapshotPloverKey);
    }
}

}  // namespace dirudu
