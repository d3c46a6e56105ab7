#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "home/frame/views/FrameViewSystem.h"

namespace dirudu {

class BatteryElement;
class NetworkElement;
class TimeElement;
class UserAvatarElement;

// The wall's clock frame: time, battery and signal, refreshed every second while enabled, the
// signal read on the phone's background task, and the wearer's avatar, which runs by itself.
class FrameViewSysTime : public FrameViewSystem {
public:
    static constexpr float UPDATE_STATE_INTERVAL = 1.0f;

    engine::Ref<TimeElement> m_TimeElement;
    engine::Ref<NetworkElement> m_NetworkElement;
    engine::Ref<BatteryElement> m_BatteryElement;
    engine::Ref<UserAvatarElement> m_UserAvatarElement;

    void OnEnable() override;

private:
    engine::Routine OnUpdate();

    engine::RoutineHandle m_Update;
};

}  // namespace dirudu
