/*
 * Hands the notification and its level to the listener; without a listener, nothing happens.
 */
#include "sdk/core/notices/Notification.h"

#include "sdk/core/ZVNotificationListener.h"

namespace dirudu {

void Notification::Trigger(NotificationLevel level) {
    if (NotificationListener != nullptr) NotificationListener->Dispath(this, level);
}

}  // namespace dirudu
