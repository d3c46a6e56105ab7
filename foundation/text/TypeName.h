#pragma once

#include <string>
#include <typeinfo>

namespace dirudu {

// The full name of a type, namespaces joined by "." ("dirudu.MainThreadDispatcher").
std::string GetTypeFullName(const std::type_info& type);

// The name without namespaces ("MainThreadDispatcher").
std::string GetTypeShortName(const std::type_info& type);

template <class T>
const std::string& TypeFullName() {
    static const std::string name = GetTypeFullName(typeid(T));
    return name;
}

template <class T>
const std::string& TypeShortName() {
    static const std::string name = GetTypeShortName(typeid(T));
    return name;
}

}  // namespace dirudu
