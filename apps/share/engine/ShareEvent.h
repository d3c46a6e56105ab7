#pragma once

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/dispatch/Delegate.h"

namespace dirudu {

// A multicast event of the share engine. Adding and removing swap in a new handler list with a
// compare-and-swap, so both are safe from any thread without a lock; raising calls the list as it
// was when the raise began, so a handler may add or remove handlers. Raised on the main thread.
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
    void Clear() { m_Handlers.store(std::make_shared<const List>()); }
    std::size_t Count() const { return m_Handlers.load()->size(); }

    void Invoke(A... args) const {
        const std::shared_ptr<const List> handlers = m_Handlers.load();
        for (const Handler& handler : *handlers) handler(args...);
    }

private:
    using List = std::vector<Handler>;

    template <class Change>
    void Swap(Change change) {
        std::shared_ptr<const List> current = m_Handlers.load();
        for (;;) {
            auto next = std::make_shared<List>(*current);
            change(*next);
            if (m_Handlers.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> m_Handlers;
};

}  // namespace dirudu
