#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/app/Debug.h"
#include "engine/routine/Routine.h"
#include "foundation/dispatch/MainThreadDispatcher.h"

namespace dirudu {

// Work run on a background thread that a routine can wait on (`co_await *instruction`). The
// work's result is handed to the main thread through the MainThreadDispatcher; OnPostExecute
// runs there and then the instruction is done. A failure to start the work, or of the work
// itself, is stored in Exception() and also ends the wait. Start and the callbacks belong to
// the main thread. Base of AndroidRunnableInstruction and ThreadTaskInstruction.
template <class T, class Derived>
class BackgroundInstruction : public engine::CustomYieldInstruction {
public:
    using OnPreExecuteDelegate = std::function<bool(Derived& instruction)>;
    using OnPostExecuteDelegate = std::function<void(Derived& instruction)>;

    BackgroundInstruction() : m_Link(std::make_shared<Link>()) { m_Link->Owner = this; }
    explicit BackgroundInstruction(std::function<T()> onExecute)
        : m_OnExecute(std::move(onExecute)), m_Link(std::make_shared<Link>()) {
        m_Link->Owner = this;
    }
    ~BackgroundInstruction() override { m_Link->Owner = nullptr; }
    BackgroundInstruction(const BackgroundInstruction&) = delete;
    BackgroundInstruction& operator=(const BackgroundInstruction&) = delete;

    bool KeepWaiting() override { return m_Exception == nullptr && !m_IsDone; }
    bool keepWaiting() { return KeepWaiting(); }
    bool IsDone() const { return m_IsDone; }

    const T& Result() const { return m_Result; }
    void SetResult(T value) { m_Result = std::move(value); }
    std::exception_ptr Exception() const { return m_Exception; }

    // Called on the starting thread before the work; false cancels it (the instruction is done,
    // the work never runs).
    OnPreExecuteDelegate OnPreExecute;
    // Called on the main thread after the work.
    OnPostExecuteDelegate OnPostExecute;

protected:
    // How the derived instruction hands the work to its background thread; throws on failure.
    using Executor = void (*)(std::function<void()> work);

    void StartOn(Executor execute) {
        if (OnPreExecute && !OnPreExecute(static_cast<Derived&>(*this))) {
            m_IsDone = true;
            return;
        }
        // The dispatcher has to exist before the background thread posts to it.
        engine::Ref<MainThreadDispatcher> dispatcher = MainThreadDispatcher::Instance();
        if (!dispatcher) {
            m_Exception = std::make_exception_ptr(std::runtime_error("the main-thread dispatcher is not available"));
            return;
        }
        dispatcher->Initialize();
        if (!m_OnExecute) {
            m_Exception = std::make_exception_ptr(std::invalid_argument("the instruction has no work"));
            return;
        }
        try {
            execute([link = m_Link, work = m_OnExecute] { ExecuteRunnable(link, work); });
        } catch (...) {
            m_Exception = std::current_exception();
        }
    }

    // The work; subclasses that make it themselves set it before Start.
    std::function<T()> m_OnExecute;

private:
    // Ties pending work to the instruction; cleared when the instruction goes first.
    struct Link {
        BackgroundInstruction* Owner = nullptr;
    };

    static void ExecuteRunnable(const std::shared_ptr<Link>& link, const std::function<T()>& work) {
        std::optional<T> result;
        std::exception_ptr failure;
        try {
            result.emplace(work());
        } catch (...) {
            failure = std::current_exception();
        }
        MainThreadDispatcher::ToMainThread([link, result = std::move(result), failure]() mutable {
            if (link->Owner != nullptr) link->Owner->OnPostExecuteRunnable(std::move(result), failure);
        });
    }

    void OnPostExecuteRunnable(std::optional<T> result, std::exception_ptr failure) {
        if (failure) {
            m_Exception = failure;
            engine::Debug::LogException(failure, "background instruction");
            return;
        }
        m_Result = std::move(*result);
        try {
            if (OnPostExecute) OnPostExecute(static_cast<Derived&>(*this));
        } catch (...) {
            // The wait ends either way; the dispatcher's frame step reports the failure.
            m_Exception = std::current_exception();
            throw;
        }
        m_IsDone = true;
    }

    T m_Result{};
    std::exception_ptr m_Exception;
    bool m_IsDone = false;
    std::shared_ptr<Link> m_Link;
};

}  // namespace dirudu
