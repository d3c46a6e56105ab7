#pragma once

#include <any>
#include <cstddef>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/dispatch/Delegate.h"

namespace dirudu {

// Moves work onto the main thread: one-shot actions run at the next frame step, per-frame
// actions every frame step until removed, fixed-step callables at every fixed time step.
// Posting and removing are safe from any thread; the actions run on the main thread, one-shot
// ones before the per-frame ones of the same step. Lists are copied under their lock and run
// outside it, so an action may post or remove without waiting for anyone.
class CallbackUtil : public engine::Behaviour {
public:
    class ActionBase {
    public:
        virtual ~ActionBase() = default;
        bool callOnce = true;
        // Runs the callable with the posted arguments; a failure (a throwing callable, arguments
        // that do not fit it) is logged and does not escape.
        virtual void exec() = 0;
        virtual void Dispose() = 0;
        // Whether the record holds a callable of this delegate type and identity.
        virtual bool Holds(const std::type_info& delegateType, const DelegateIdentity& identity) const = 0;
    };

    template <class... A>
    class ActionInfo : public ActionBase {
    public:
        ActionInfo(Delegate<void(A...)> callbackValue, std::vector<std::any> paramValue)
            : callback(std::move(callbackValue)), param(std::move(paramValue)) {}

        void exec() override {
            if (!callback) return;
            try {
                if (param.size() != sizeof...(A)) throw std::invalid_argument("Parameter count mismatch.");
                Call(std::index_sequence_for<A...>{});
            } catch (...) {
                LogFailure(std::current_exception());
            }
        }
        void Dispose() override {
            callback = nullptr;
            param.clear();
        }
        bool Holds(const std::type_info& delegateType, const DelegateIdentity& identity) const override {
            return delegateType == typeid(Delegate<void(A...)>) && callback.Identity() == identity;
        }

        Delegate<void(A...)> callback;
        std::vector<std::any> param;

    private:
        template <std::size_t... I>
        void Call(std::index_sequence<I...>) {
            callback(Argument<A, I>()...);
        }
        template <class T, std::size_t I>
        std::decay_t<T> Argument() {
            using Value = std::decay_t<T>;
            if (const Value* value = std::any_cast<Value>(&param[I])) return *value;
            throw std::invalid_argument("Argument " + std::to_string(I) + " does not fit the callback.");
        }
    };

    // Creates the instance on an object "CallbackFunctionalityObject" kept across scene changes;
    // does nothing while one lives. Main thread.
    static void Init();
    static engine::Ref<CallbackUtil> Instance();

    // Posts the callable with its arguments: to the one-shot list when callOnce, else to the
    // per-frame list. Posting before Init is logged and ignored.
    template <class... A>
    static void MainThreadCall(const Delegate<void(A...)>& callback, bool callOnce, std::vector<std::any> param = {}) {
        auto record = std::make_shared<ActionInfo<A...>>(callback, std::move(param));
        record->callOnce = callOnce;
        Post(std::move(record));
    }
    static void MainThreadCall(const Action& callback, bool callOnce = true) {
        MainThreadCall<>(callback, callOnce, {});
    }
    // Removes every per-frame record of this callable; pending one-shot records stay.
    template <class... A>
    static void RemoveMainThreadCall(const Delegate<void(A...)>& callback) {
        Remove(typeid(Delegate<void(A...)>), callback.Identity());
    }
    static void RemoveMainThreadCall(const Action& callback) { RemoveMainThreadCall<>(callback); }

    // Adds the callable to the fixed-step list unless it is there already.
    static void AddFixedUpdate(const Action& callback);
    static void RemoveFixedUpdate(const Action& callback);

    void Update() override;
    void FixedUpdate() override;

private:
    struct Lists;

    static void Post(std::shared_ptr<ActionBase> record);
    static void Remove(const std::type_info& delegateType, const DelegateIdentity& identity);
    static void LogFailure(std::exception_ptr error);
    static std::shared_ptr<Lists> LiveLists(const char* operation);

    void Awake() override;
    void OnObjectDestroyed() override;

    static std::mutex s_InstanceLock;
    static engine::Ref<CallbackUtil> s_Instance;
    static engine::Ref<engine::SceneObject> s_Object;
    static std::shared_ptr<Lists> s_Lists;

    std::shared_ptr<Lists> m_Lists;
};

}  // namespace dirudu
