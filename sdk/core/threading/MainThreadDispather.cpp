/*
 * Lets any thread hand actions to the engine's main thread, to run in the next Update or after a
 * delay. Initialize creates the component and publishes its queues in the shared state,
 * QueueOnMainThread adds to them, and Update runs them. Queuing never creates a dispatcher, so
 * Initialize or Current has to come first, or the action is dropped with a warning.
 */
#include "sdk/core/threading/MainThreadDispather.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "sdk/core/ZVDebugger.h"

namespace dirudu {

struct MainThreadDispather::Queues {
    struct DelayedQueueItem {
        // The moment the action is due, on the scale of engine::Time::time(), not the delay.
        float time;
        std::function<void()> action;
    };
    std::mutex ActionsLock;
    std::vector<std::function<void()>> m_Actions;
    std::mutex DelayedLock;
    std::vector<DelayedQueueItem> m_Delayed;
};

namespace {

struct DispatherState {
    // The live dispatcher's queues; other threads reach them without touching the component.
    std::atomic<std::shared_ptr<MainThreadDispather::Queues>> Queues;
    // Engine time as of the last Update or Initialize, so threads that queue delayed actions need
    // not ask the engine.
    std::atomic<float> CurrentTime{0.0f};
    std::atomic<bool> Initialized{false};
    std::mutex ThreadIdLock;
    // The thread that last completed Initialize. OnDestroy leaves it set, so a later Initialize
    // from another thread returns without creating anything.
    std::optional<std::thread::id> ThreadId;
    engine::Ref<MainThreadDispather> Current;  // main thread only
};

DispatherState& State() {
    static DispatherState state;
    return state;
}

void RunGuarded(const std::function<void()>& action) {
    // Calling an empty std::function would throw bad_function_call and be logged as an error.
    if (!action) return;
    try {
        action();
    } catch (const std::exception& error) {
        ZVDebugger::Error(std::string("[MainThreadDispather] Execute action error:") + error.what());
    } catch (...) {
        ZVDebugger::Error("[MainThreadDispather] Execute action error:unknown exception");
    }
}

}  // namespace

MainThreadDispather::MainThreadDispather() : m_Queues(std::make_shared<Queues>()) {}

MainThreadDispather::~MainThreadDispather() = default;

void MainThreadDispather::Initialize() {
    DispatherState& state = State();
    if (state.Initialized.load()) return;
    {
        std::lock_guard lock(state.ThreadIdLock);
        if (state.ThreadId && *state.ThreadId != std::this_thread::get_id()) return;
    }
    engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("MainThreadDispather");
    engine::Object::DontDestroyOnLoad(object);
    if (engine::Ref<MainThreadDispather> earlier = state.Current) {
        if (engine::Application::isPlaying()) {
            engine::Object::Destroy(earlier->sceneObject());
        } else {
            engine::Object::DestroyImmediate(earlier->sceneObject());
        }
    }
    engine::Ref<MainThreadDispather> dispather = object->AddComponent<MainThreadDispather>();
    state.Current = dispather;
    // The queues are published before the flag, so whoever sees Initialized become true here finds
    // queues to add to.
    state.Queues.store(dispather->m_Queues);
    state.Initialized.store(true);
    {
        std::lock_guard lock(state.ThreadIdLock);
        state.ThreadId = std::this_thread::get_id();
    }
    // Delays queued before the first Update are counted from this value.
    state.CurrentTime.store(engine::Time::time());
}

bool MainThreadDispather::IsInitialized() { return State().Initialized.load(); }

engine::Ref<MainThreadDispather> MainThreadDispather::Current() {
    if (!State().Initialized.load()) Initialize();
    return State().Current;
}

void MainThreadDispather::QueueOnMainThread(std::function<void()> action, float time) {
    DispatherState& state = State();
    std::shared_ptr<Queues> queues = state.Queues.load();
    if (!queues) {
        ZVDebugger::Warning("[MainThreadDispather] No dispatcher: the action is dropped.");
        return;
    }
    // Exactly 0 takes the immediate queue. With CurrentTime 10.0, a time of 2.5 is due at 12.5; a
    // negative time gives a moment already past, which the next delayed pass picks up.
    if (time == 0.0f) {
        std::lock_guard lock(queues->ActionsLock);
        queues->m_Actions.push_back(std::move(action));
    } else {
        std::lock_guard lock(queues->DelayedLock);
        queues->m_Delayed.push_back({state.CurrentTime.load() + time, std::move(action)});
    }
}

void MainThreadDispather::RunAsync(std::function<void()> action) {
    // An exception leaving a std::thread's function would terminate the process, hence RunGuarded.
    // The thread is detached, so nothing can wait for it.
    std::thread([action = std::move(action)] { RunGuarded(action); }).detach();
}

void MainThreadDispather::Update() {
    const float now = engine::Time::time();
    State().CurrentTime.store(now);
    // Keeps the queues alive should an action destroy the dispatcher.
    std::shared_ptr<Queues> queues = m_Queues;
    // Batches are swapped out and run unlocked until the queue stays empty, so what an action
    // queues with time 0 still runs in this Update.
    while (true) {
        std::vector<std::function<void()>> pending;
        {
            std::lock_guard lock(queues->ActionsLock);
            pending.swap(queues->m_Actions);
        }
        if (pending.empty()) break;
        for (const auto& action : pending) RunGuarded(action);
    }
    // Due actions run in the order queued, not by due time: at now = 13.0, entries for 12.5 and
    // then 11.0 run in that order. What they queue with time 0 waits for the next Update.
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(queues->DelayedLock);
        auto& delayed = queues->m_Delayed;
        for (auto it = delayed.begin(); it != delayed.end();) {
            if (it->time <= now) {
                due.push_back(std::move(it->action));
                it = delayed.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (const auto& action : due) RunGuarded(action);
}

void MainThreadDispather::OnDestroy() {
    DispatherState& state = State();
    // A dispatcher that Initialize has replaced may be destroyed after the new one is published;
    // comparing queues keeps it from clearing its successor's state.
    if (state.Queues.load() != m_Queues) return;
    state.Queues.store(nullptr);
    state.Current = {};
    state.Initialized.store(false);
}

}  // namespace dirudu
