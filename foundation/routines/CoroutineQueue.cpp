#include "foundation/routines/CoroutineQueue.h"

#include <exception>

#include "engine/app/Debug.h"
#include "engine/host/MainThread.h"
#include "foundation/text/ArgumentException.h"

namespace dirudu {

struct CoroutineQueue::State {
    std::uint32_t maxActive = 1;
    Starter coroutineStarter;
    std::list<engine::Routine> queue;
    std::uint32_t numActive = 0;
    bool alive = true;  // false once the queue object is gone
};

namespace {

// Gives a runner's place back when its frame goes without reaching the end of the routine
// (the routine failed, or it was stopped with its owner).
class SlotGuard {
public:
    explicit SlotGuard(std::function<void()> onAbandoned) : m_OnAbandoned(std::move(onAbandoned)) {}
    ~SlotGuard() {
        if (m_OnAbandoned) m_OnAbandoned();
    }
    void Dismiss() { m_OnAbandoned = nullptr; }

private:
    std::function<void()> m_OnAbandoned;
};

}  // namespace

CoroutineQueue::CoroutineQueue(std::uint32_t maxActive, Starter coroutineStarter) {
    if (maxActive == 0) throw ArgumentException("Must be at least one", "maxActive");
    m_State = std::make_shared<State>();
    m_State->maxActive = maxActive;
    m_State->coroutineStarter = std::move(coroutineStarter);
}

CoroutineQueue::~CoroutineQueue() {
    if (m_State) m_State->alive = false;
}

std::uint32_t CoroutineQueue::numActive() const { return m_State->numActive; }
std::size_t CoroutineQueue::queuedCount() const { return m_State->queue.size(); }

void CoroutineQueue::Run(engine::Routine routine, bool addToFront) { Run(m_State, std::move(routine), addToFront); }

void CoroutineQueue::Run(const std::shared_ptr<State>& state, engine::Routine routine, bool addToFront) {
    if (state->numActive < state->maxActive) {
        state->coroutineStarter(Runner(state, std::move(routine)));
    } else if (addToFront) {
        state->queue.push_front(std::move(routine));
    } else {
        state->queue.push_back(std::move(routine));
    }
}

engine::Routine CoroutineQueue::Runner(std::shared_ptr<State> state, engine::Routine routine) {
    ++state->numActive;
    SlotGuard guard([state] {
        --state->numActive;
        // Starting routines while a frame is torn down is not safe; the next frame does it.
        if (!state->queue.empty()) engine::MainThread::Post([state] { StartWaiting(state); });
    });
    co_await std::move(routine);
    guard.Dismiss();
    --state->numActive;
    StartWaiting(state);
}

void CoroutineQueue::StartWaiting(const std::shared_ptr<State>& state) {
    while (state->alive && !state->queue.empty() && state->numActive < state->maxActive) {
        engine::Routine next = std::move(state->queue.front());
        state->queue.pop_front();
        try {
            Run(state, std::move(next), false);
        } catch (...) {
            engine::Debug::LogException(std::current_exception(), "CoroutineQueue");
        }
    }
}

}  // namespace dirudu
