#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace dirudu {

// Subscribers of an asynchronous completion. Subscribers add themselves on the thread that
// starts the work and remove themselves on the thread the completion arrives on, so every
// change and the snapshot taken to invoke are made under one lock. Copies share one list.
template <class... Args>
class CompletionList {
public:
    using Handler = std::function<void(Args...)>;
    using Subscription = std::uint64_t;

    CompletionList() : m_State(std::make_shared<State>()) {}

    Subscription Add(Handler handler)
    {
        std::lock_guard lock(m_State->Mutex);
        Subscription id = ++m_State->NextId;
        m_State->Entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }

    void Remove(Subscription id)
    {
        std::lock_guard lock(m_State->Mutex);
        auto& entries = m_State->Entries;
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->Id == id) {
                entries.erase(it);
                return;
            }
        }
    }

    void Clear()
    {
        std::lock_guard lock(m_State->Mutex);
        m_State->Entries.clear();
    }

    size_t Count() const
    {
        std::lock_guard lock(m_State->Mutex);
        return m_State->Entries.size();
    }

    // Calls every subscriber of the moment, outside the lock, so that a subscriber can remove
    // itself (or another start work) while it runs.
    void Invoke(Args... args) const
    {
        std::vector<Entry> snapshot;
        {
            std::lock_guard lock(m_State->Mutex);
            snapshot = m_State->Entries;
        }
        for (const Entry& entry : snapshot) (*entry.Call)(args...);
    }

private:
    struct Entry {
        Subscription Id;
        std::shared_ptr<Handler> Call;
    };
    struct State {
        mutable std::mutex Mutex;
        std::vector<Entry> Entries;
        Subscription NextId = 0;
    };

    std::shared_ptr<State> m_State;
};

} // namespace dirudu
