/*
 * Wraps the Java resources object to find resource ids by name.
 */
#pragma once

#include <cstdint>
#include <string>

#include "phone/JavaObject.h"

namespace dirudu {

// The running activity's Android resources.
class NativeResources {
public:
    explicit NativeResources(phone::JavaObject nativeObject) : m_NativeObject(std::move(nativeObject)) {}

    // For example, name "icon" with defType "drawable"; defPackage is the package that holds it.
    int32_t GetIdentifier(const std::string& name, const std::string& defType, const std::string& defPackage) const;

private:
    phone::JavaObject m_NativeObject;
};

} // namespace dirudu
