/*
 * Sends its record as the event's parameter, the first form that InfoOf in NotificationMediator
 * looks for; without a bus nothing happens.
 */
#include "home/dialogs/notifications/TestLowBattery.h"

#include "framework/events/EventCenter.h"
#include "home/dialogs/notifications/NotificationMediator.h"

namespace dirudu {

void TestLowBattery::Test() {
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->DispatchEvent(NotificationMediator::SEND_NOTIFICATION, engine::Ref<TestLowBattery>(this), m_NotificationInfo);
}

}  // namespace dirudu
