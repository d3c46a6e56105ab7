#pragma once

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "foundation/dispatch/Delegate.h"

namespace dirudu {

// A multicast event of the share engine. Adding and removing swap in a new handler list under a
// short lock, so both are safe from any thread; raising calls the list as it was when the raise
// began (taken under the same lock, the handlers run outside it), so a handler may add or remove
// handlers. Raised on the main thread.
template <class... A>
class ShareEvent {
public:
    using Handler = Delegate<void(A...)>;

    ShareEvent() : m_Handlers(std::make_shared<const List>()) {}
    ShareEvent(const ShareEvent&) = delete;
    ShareEvent& operator=(const ShareEvent&) = delete;

    void Add(const Handler& handler) {
        if (!handler) return;
        Swap([&](List& list) { list.push_back(handler); });
    }
    // Takes off the last registration equal to the handler (same target and function).
    void Remove(const Handler& handler) {
        Swap([&](List& list) {
            for (auto it = list.rbegin(); it != list.rend(); ++it)
                if (*it == handler) {
                    list.erase(std::next(it).base());
                    return;
                }
        });
    }
    ShareEvent& operator+=(const Handler& handler) {
        Add(handler);
        return *this;
    }
    ShareEvent& operator-=(const Handler& handler) {
        Remove(handler);
        return *this;
    }
    void Clear() {
        std::lock_guard lock(m_Lock);
        m_Handlers = std::make_shared<const List>();
    }
    std::size_t Count() const { return Current()->size(); }

    void Invoke(A... args) const {
        const std::shared_ptr<const List> handlers = Current();
        for (const Handler& handler : *handlers) handler(args...);
    }

private:
    using List = std::vector<Handler>;

    std::shared_ptr<const List> Current() const {
        std::lock_guard lock(m_Lock);
        return m_Handlers;
    }
    // GCC 12's std::atomic<std::shared_ptr> lets go of its lock after a load without ordering the
    // load before a later store, a data race; a plain lock orders both.
    template <class Change>
    void Swap(Change change) {
        std::lock_guard lock(m_Lock);
        auto next = std::make_shared<List>(*m_Handlers);
        change(*next);
        m_Handlers = std::move(next);
    }

    mutable std::mutex m_Lock;
    std::shared_ptr<const List> m_Handlers;
};

}  // namespace dirudu
