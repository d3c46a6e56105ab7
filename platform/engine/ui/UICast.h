#pragma once

#include <typeinfo>
#include <unordered_map>

namespace engine::uicast {

// dynamic_cast from a component to an interface, with the answer "is it one at all" cached per
// dynamic type: the UI asks every component of many objects each frame, and most are not.
// Main thread only.
template <class T, class From>
T* As(From* c)
{
    if (c == nullptr)
        return nullptr;
    static std::unordered_map<const std::type_info*, bool> s_Is;
    const std::type_info* type = &typeid(*c);
    auto it = s_Is.find(type);
    if (it == s_Is.end()) {
        T* result = dynamic_cast<T*>(c);
        s_Is.emplace(type, result != nullptr);
        return result;
    }
    return it->second ? dynamic_cast<T*>(c) : nullptr;
}

} // namespace engine::uicast
