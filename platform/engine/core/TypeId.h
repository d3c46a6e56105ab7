#pragma once

namespace engine {

// A process-wide identity for a C++ type, without RTTI lookups on hot paths.
using TypeId = const void*;

namespace detail {
template <class T>
struct TypeTag {
    static constexpr char s_Tag = 0;
};
}  // namespace detail

template <class T>
constexpr TypeId TypeIdOf() {
    return &detail::TypeTag<T>::s_Tag;
}

}  // namespace engine
