/*
 * Forwards a notification to the stored method, unless the observer is deactivated or the method
 * is empty, as calling that would throw.
 */
#include "mvc/Observer.h"

#include "mvc/Notification.h"

namespace mvc {

Observer::Observer(Method notifyMethod, const void* notifyContext)
    : m_NotifyMethod(std::move(notifyMethod)), m_NotifyContext(notifyContext) {}

void Observer::NotifyObserver(const Notification& notification) const {
    if (m_Active && m_NotifyMethod)
        m_NotifyMethod(notification);
}

} // namespace mvc
