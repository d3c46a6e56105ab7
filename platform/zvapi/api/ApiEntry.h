#pragma once
// What every function of zv_api does first: log the call (function, first handle, thread) and
// answer an injected failure of that function without doing anything else.
#include <functional>
#include <type_traits>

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

}  // namespace zvsim::detail
