#pragma once

#include <mutex>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/singleton/SingletonSupport.h"
#include "foundation/text/TypeName.h"

namespace dirudu {

// A component singleton that always makes its own scene object, named "(default) " + the
// type's full name and kept across scene changes, on the first Instance read. It never adopts
// a T placed in a scene. Once the registered instance is destroyed, Instance answers nothing
// (with a warning) for the rest of the run.
//
// The first read must happen on the main thread; later reads may come from any thread.
//   class MyService : public DefaultValuePattern<MyService> { ... };
template <class T>
class DefaultValuePattern : public engine::Behaviour {
public:
    static engine::Ref<T> Instance() {
        singleton_detail::SingletonState<T>& state = State();
        state.SyncRun();
        if (state.Quitting.load()) {
            singleton_detail::LogQuitWarning("[Default]", TypeFullName<T>());
            return {};
        }
        std::lock_guard lock(state.Lock);
        return engine::Ref<T>(InstanceLocked(state));
    }

    static bool applicationIsQuitting() {
        State().SyncRun();
        return State().Quitting.load();
    }

protected:
    // Runs `use` on the instance (created first when needed, as Instance does) while holding
    // the type's lock, so that the instance cannot be destroyed meanwhile. Returns false when
    // there is no instance. For calls that may come from other threads.
    template <class F>
    static bool WithInstance(F&& use) {
        singleton_detail::SingletonState<T>& state = State();
        state.SyncRun();
        if (state.Quitting.load()) {
            singleton_detail::LogQuitWarning("[Default]", TypeFullName<T>());
            return false;
        }
        std::lock_guard lock(state.Lock);
        T* instance = InstanceLocked(state);
        if (instance == nullptr) return false;
        std::forward<F>(use)(*instance);
        return true;
    }

    // The destruction handler: destroying the registered instance ends the singleton for the run.
    // Subclasses that override it call it.
    void OnDestroy() override {
        singleton_detail::SingletonState<T>& state = State();
        state.SyncRun();
        std::lock_guard lock(state.Lock);
        if (IsRegistered(state)) state.Quitting.store(true);
    }

private:
    static singleton_detail::SingletonState<T>& State() {
        static singleton_detail::SingletonState<T> state;
        return state;
    }

    bool IsRegistered(const singleton_detail::SingletonState<T>& state) const {
        return state.Instance != nullptr && static_cast<const DefaultValuePattern*>(state.Instance) == this;
    }

    static T* InstanceLocked(singleton_detail::SingletonState<T>& state) {
        if (state.Instance != nullptr || state.Creating) return state.Instance;
        const std::string& typeName = TypeFullName<T>();
        if (!singleton_detail::CanCreate("[Default]", typeName)) return nullptr;
        state.Creating = true;
        engine::Ref<engine::SceneObject> object = singleton_detail::CreatePersistentObject("(default) " + typeName);
        engine::Ref<T> component = object->template AddComponent<T>();
        state.Creating = false;
        state.Instance = component.Get();
        singleton_detail::LogCreated("[Default]", typeName, *object);
        return state.Instance;
    }

    // Forgets the instance before its memory goes, whatever the subclass does in OnDestroy.
    void OnObjectDestroyed() final {
        singleton_detail::SingletonState<T>& state = State();
        std::lock_guard lock(state.Lock);
        if (IsRegistered(state)) state.Instance = nullptr;
    }
};

}  // namespace dirudu
