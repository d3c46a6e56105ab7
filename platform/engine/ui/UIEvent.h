#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

// The event of a UI control (a button's click, a slider's value change). Listeners bound by
// the template that built the control are persistent: RemoveAllListeners keeps them and drops
// only the listeners added at run time. Persistent listeners run first, then the others, each
// group in the order added; a listener that throws is logged and the rest still run.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    EventToken AddListener(Listener listener) { return Add(std::move(listener), false); }
    bool RemoveListener(EventToken token) { return Remove(token, false); }
    void RemoveAllListeners() { std::erase_if(m_Entries, [](const Entry& e) { return !e.persistent; }); }

    EventToken AddPersistentListener(Listener listener) { return Add(std::move(listener), true); }
    bool RemovePersistentListener(EventToken token) { return Remove(token, true); }
    int GetPersistentEventCount() const
    {
        int n = 0;
        for (const Entry& e : m_Entries)
            n += e.persistent ? 1 : 0;
        return n;
    }
    int GetListenerCount() const { return static_cast<int>(m_Entries.size()); }

    void Invoke(Args... args) const
    {
        if (m_Entries.empty())
            return;
        std::vector<Entry> snapshot = m_Entries;
        for (int pass = 0; pass < 2; ++pass) {
            for (const Entry& entry : snapshot) {
                if (entry.persistent != (pass == 0) || !Contains(entry.token))
                    continue;
                try {
                    (*entry.listener)(args...);
                } catch (...) {
                    detail::ReportHandlerException(std::current_exception(), "UI event listener");
                }
            }
        }
    }

private:
    struct Entry {
        EventToken token;
        bool persistent;
        std::shared_ptr<Listener> listener;
    };

    EventToken Add(Listener listener, bool persistent)
    {
        EventToken token = ++m_NextToken;
        m_Entries.push_back(Entry{token, persistent, std::make_shared<Listener>(std::move(listener))});
        return token;
    }
    bool Remove(EventToken token, bool persistent)
    {
        for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it) {
            if (it->token == token && it->persistent == persistent) {
                m_Entries.erase(it);
                return true;
            }
        }
        return false;
    }
    bool Contains(EventToken token) const
    {
        for (const Entry& e : m_Entries)
            if (e.token == token)
                return true;
        return false;
    }

    std::vector<Entry> m_Entries;
    EventToken m_NextToken = 0;
};

} // namespace engine
