#pragma once

#include "sdk/core/notices/NotificationLevel.h"

namespace dirudu {

class ZVNotificationListener;

// One source of notices: it watches something and triggers a message on its listener when that
// changes. The listener owns its notifications; main thread.
class Notification {
public:
    explicit Notification(ZVNotificationListener* listener) : NotificationListener(listener) {}
    virtual ~Notification() = default;
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    // Called on every tick of the listener.
    virtual void UpdateState() {}
    // Queues a message of this notification on the listener.
    virtual void Trigger(NotificationLevel level);

    ZVNotificationListener* NotificationListener;
};

}  // namespace dirudu
