/*
 * Finds row properties by name and makes C++ type names readable for error messages.
 */
#include "foundation/android/natives/RowDescriptor.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace dirudu {

RowDescriptor::RowDescriptor(std::string className, std::vector<RowProperty> properties)
    : m_ClassName(std::move(className)), m_Properties(std::move(properties))
{
}

const RowProperty* RowDescriptor::FindProperty(const std::string& name) const
{
    // Names must match exactly, including case, and the first of any duplicates wins. The pointer
    // is valid as long as the descriptor.
    for (const RowProperty& property : m_Properties) {
        if (property.Name == name) return &property;
    }
    return nullptr;
}

std::string RowTypeName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates with malloc, hence std::free. If it fails, the raw name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

} // namespace dirudu
