#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

namespace dirudu {

// Runs callback-style steps one after another: each step gets a callback to call with a failure
// or nothing. The first failure goes to the result callback and the remaining steps are
// skipped; after the last step the result callback gets nothing. Steps may complete at once
// or later on any thread; the waterfall does no hand-over between threads.
class Waterfall {
public:
    using TaskCallback = std::function<void(std::exception_ptr error)>;
    using Task = std::function<void(TaskCallback callback)>;

    Waterfall();

    void AddTask(Task task);
    // Runs the steps once.
    void Start(TaskCallback resultCallback);

private:
    struct State {
        std::mutex Lock;
        std::deque<Task> m_Tasks;
        TaskCallback m_ResultCallback;
    };
    static void RunNext(const std::shared_ptr<State>& state);
    static void OnTaskDone(const std::shared_ptr<State>& state, std::exception_ptr error);

    std::shared_ptr<State> m_State;
};

}  // namespace dirudu
