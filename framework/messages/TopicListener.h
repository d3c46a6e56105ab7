#pragma once

#include <functional>
#include <mutex>

namespace dirudu {

class IQueueMessage;

// One subscription of a channel: the listener and the subscriber that owns it.
class TopicListener {
public:
    using Listener = std::function<void(IQueueMessage&)>;

    TopicListener(const void* context, Listener listener) : m_Context(context), m_Listener(std::move(listener)) {}

    void Write(IQueueMessage& message) const {
        if (m_Listener)
            m_Listener(message);
    }
    bool CompareContext(const void* obj) const {
        std::lock_guard lock(m_Mutex);
        return m_Context == obj;
    }
    const void* Context() const { return m_Context; }

private:
    const void* m_Context;
    Listener m_Listener;
    mutable std::mutex m_Mutex;
};

} // namespace dirudu
