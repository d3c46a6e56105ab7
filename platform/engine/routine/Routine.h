#pragma once

#include <concepts>
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/routine/RoutineHandle.h"

namespace engine {

namespace detail {
struct RoutineState;
}

// A resumable routine: a C++20 coroutine returning Routine. Start it on a behaviour with
// StartCoroutine; inside it, co_await one of the waits below, another Routine (runs it to its end,
// nested), a RoutineHandle (waits for a started routine to end), a CustomYieldInstruction or an
// AsyncOperation. A wait begun in frame N is checked from frame N+1 on (EndOfFrame: at the end of
// frame N). An exception escaping a routine is logged and ends the whole routine.
//
// A lambda's captures live in the lambda object, not in the routine: keep the lambda alive while
// the routine runs (a named local, a member) or pass what the routine needs as parameters.
//
//   Routine Blink(Ref<SceneObject> target) {
//       while (true) { target->SetActive(!target->activeSelf()); co_await WaitForSeconds{0.5f}; }
//   }
class Routine {
public:
    struct promise_type {
        detail::RoutineState* m_State = nullptr;
        std::coroutine_handle<> m_Continuation;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : m_Handle(handle) {}
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(m_Handle); }
    // Gives up ownership of the coroutine frame.
    Handle Release() { return std::exchange(m_Handle, {}); }

    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent);
        void await_resume() const noexcept {}
        Awaiter(Handle h) : child(h) {}
        Awaiter(Awaiter&& other) noexcept : child(std::exchange(other.child, {})) {}
        Awaiter(const Awaiter&) = delete;
        ~Awaiter() {
            if (child) child.destroy();
        }
    };
    Awaiter operator co_await() && { return Awaiter(Release()); }

private:
    Handle m_Handle;
};

using RoutinePromiseHandle = std::coroutine_handle<Routine::promise_type>;

// Resumes in the next frame, after Update.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutinePromiseHandle h) const;
    void await_resume() const noexcept {}
};

// Resumes at the end of the frame, after rendering.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutinePromiseHandle h) const;
    void await_resume() const noexcept {}
};

// Waits for scaled seconds (never ends at time scale 0).
struct WaitForSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutinePromiseHandle h) const;
    void await_resume() const noexcept {}
};

// Waits for real seconds, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutinePromiseHandle h) const;
    void await_resume() const noexcept {}
};

// Polls the predicate once per frame; resumes in the first frame it returns true.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutinePromiseHandle h);
    void await_resume() const noexcept {}
};

// Polls the predicate once per frame; resumes in the first frame it returns false.
struct WaitWhile {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(RoutinePromiseHandle h);
    void await_resume() const noexcept {}
};

// A wait object of one's own: KeepWaiting() is polled once per frame until it returns false.
// `co_await object` (the object must outlive the wait; a temporary does) or a shared_ptr to one.
class CustomYieldInstruction {
public:
    virtual ~CustomYieldInstruction() = default;
    virtual bool KeepWaiting() = 0;

    struct Awaiter {
        CustomYieldInstruction* wait;
        std::shared_ptr<CustomYieldInstruction> keepAlive;
        bool await_ready() const noexcept { return false; }
        void await_suspend(RoutinePromiseHandle h) const;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() & { return Awaiter{this, nullptr}; }
    Awaiter operator co_await() && { return Awaiter{this, nullptr}; }
};

template <class T>
    requires std::derived_from<T, CustomYieldInstruction>
CustomYieldInstruction::Awaiter operator co_await(const std::shared_ptr<T>& wait) {
    return CustomYieldInstruction::Awaiter{wait.get(), wait};
}

// `co_await handle` waits until the started routine ends (at once if it has).
struct RoutineHandleAwaiter {
    RoutineHandle target;
    bool await_ready() const noexcept { return !target.IsRunning(); }
    void await_suspend(RoutinePromiseHandle h) const;
    void await_resume() const noexcept {}
};
inline RoutineHandleAwaiter operator co_await(RoutineHandle handle) { return RoutineHandleAwaiter{handle}; }

}  // namespace engine
