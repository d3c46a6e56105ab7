#pragma once

#include <any>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/dispatch/Delegate.h"
#include "foundation/singleton/SingletonSupport.h"
#include "foundation/text/TypeName.h"

namespace dirudu {

template <class T = void>
class BaseService;

struct CustomEventArgs {
    CustomEventArgs(std::string eventName, std::vector<std::any> parameters)
        : EventName(std::move(eventName)), Parameters(std::move(parameters)) {}

    std::string EventName;
    std::vector<std::any> Parameters;
};

using CustomEventHandler = Delegate<void(BaseService<>* sender, const CustomEventArgs& e)>;

// A service component registered with the ServiceManager under its full type name. Services
// raise named events to their listeners.
template <>
class BaseService<void> : public engine::Behaviour {
public:
    // The listeners of the service's events. Adding and removing swaps the whole list
    // atomically, so both are safe from any thread.
    class EventList {
    public:
        EventList& operator+=(const CustomEventHandler& handler);
        // Removes the most recently added occurrence of the handler.
        EventList& operator-=(const CustomEventHandler& handler);
        bool HasListeners() const;

    private:
        friend class BaseService<void>;
        using List = std::vector<CustomEventHandler>;
        std::atomic<std::shared_ptr<const List>> m_List;
    };

    EventList Event;

    // Calls every listener with this service and a new CustomEventArgs; nothing is made when
    // nobody listens.
    void RaiseEvent(const std::string& eventName, std::vector<std::any> parameters);
};

namespace service_detail {
engine::Ref<BaseService<>> FindOrAddService(const std::string& typeName, bool add,
                                            engine::Ref<BaseService<>> (*create)(engine::SceneObject&));
void LogQuitWarning(const std::string& shortName);
}  // namespace service_detail

// Base of a service of type T: T::Instance() is the service registered with the
// ServiceManager, added on first use. Main thread only.
//   class ContentProviderService : public BaseService<ContentProviderService> { ... };
template <class T>
class BaseService : public BaseService<void> {
public:
    static engine::Ref<T> Instance() {
        singleton_detail::SingletonState<T>& state = State();
        state.SyncRun();
        if (state.Quitting.load()) {
            service_detail::LogQuitWarning(TypeShortName<T>());
            return {};
        }
        return service_detail::FindOrAddService(TypeFullName<T>(), true, &Create).template As<T>();
    }

    static bool applicationIsQuitting() {
        State().SyncRun();
        return State().Quitting.load();
    }

protected:
    // The destruction handler: the end of any T ends the service for the run. Subclasses that
    // override it call it.
    void OnDestroy() override {
        State().SyncRun();
        State().Quitting.store(true);
    }

private:
    friend class ServiceManager;

    static engine::Ref<BaseService<>> Create(engine::SceneObject& host) {
        return engine::Ref<BaseService<>>(host.AddComponent<T>().Get());
    }

    static singleton_detail::SingletonState<T>& State() {
        static singleton_detail::SingletonState<T> state;
        return state;
    }
};

}  // namespace dirudu
