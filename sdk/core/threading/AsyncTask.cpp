/*
 * Keeps one process-wide queue of actions that any thread may fill and the updater's event
 * empties. Init ties OnUpdate to that event, PerformActionInUpdate appends under the lock, and
 * OnUpdate takes actions off the front until the queue is empty. Actions queued before Init simply
 * stay in the queue until OnUpdate first runs.
 */
#include "sdk/core/threading/AsyncTask.h"

#include <atomic>
#include <deque>
#include <exception>
#include <string>

#include "sdk/core/DIRoraveUpdater.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {
namespace {

struct AsyncTaskState {
    std::mutex m_LockObject;
    std::deque<std::function<void()>> m_UpdateActionQueue;
    std::atomic<bool> IsInitialized{false};
};

AsyncTaskState& State() {
    static AsyncTaskState state;
    return state;
}

}  // namespace

void AsyncTask<void>::Init() {
    AsyncTaskState& state = State();
    // The exchange lets just the first caller through; a second handler would run the pass twice
    // per update.
    if (state.IsInitialized.exchange(true)) return;
    DIRoraveUpdater::OnUpdate += ZVEvent<>::Handler(&AsyncTask<void>::OnUpdate);
}

bool AsyncTask<void>::IsInitialized() { return State().IsInitialized.load(); }

void AsyncTask<void>::PerformActionInUpdate(std::function<void()> action) {
    if (!action) return;
    AsyncTaskState& state = State();
    std::lock_guard lock(state.m_LockObject);
    state.m_UpdateActionQueue.push_back(std::move(action));
}

void AsyncTask<void>::OnUpdate() {
    AsyncTaskState& state = State();
    while (true) {
        // Taking one action per lock and running it after the unlock lets an action call
        // PerformActionInUpdate, which needs the same non-recursive mutex.
        std::function<void()> action;
        {
            std::lock_guard lock(state.m_LockObject);
            if (state.m_UpdateActionQueue.empty()) return;
            action = std::move(state.m_UpdateActionQueue.front());
            state.m_UpdateActionQueue.pop_front();
        }
        try {
            action();
        } catch (const std::exception& error) {
            ZVDebugger::Error(std::string("[AsyncTask] Execute action error:") + error.what());
        } catch (...) {
            ZVDebugger::Error("[AsyncTask] Execute action error:unknown exception");
        }
    }
}

}  // namespace dirudu
