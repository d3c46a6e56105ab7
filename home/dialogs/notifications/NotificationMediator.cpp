/*
 * Subscribes to the event bus while enabled and passes each notification event on to the view. The
 * payload arrives as a std::any and is unpacked by InfoOf; a type it does not know leads to a
 * warning and no card.
 */
#include "home/dialogs/notifications/NotificationMediator.h"

#include <memory>

#include "engine/app/Debug.h"
#include "home/dialogs/notifications/NotificationInfo.h"
#include "home/dialogs/notifications/NotificationListView.h"

namespace dirudu {

namespace {

// The notification a parameter carries: the record itself or a shared one of it or a subclass.
const NotificationInfo* InfoOf(const std::any& param) {
    // any_cast matches the stored type exactly, so a subclass is found only if it was stored as a
    // shared_ptr to NotificationInfo.
    if (const auto* info = std::any_cast<NotificationInfo>(&param)) return info;
    if (const auto* shared = std::any_cast<std::shared_ptr<NotificationInfo>>(&param)) return shared->get();
    if (const auto* shared = std::any_cast<std::shared_ptr<const NotificationInfo>>(&param)) return shared->get();
    return nullptr;
}

}  // namespace

void NotificationMediator::OnEnable() {
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->AddEventListener(SEND_NOTIFICATION, EventCenter::Handler(this, &NotificationMediator::OnSendNotification));
}

void NotificationMediator::OnDisable() {
    // Names the same object and method as OnEnable, so that it refers to the same subscription.
    if (engine::Ref<EventCenter> bus = EventCenter::Instance())
        bus->RemoveEventListener(SEND_NOTIFICATION, EventCenter::Handler(this, &NotificationMediator::OnSendNotification));
}

void NotificationMediator::OnSendNotification(const std::any&, const EventCenter::Args& args) {
    if (args.eventName != SEND_NOTIFICATION) return;
    const NotificationInfo* info = InfoOf(args.param);
    // A shared pointer that is null ends here too, with the same warning.
    if (!info) {
        engine::Debug::LogWarning("[NotificationMediator] OnSendNotification: parameter type error!");
        return;
    }
    // The pointer leads into args.param, so it is used only within this call.
    if (m_View) m_View->AddNotification(*info);
}

}  // namespace dirudu
