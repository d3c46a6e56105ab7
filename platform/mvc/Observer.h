#pragma once

#include <functional>

namespace mvc {

class Notification;

// One interest in a notification name: the method to call and the object it belongs to.
// An observer that was removed is switched off, so a notification already under way
// skips it.
class Observer {
public:
    using Method = std::function<void(const Notification&)>;

    Observer(Method notifyMethod, const void* notifyContext);

    void NotifyObserver(const Notification& notification) const;
    bool CompareNotifyContext(const void* context) const { return context == m_NotifyContext; }

    bool IsActive() const { return m_Active; }
    void Deactivate() { m_Active = false; }

private:
    Method m_NotifyMethod;
    const void* m_NotifyContext;
    bool m_Active = true;
};

} // namespace mvc
