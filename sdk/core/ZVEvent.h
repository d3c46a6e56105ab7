#pragma once

#include <algorithm>
#include <exception>
#include <iterator>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/dispatch/Delegate.h"

namespace dirudu {

// A static SDK event: handlers are added and removed (by delegate identity) from any thread; a
// raise calls a snapshot of the handlers outside the lock, in the order they were added.
template <class... Args>
class ZVEvent {
public:
    using Handler = Delegate<void(Args...)>;

    ZVEvent& operator+=(const Handler& handler) {
        if (!handler) return *this;
        std::lock_guard lock(m_Lock);
        auto handlers = std::make_shared<std::vector<Handler>>(*m_Handlers);
        handlers->push_back(handler);
        m_Handlers = std::move(handlers);
        return *this;
    }

    // Removes the most recently added occurrence of the handler.
    ZVEvent& operator-=(const Handler& handler) {
        std::lock_guard lock(m_Lock);
        auto found = std::find(m_Handlers->rbegin(), m_Handlers->rend(), handler);
        if (found == m_Handlers->rend()) return *this;
        auto handlers = std::make_shared<std::vector<Handler>>(*m_Handlers);
        handlers->erase(handlers->begin() + (std::distance(found, m_Handlers->rend()) - 1));
        m_Handlers = std::move(handlers);
        return *this;
    }

    void Invoke(Args... args) const {
        std::shared_ptr<const std::vector<Handler>> handlers;
        {
            std::lock_guard lock(m_Lock);
            handlers = m_Handlers;
        }
        for (const Handler& handler : *handlers) handler(args...);
    }

    // As Invoke, but a handler that throws does not keep the later ones from running: each
    // exception is handed to `failed` and the raise goes on.
    template <class OnFailure>
    void InvokeGuarded(const OnFailure& failed, Args... args) const {
        std::shared_ptr<const std::vector<Handler>> handlers;
        {
            std::lock_guard lock(m_Lock);
            handlers = m_Handlers;
        }
        for (const Handler& handler : *handlers) {
            try {
                handler(args...);
            } catch (...) {
                failed(std::current_exception());
            }
        }
    }

    std::size_t Count() const {
        std::lock_guard lock(m_Lock);
        return m_Handlers->size();
    }

private:
    mutable std::mutex m_Lock;
    std::shared_ptr<const std::vector<Handler>> m_Handlers = std::make_shared<std::vector<Handler>>();
};

}  // namespace dirudu
