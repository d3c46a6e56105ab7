#pragma once
// What every function of zv_api does first: log the call (function, first handle, thread) and
// answer an injected failure of that function without doing anything else.
#include "zvapi/DeviceState.h"
#include "zvapi/Simulator.h"

#define ZV_ENTER(handle)                                                                      \
    ::zvsim::Simulator& sim = ::zvsim::Simulator::Instance();                                \
    if (auto injected = sim.monitor().Enter(__func__, static_cast<std::uint64_t>(handle))) \
        return *injected

namespace zvsim::detail {

// The outcome of the calls that may reach the glasses: unplugged glasses answer GlassesDisconnect.
inline bool Unplugged(const DeviceState& s) { return !s.attached; }

}  // namespace zvsim::detail
