#pragma once

#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

namespace dirudu {

// The pending callbacks of an HTTP helper. Adding, removing and replacing swap the list as a
// whole under a lock; TakeAll hands the list out and leaves it empty, so callbacks called from
// it may add new ones for the next request.
template <class Callback>
class CallbackList {
public:
    using Token = std::uint64_t;

    Token Add(Callback callback) {
        std::lock_guard lock(m_Mutex);
        m_Entries.emplace_back(++m_Next, std::move(callback));
        return m_Next;
    }
    void Remove(Token token) {
        std::lock_guard lock(m_Mutex);
        for (auto it = m_Entries.begin(); it != m_Entries.end(); ++it)
            if (it->first == token) {
                m_Entries.erase(it);
                return;
            }
    }
    Token Replace(Callback callback) {
        std::lock_guard lock(m_Mutex);
        m_Entries.clear();
        m_Entries.emplace_back(++m_Next, std::move(callback));
        return m_Next;
    }
    void Clear() {
        std::lock_guard lock(m_Mutex);
        m_Entries.clear();
    }
    std::vector<Callback> TakeAll() {
        std::vector<std::pair<Token, Callback>> taken;
        {
            std::lock_guard lock(m_Mutex);
            taken.swap(m_Entries);
        }
        std::vector<Callback> callbacks;
        callbacks.reserve(taken.size());
        for (auto& entry : taken) callbacks.push_back(std::move(entry.second));
        return callbacks;
    }
    std::size_t size() const {
        std::lock_guard lock(m_Mutex);
        return m_Entries.size();
    }

private:
    mutable std::mutex m_Mutex;
    std::vector<std::pair<Token, Callback>> m_Entries;
    Token m_Next = 0;
};

}  // namespace dirudu
