#pragma once

#include <any>
#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace dirudu {

class AsyncTask;

namespace detail {
bool AsyncTaskIsDone(AsyncTask& task);
void AsyncTaskOnCompleted(AsyncTask& task, std::function<void()> continuation);
std::any AsyncTaskResult(AsyncTask& task);
} // namespace detail

// Waits for a task in a coroutine of one's own: it goes on at once when the task is done,
// otherwise when the task manager completes the task. (Inside engine routines, co_await the
// task itself, which is polled each frame.)
template <class T = void>
class AsyncTaskAwaiter {
public:
    using Result = std::conditional_t<std::is_void_v<T>, std::any, std::optional<T>>;

    explicit AsyncTaskAwaiter(std::shared_ptr<AsyncTask> task) : m_Task(std::move(task)) {}

    bool IsCompleted() const { return m_Task && detail::AsyncTaskIsDone(*m_Task); }
    void OnCompleted(std::function<void()> continuation) {
        if (m_Task)
            detail::AsyncTaskOnCompleted(*m_Task, std::move(continuation));
    }
    // The task's result; for a typed awaiter nothing when the result is not a T.
    Result GetResult() const {
        std::any result = m_Task ? detail::AsyncTaskResult(*m_Task) : std::any();
        if constexpr (std::is_void_v<T>) {
            return result;
        } else {
            if (const T* value = std::any_cast<T>(&result))
                return *value;
            return std::nullopt;
        }
    }

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> handle) {
        OnCompleted([handle] { handle.resume(); });
    }
    Result await_resume() const { return GetResult(); }

private:
    std::shared_ptr<AsyncTask> m_Task;
};

} // namespace dirudu
