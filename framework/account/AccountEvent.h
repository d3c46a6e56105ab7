#pragma once

#include <mutex>
#include <utility>
#include <vector>

#include "foundation/dispatch/Delegate.h"

namespace dirudu {

// A list of account callbacks. Adding and removing swap the list under a lock, so both are safe
// from any thread; raising calls a copy, so a handler may add or remove handlers.
template <class... A>
class AccountEvent {
public:
    using Handler = Delegate<void(A...)>;

    // Adds the handler; with unique, only when no equal one (same target and function) is in.
    void Add(const Handler& handler, bool unique = true) {
        if (!handler) return;
        std::lock_guard lock(m_Mutex);
        if (unique)
            for (const auto& existing : m_Handlers)
                if (existing == handler) return;
        m_Handlers.push_back(handler);
    }
    void Remove(const Handler& handler) {
        std::lock_guard lock(m_Mutex);
        for (auto it = m_Handlers.begin(); it != m_Handlers.end(); ++it)
            if (*it == handler) {
                m_Handlers.erase(it);
                return;
            }
    }
    bool Contains(const Handler& handler) const {
        std::lock_guard lock(m_Mutex);
        for (const auto& existing : m_Handlers)
            if (existing == handler) return true;
        return false;
    }
    bool Empty() const {
        std::lock_guard lock(m_Mutex);
        return m_Handlers.empty();
    }
    void Raise(A... args) const {
        for (const auto& handler : Snapshot()) handler(args...);
    }
    // Raises and empties: handlers added while raising wait for the next round.
    void RaiseOnce(A... args) {
        std::vector<Handler> taken;
        {
            std::lock_guard lock(m_Mutex);
            taken.swap(m_Handlers);
        }
        for (const auto& handler : taken) handler(args...);
    }

private:
    std::vector<Handler> Snapshot() const {
        std::lock_guard lock(m_Mutex);
        return m_Handlers;
    }

    mutable std::mutex m_Mutex;
    std::vector<Handler> m_Handlers;
};

}  // namespace dirudu
