#pragma once

#include <mutex>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "foundation/singleton/SingletonSupport.h"
#include "foundation/text/TypeName.h"

namespace dirudu {

// The component singleton of most application services. On the first Instance read it adopts
// an active T already in the loaded scenes, and only when there is none creates a scene object
// named "(singleton) " + the type's full name, kept across scene changes. Destroying any T
// (registered or not) ends the singleton for the run: Instance then answers nothing, with a
// warning.
//
// The first read must happen on the main thread; later reads may come from any thread.
template <class T>
class Singleton : public engine::Behaviour {
public:
    static engine::Ref<T> Instance() {
        singleton_detail::SingletonState<T>& state = State();
        state.SyncRun();
        if (state.Quitting.load()) {
            singleton_detail::LogQuitWarning("[Singleton]", TypeFullName<T>());
            return {};
        }
        std::lock_guard lock(state.Lock);
        if (state.Instance != nullptr || state.Creating) return engine::Ref<T>(state.Instance);
        const std::string& typeName = TypeFullName<T>();
        if (!singleton_detail::CanCreate("[Singleton]", typeName)) return {};
        if (engine::Ref<T> existing = engine::Object::FindObjectOfType<T>()) {
            state.Instance = existing.Get();
            singleton_detail::LogAdopted(existing->name());
            return existing;
        }
        state.Creating = true;
        engine::Ref<engine::SceneObject> object = singleton_detail::CreatePersistentObject("(singleton) " + typeName);
        engine::Ref<T> component = object->template AddComponent<T>();
        state.Creating = false;
        state.Instance = component.Get();
        singleton_detail::LogCreated("[Singleton]", typeName, *object);
        return component;
    }

    static bool applicationIsQuitting() {
        State().SyncRun();
        return State().Quitting.load();
    }

protected:
    // The destruction handler: the end of any T ends the singleton for the run. Subclasses
    // that override it call it.
    void OnDestroy() override {
        State().SyncRun();
        State().Quitting.store(true);
    }

private:
    static singleton_detail::SingletonState<T>& State() {
        static singleton_detail::SingletonState<T> state;
        return state;
    }

    // Forgets the instance before its memory goes, whatever the subclass does in OnDestroy.
    void OnObjectDestroyed() final {
        singleton_detail::SingletonState<T>& state = State();
        std::lock_guard lock(state.Lock);
        if (state.Instance != nullptr && static_cast<const Singleton*>(state.Instance) == this) state.Instance = nullptr;
    }
};

}  // namespace dirudu
