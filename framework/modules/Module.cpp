/*
 * Supplies a module's name on demand and an unload step that completes even when OnUnload throws.
 */
#include "framework/modules/Module.h"

#include <exception>
#include <typeinfo>

#include "engine/app/Debug.h"
#include "foundation/text/TypeName.h"

namespace dirudu {

const std::string& Module::Name() const {
    // Worked out on first use, because inside the base constructor typeid would still report
    // Module.
    if (m_Name.empty())
        m_Name = GetTypeShortName(typeid(*this));
    return m_Name;
}

void Module::Unload() {
    try {
        OnUnload();
    } catch (...) {
        engine::Debug::LogException(std::current_exception(), Name() + ".OnUnload");
    }
    m_IsUnloaded = true;
}

} // namespace dirudu
