#pragma once

#include <any>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/dispatch/Delegate.h"

namespace dirudu {

// The application-wide bus of named events. Listeners of a name are called at once, in the
// order they were added, on the raising thread; a listener that throws is logged and the
// others still run. Listeners are added and removed on the main thread; an event may be raised
// on another thread (a web view's creation is), and its listeners then run on that thread.
class EventCenter : public engine::Behaviour {
public:
    struct Args {
        std::string eventName;
        std::any param;  // empty when none
    };
    // A listener; the same target and function make the same listener for removal.
    using Handler = Delegate<void(const std::any& sender, const Args& args)>;
    // A ready-made parameter for several named values.
    template <class T>
    using Param = std::map<std::string, T>;

    // The bus, created on first use on MonoDelegate's hidden object.
    static engine::Ref<EventCenter> Instance();

    // Appends the listener (a listener added twice is called twice), or with
    // onlyHaveOneThisEventName replaces every listener the name had.
    void AddEventListener(const std::string& eventName, const Handler& eventHandler,
                          bool onlyHaveOneThisEventName = false);
    // Removes the most recently added occurrence of the listener; the name goes with its last
    // listener. Unknown names and listeners change nothing.
    void RemoveEventListener(const std::string& eventName, const Handler& eventHandler);
    void RemoveAllEventListeners(const std::string& eventName);
    // Calls the listeners the name has when the call starts, each with a new Args record.
    void DispatchEvent(const std::string& eventName, const std::any& sender = {}, const std::any& param = {});
    // Removes every listener of every name.
    void clean();

private:
    static engine::Ref<EventCenter> s_Instance;
    // A web view's creation is raised on the Android main thread while the main thread adds and
    // removes listeners.
    std::mutex m_Mutex;
    std::unordered_map<std::string, std::vector<Handler>> m_EventHandlers;
};

}  // namespace dirudu
