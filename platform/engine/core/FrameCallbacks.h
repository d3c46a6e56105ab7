#pragma once

#include <concepts>
#include <cstdint>

namespace engine {

class Behaviour;

namespace detail {

// The callbacks the host runs every frame (or fixed step) over all scheduled behaviours, in this
// order of passes.
enum FramePass : std::uint8_t { kFixedUpdatePass, kUpdatePass, kLateUpdatePass, kFramePassCount };

using FrameCallbackMask = std::uint8_t;
inline constexpr FrameCallbackMask kAllFrameCallbacks = (1u << kFramePassCount) - 1;

// `&T::Update` names Behaviour's own member, typed `void (Behaviour::*)()`, only when no class
// from Behaviour down to T declares an Update. Anything else (an override, public or not, an
// overload set, a class that is no behaviour) leaves the requirement unmet and counts as
// defined, which at worst costs a call the class did not need.
template <class T>
concept InheritsFixedUpdate = requires {
    { &T::FixedUpdate } -> std::same_as<void (Behaviour::*)()>;
};
template <class T>
concept InheritsUpdate = requires {
    { &T::Update } -> std::same_as<void (Behaviour::*)()>;
};
template <class T>
concept InheritsLateUpdate = requires {
    { &T::LateUpdate } -> std::same_as<void (Behaviour::*)()>;
};

// The passes a behaviour of class T takes part in: those whose callback T defines.
template <class T>
constexpr FrameCallbackMask FrameCallbacksOf() {
    FrameCallbackMask mask = kAllFrameCallbacks;
    if constexpr (InheritsFixedUpdate<T>) mask &= ~(1u << kFixedUpdatePass);
    if constexpr (InheritsUpdate<T>) mask &= ~(1u << kUpdatePass);
    if constexpr (InheritsLateUpdate<T>) mask &= ~(1u << kLateUpdatePass);
    return mask;
}

}  // namespace detail
}  // namespace engine
