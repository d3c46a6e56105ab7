#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using EventToken = std::uint64_t;

namespace detail {
// Reports an exception thrown by an event handler through the log; the other handlers still run.
void ReportHandlerException(std::exception_ptr error, const char* context);
}  // namespace detail

// A list of handlers called in subscription order. Main thread only.
// Handlers may subscribe or unsubscribe while the event is being invoked: a handler removed
// during an invocation is not called afterwards, one added is called from the next one on.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Subscribe(Handler handler) {
        EventToken token = ++m_NextToken;
        m_Handlers.push_back(Entry{token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }

    bool Unsubscribe(EventToken token) {
        for (auto it = m_Handlers.begin(); it != m_Handlers.end(); ++it) {
            if (it->token == token) {
                m_Handlers.erase(it);
                return true;
            }
        }
        return false;
    }

    void Clear() { m_Handlers.clear(); }
    std::size_t Count() const { return m_Handlers.size(); }

    void Invoke(Args... args) const {
        if (m_Handlers.empty()) return;
        std::vector<Entry> snapshot = m_Handlers;
        for (const Entry& entry : snapshot) {
            if (!IsSubscribed(entry.token)) continue;
            try {
                (*entry.handler)(args...);
            } catch (...) {
                detail::ReportHandlerException(std::current_exception(), "event handler");
            }
        }
    }

private:
    struct Entry {
        EventToken token;
        std::shared_ptr<Handler> handler;
    };

    bool IsSubscribed(EventToken token) const {
        for (const Entry& e : m_Handlers)
            if (e.token == token) return true;
        return false;
    }

    std::vector<Entry> m_Handlers;
    EventToken m_NextToken = 0;
};

}  // namespace engine
