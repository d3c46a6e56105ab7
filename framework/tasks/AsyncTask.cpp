#include "framework/tasks/AsyncTask.h"

#include <stdexcept>

#include "framework/tasks/TaskManager.h"

namespace dirudu {

// Completes when every member is complete.
class AsyncTask::WhenAllPromise : public AsyncTask {
public:
    explicit WhenAllPromise(std::vector<std::shared_ptr<AsyncTask>> tasks) : m_Tasks(std::move(tasks)) {}

    bool IsDone() override { return IsCompleted(); }
    void Abort() override {
        for (const auto& task : m_Tasks)
            if (task->IsRunning())
                task->Abort();
    }

    void Recompute() {
        if (State() == TState::Created)
            SetState(TState::Running);
        bool allDone = true;
        bool anyFaulted = false;
        std::vector<std::exception_ptr> errors;
        for (const auto& task : m_Tasks) {
            switch (task->State()) {
                case TState::Created:
                case TState::Running: allDone = false; break;
                case TState::Successful:
                case TState::Aborted: break;
                case TState::Faulted:
                    anyFaulted = true;
                    AppendErrors(*task, errors);
                    break;
                default: throw std::logic_error("Unknown task state: " + StateName(task->State()));
            }
        }
        if (!errors.empty())
            SetException(std::make_shared<AggregateException>(errors));
        if (allDone)
            SetState(anyFaulted ? TState::Faulted : TState::Successful);
        else
            SetState(TState::Running);
    }

    const std::vector<std::shared_ptr<AsyncTask>>& Tasks() const { return m_Tasks; }

    static void AppendErrors(const AsyncTask& task, std::vector<std::exception_ptr>& errors) {
        if (task.Exception())
            errors.push_back(std::make_exception_ptr(*task.Exception()));
    }

private:
    std::vector<std::shared_ptr<AsyncTask>> m_Tasks;
};

// Completes when a member succeeds or is aborted; also when every member ended faulted, which
// would otherwise leave it waiting for ever.
class AsyncTask::WhenAnyPromise : public AsyncTask {
public:
    explicit WhenAnyPromise(std::vector<std::shared_ptr<AsyncTask>> tasks) : m_Tasks(std::move(tasks)) {}

    bool IsDone() override { return IsCompleted(); }
    void Abort() override {
        for (const auto& task : m_Tasks)
            if (task->IsRunning())
                task->Abort();
    }

    void Recompute(bool finalCheck = false) {
        if (State() == TState::Created)
            SetState(TState::Running);
        bool anyEnded = false;
        bool anyPending = false;
        bool anyFaulted = false;
        std::vector<std::exception_ptr> errors;
        for (const auto& task : m_Tasks) {
            switch (task->State()) {
                case TState::Created:
                case TState::Running: anyPending = true; break;
                case TState::Successful:
                case TState::Aborted: anyEnded = true; break;
                case TState::Faulted:
                    anyFaulted = true;
                    WhenAllPromise::AppendErrors(*task, errors);
                    break;
                default: throw std::logic_error("Unknown task state: " + StateName(task->State()));
            }
        }
        if (!errors.empty())
            SetException(std::make_shared<AggregateException>(errors));
        if (anyEnded)
            SetState(anyFaulted ? TState::Faulted : TState::Successful);
        else if (anyFaulted && (!anyPending || finalCheck))
            SetState(TState::Faulted);
        else
            SetState(TState::Running);
    }

private:
    std::vector<std::shared_ptr<AsyncTask>> m_Tasks;
};

namespace {

void CheckMembers(const std::vector<std::shared_ptr<AsyncTask>>& tasks) {
    for (const auto& task : tasks)
        if (!task)
            throw std::invalid_argument("A task cannot be null");
}

} // namespace

std::string AsyncTask::StateName(TState state) {
    switch (state) {
        case TState::Created: return "Created";
        case TState::Running: return "Running";
        case TState::Successful: return "Successful";
        case TState::Aborted: return "Aborted";
        case TState::Faulted: return "Faulted";
    }
    return std::to_string(static_cast<int>(state));
}

std::shared_ptr<AsyncTask> AsyncTask::Run() {
    auto task = std::make_shared<AsyncTask>();
    task->RunAsync();
    return task;
}

std::shared_ptr<AsyncTask> AsyncTask::CompletedTask() {
    engine::Ref<TaskManager> manager = TaskManager::Instance();
    if (!manager) {
        // No manager to complete it (the application is quitting): a task that is done already.
        auto done = std::make_shared<AsyncTask>();
        done->SetState(TState::Successful);
        return done;
    }
    return manager->CompletedTask();
}

void AsyncTask::RunAsync() {
    m_State = TState::Running;
    if (engine::Ref<TaskManager> manager = TaskManager::Instance())
        manager->Enqueue(shared_from_this());
}

void AsyncTask::Wait(Callback whenFinished) {
    if (!whenFinished)
        return;
    if (m_State == TState::Created || m_State == TState::Running)
        m_ContinuationActions.push_back(std::move(whenFinished));
    else
        whenFinished(*this);
}

void AsyncTask::AddCompletionAction(Callback continuation) {
    if (continuation)
        m_WhenDone.push_back(std::move(continuation));
}

void AsyncTask::OnCompleted() {
    // Kept alive while its own continuations run, whoever else lets it go.
    std::shared_ptr<AsyncTask> self = weak_from_this().lock();
    std::vector<Callback> continuations;
    continuations.swap(m_ContinuationActions);
    for (const Callback& continuation : continuations)
        continuation(*this);
    while (!m_WhenDone.empty()) {
        Callback action = std::move(m_WhenDone.front());
        m_WhenDone.pop_front();
        action(*this);
    }
}

bool AsyncTask::OnUpdate(float elapsedSeconds) {
    try {
        Update(elapsedSeconds);
        if (m_State == TState::Aborted)
            return false;
        if (!IsDone())
            return true;
        if (m_State == TState::Running)
            m_State = TState::Successful;
        return false;
    } catch (...) {
        m_Exception = std::make_shared<AggregateException>(std::vector<std::exception_ptr>{std::current_exception()});
        m_State = TState::Faulted;
        return false;
    }
}

AsyncTaskAwaiter<void> AsyncTask::GetAwaiter() {
    return AsyncTaskAwaiter<void>(shared_from_this());
}

std::shared_ptr<AsyncTask> AsyncTask::WhenAll(const std::vector<std::shared_ptr<AsyncTask>>& tasks) {
    CheckMembers(tasks);
    if (tasks.empty())
        return CompletedTask();
    auto promise = std::make_shared<WhenAllPromise>(tasks);
    std::weak_ptr<WhenAllPromise> weak = promise;
    bool allComplete = true;
    for (const auto& task : tasks) {
        if (task->IsCompleted()) {
            promise->Recompute();
        } else {
            allComplete = false;
            task->AddCompletionAction([weak](AsyncTask&) {
                if (auto target = weak.lock())
                    target->Recompute();
            });
        }
    }
    if (!allComplete)
        promise->RunAsync();
    return promise;
}

std::shared_ptr<AsyncTask> AsyncTask::WhenAny(const std::vector<std::shared_ptr<AsyncTask>>& tasks) {
    CheckMembers(tasks);
    if (tasks.empty())
        return CompletedTask();
    auto promise = std::make_shared<WhenAnyPromise>(tasks);
    std::weak_ptr<WhenAnyPromise> weak = promise;
    for (const auto& task : tasks) {
        if (task->IsCompleted()) {
            // The walk stops here and later members get no callback, so a promise that only
            // saw a fault must end now.
            promise->Recompute(true);
            return promise;
        }
        task->AddCompletionAction([weak](AsyncTask&) {
            if (auto target = weak.lock())
                target->Recompute();
        });
    }
    promise->RunAsync();
    return promise;
}

namespace detail {

bool AsyncTaskIsDone(AsyncTask& task) {
    return task.IsDone();
}

void AsyncTaskOnCompleted(AsyncTask& task, std::function<void()> continuation) {
    task.AddCompletionAction([continuation = std::move(continuation)](AsyncTask&) {
        if (continuation)
            continuation();
    });
}

std::any AsyncTaskResult(AsyncTask& task) {
    return task.GetResult();
}

} // namespace detail

} // namespace dirudu
