#pragma once

#include <memory>
#include <string>

#include "framework/modules/Module.h"
#include "framework/modules/ModuleManager.h"

namespace dirudu {

// Feature modules by name, for modules that live in libraries above the one that loads them;
// those libraries register theirs at start-up. Main thread.
class ModuleRegistry {
public:
    // Registering a name again replaces its factory; an empty factory removes the name.
    static void Register(const std::string& name, ModuleManager::ModuleFactory factory);
    static bool Has(const std::string& name);
    // Loads the module through the module manager; none, logged, for a name without an entry or
    // without a running module manager.
    static std::shared_ptr<Module> Load(const std::string& name, const std::shared_ptr<Module>& parentModule = nullptr,
                                        const ModuleParameters& parameters = {});
    // Unloads the loaded module of that name; nothing when there is none.
    static void Unload(const std::string& name);
    static void Clear();
};

}  // namespace dirudu
