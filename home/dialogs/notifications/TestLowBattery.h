#pragma once

#include "engine/core/Behaviour.h"
#include "home/dialogs/notifications/NotificationInfo.h"

namespace dirudu {

// Raises its one notification, for trying the list out.
class TestLowBattery : public engine::Behaviour {
public:
    NotificationInfo m_NotificationInfo;

    void Test();
};

}  // namespace dirudu
