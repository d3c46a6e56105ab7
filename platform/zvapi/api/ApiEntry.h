#pragma once
// What every function of zv_api does first: log the call (function, first handle, thread) and
// answer an injected failure of that function without doing anything else.
#include <functional>
#include <type_traits>
#include <vector>

#include "zvapi/DeviceState.h"
#include "zvapi/Simulator.h"

#define ZV_ENTER(handle)                                                                      \
    ::zvsim::Simulator& sim = ::zvsim::Simulator::Instance();                                \
    if (auto injected = sim.monitor().Enter(__func__, static_cast<std::uint64_t>(handle))) \
        return *injected

namespace zvsim::detail {

// The outcome of the calls that may reach the glasses: unplugged glasses answer GlassesDisconnect.
inline bool Unplugged(const DeviceState& s) { return !s.attached; }

// What a call's body answers: its own result, or success where it has nothing to refuse.
template <class Body, class... Args>
ZVResult Answer(Body& body, Args&... args) {
    if constexpr (std::is_void_v<std::invoke_result_t<Body&, Args&...>>) {
        std::invoke(body, args...);
        return ZV_SUCCESS;
    } else {
        return std::invoke(body, args...);
    }
}

// A body's answer on an object, given the context where it asks for it too.
template <class Body, class T, class Context>
ZVResult AnswerOn(Body& body, T& object, Context& context) {
    if constexpr (std::is_invocable_v<Body&, T&, Context&>)
        return Answer(body, object, context);
    else
        return Answer(body, object);
}

// Runs `body(object[, state])` under the simulator's lock on the object of a table of the state;
// an unknown handle is refused.
template <class T, class Body>
ZVResult OnObject(Simulator& sim, HandleTable<T> DeviceState::*table, std::uint64_t handle, Body&& body) {
    auto lock = sim.Lock();
    DeviceState& s = sim.state();
    T* object = (s.*table).Find(handle);
    if (!object) return ZV_INVALID_ARGUMENT;
    return AnswerOn(body, *object, s);
}

// Removes every object of a table that belongs to `owner`.
template <class T>
void RemoveOwnedBy(HandleTable<T>& table, std::uint64_t T::*field, std::uint64_t owner) {
    std::vector<std::uint64_t> gone;
    table.ForEach([&](std::uint64_t handle, const T& object) {
        if (object.*field == owner) gone.push_back(handle);
    });
    for (std::uint64_t handle : gone) table.Remove(handle);
}

// Runs `body(object[, state])` on an object of a table of the state that belongs to `owner`.
template <class T, class Body>
ZVResult OnOwnedObject(Simulator& sim, HandleTable<T> DeviceState::*table, std::uint64_t handle,
                       std::uint64_t T::*field, std::uint64_t owner, Body&& body) {
    return OnObject(sim, table, handle, [&](T& object, DeviceState& s) {
        if (object.*field != owner) return ZV_INVALID_ARGUMENT;
        return AnswerOn(body, object, s);
    });
}

// A module's Create: a new object in its table, refused while the glasses are unplugged.
template <class T>
ZVResult CreateObject(Simulator& sim, HandleTable<T> DeviceState::*table, std::uint64_t* handle) {
    if (!handle) return ZV_INVALID_ARGUMENT;
    auto lock = sim.Lock();
    DeviceState& s = sim.state();
    if (Unplugged(s)) return ZV_GLASSES_DISCONNECT;
    *handle = (s.*table).Add({});
    return ZV_SUCCESS;
}

template <class T>
ZVResult DestroyObject(Simulator& sim, HandleTable<T> DeviceState::*table, std::uint64_t handle) {
    auto lock = sim.Lock();
    return (sim.state().*table).Remove(handle) ? ZV_SUCCESS : ZV_INVALID_ARGUMENT;
}

// Sets a field of an object whose value was checked.
template <class T, class V>
ZVResult SetObjectField(Simulator& sim, HandleTable<T> DeviceState::*table, std::uint64_t handle, V T::*field,
                        const V& value) {
    return OnObject(sim, table, handle, [&](T& object) { object.*field = value; });
}

// Runs `body(object, state)` on an object while the glasses are plugged in.
template <class T, class Body>
ZVResult OnPluggedObject(Simulator& sim, HandleTable<T> DeviceState::*table, std::uint64_t handle, Body&& body) {
    return OnObject(sim, table, handle, [&](T& object, DeviceState& s) {
        if (Unplugged(s)) return ZV_GLASSES_DISCONNECT;
        return AnswerOn(body, object, s);
    });
}

// A module's Start: it runs from now on, when the glasses are plugged in.
template <class T>
ZVResult StartModule(Simulator& sim, HandleTable<T> DeviceState::*table, std::uint64_t handle) {
    return OnPluggedObject(sim, table, handle, [](T& object) { object.state = ModuleState::Running; });
}

// Pause and resume of a module that was started; resuming needs the glasses.
template <class T>
ZVResult SetModuleRunning(Simulator& sim, HandleTable<T> DeviceState::*table, std::uint64_t handle, bool running) {
    return OnObject(sim, table, handle, [&](T& object, DeviceState& s) {
        if (object.state != ModuleState::Running && object.state != ModuleState::Paused) return ZV_FAILURE;
        if (running && Unplugged(s)) return ZV_GLASSES_DISCONNECT;
        object.state = running ? ModuleState::Running : ModuleState::Paused;
        return ZV_SUCCESS;
    });
}

// A notice callback of an object and the user value it is called with.
template <class T, class Callback, class User>
ZVResult SetObjectCallback(Simulator& sim, HandleTable<T> DeviceState::*table, std::uint64_t handle,
                           Callback T::*callback, User T::*user, Callback value, User userValue) {
    return OnObject(sim, table, handle, [&](T& object) {
        object.*callback = value;
        object.*user = userValue;
    });
}

}  // namespace zvsim::detail
