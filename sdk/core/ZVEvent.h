#pragma once

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/dispatch/Delegate.h"

namespace dirudu {

namespace zvevent_detail {
// The handler calls running on this thread, innermost first: a removal made from within one of
// them cannot wait for it (nor for an outer one of the same handler on this thread).
struct RunningCall {
    const void* entry;
    RunningCall* outer;
};
inline thread_local RunningCall* t_Running = nullptr;

inline int CallsOnThisThread(const void* entry) {
    int calls = 0;
    for (const RunningCall* call = t_Running; call != nullptr; call = call->outer)
        if (call->entry == entry) ++calls;
    return calls;
}
}  // namespace zvevent_detail

// A static SDK event: handlers are added and removed (by delegate identity) from any thread, and
// a raise calls them outside the lock in the order they were added. A handler removed during a
// raise is not called after its removal; one added during a raise is first called by the next
// raise. Raises may nest and run on several threads at once.
//
// A removal returns only once no call of that handler is running on another thread, so its owner
// may go right after it (calls running on the removing thread itself, the one it is removed from
// included, go on). A handler must therefore not wait for a thread that may be removing it.
// Destroying the event ends its raises under way: no handler is called after it.
template <class... Args>
class ZVEvent {
public:
    using Handler = Delegate<void(Args...)>;

    ZVEvent() = default;
    ZVEvent(const ZVEvent&) = delete;
    ZVEvent& operator=(const ZVEvent&) = delete;
    // Calls under way on other threads are not waited for: the raises keep what they use alive.
    ~ZVEvent() {
        std::lock_guard lock(m_State->lock);
        for (const std::shared_ptr<Entry>& entry : *m_State->entries) entry->removed = true;
        m_State->entries = std::make_shared<const Entries>();
    }

    ZVEvent& operator+=(const Handler& handler) {
        if (!handler) return *this;
        auto entry = std::make_shared<Entry>(handler);
        std::lock_guard lock(m_State->lock);
        auto entries = std::make_shared<Entries>(*m_State->entries);
        entries->push_back(std::move(entry));
        m_State->entries = std::move(entries);
        return *this;
    }

    // Removes the most recently added occurrence of the handler.
    ZVEvent& operator-=(const Handler& handler) {
        std::unique_lock lock(m_State->lock);
        const Entries& current = *m_State->entries;
        auto found = std::find_if(current.rbegin(), current.rend(),
                                  [&](const std::shared_ptr<Entry>& entry) { return entry->handler == handler; });
        if (found == current.rend()) return *this;
        const std::shared_ptr<Entry> entry = *found;
        auto entries = std::make_shared<Entries>();
        entries->reserve(current.size() - 1);
        for (const std::shared_ptr<Entry>& kept : current)
            if (kept != entry) entries->push_back(kept);
        m_State->entries = std::move(entries);
        entry->removed = true;
        AwaitOtherThreads(lock, *entry);
        return *this;
    }

    void Invoke(Args... args) const {
        Raise(m_State, [&](const Handler& handler) { handler(args...); });
    }

    // As Invoke, but a handler that throws does not keep the later ones from running: each
    // exception is handed to `failed` and the raise goes on.
    template <class OnFailure>
    void InvokeGuarded(const OnFailure& failed, Args... args) const {
        Raise(m_State, [&](const Handler& handler) {
            try {
                handler(args...);
            } catch (...) {
                failed(std::current_exception());
            }
        });
    }

    std::size_t Count() const {
        std::lock_guard lock(m_State->lock);
        return m_State->entries->size();
    }

private:
    // `removed` and `calls` are guarded by the state's lock.
    struct Entry {
        explicit Entry(const Handler& h) : handler(h) {}
        const Handler handler;
        bool removed = false;
        int calls = 0;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;
    // Shared with the raises under way, so a handler may destroy the event.
    struct State {
        std::mutex lock;
        std::condition_variable callEnded;
        std::shared_ptr<const Entries> entries = std::make_shared<const Entries>();
    };

    // One call of one handler: counted while it runs, and its end wakes a waiting removal.
    class Call {
    public:
        Call(State& state, Entry& entry) : m_State(state), m_Entry(entry), m_Running{&entry, zvevent_detail::t_Running} {
            ++entry.calls;
            zvevent_detail::t_Running = &m_Running;
        }
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;
        ~Call() {
            zvevent_detail::t_Running = m_Running.outer;
            std::lock_guard lock(m_State.lock);
            --m_Entry.calls;
            if (m_Entry.removed) m_State.callEnded.notify_all();
        }

    private:
        State& m_State;
        Entry& m_Entry;
        zvevent_detail::RunningCall m_Running;
    };

    void AwaitOtherThreads(std::unique_lock<std::mutex>& lock, const Entry& entry) const {
        m_State->callEnded.wait(lock, [&] { return entry.calls <= zvevent_detail::CallsOnThisThread(&entry); });
    }

    template <class CallHandler>
    static void Raise(std::shared_ptr<State> state, const CallHandler& call) {
        std::shared_ptr<const Entries> entries;
        {
            std::lock_guard lock(state->lock);
            entries = state->entries;
        }
        for (const std::shared_ptr<Entry>& entry : *entries) {
            std::unique_lock lock(state->lock);
            if (entry->removed) continue;
            Call running(*state, *entry);
            lock.unlock();
            call(entry->handler);
        }
    }

    const std::shared_ptr<State> m_State = std::make_shared<State>();
};

}  // namespace dirudu
