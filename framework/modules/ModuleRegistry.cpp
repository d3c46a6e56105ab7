/*
 * Keeps one process-wide table from module names to factories and turns a name into a module
 * through the module manager. Register, Has and Clear touch the table alone, while Load takes a
 * factory from it and hands that to the manager. Unload asks the manager for the module by name
 * and does not consult the table, so removing a name does not stop a loaded module from being
 * unloaded.
 */
#include "framework/modules/ModuleRegistry.h"

#include <map>

#include "foundation/logging/ZVLogger.h"

namespace dirudu {

namespace {

// The function-local static is built on first use, so static initializers in other source files
// can register without depending on initialization order.
std::map<std::string, ModuleManager::ModuleFactory>& Factories() {
    static std::map<std::string, ModuleManager::ModuleFactory> s_Factories;
    return s_Factories;
}

}  // namespace

void ModuleRegistry::Register(const std::string& name, ModuleManager::ModuleFactory factory) {
    if (factory)
        Factories()[name] = std::move(factory);
    else
        Factories().erase(name);
}

bool ModuleRegistry::Has(const std::string& name) { return Factories().count(name) != 0; }

std::shared_ptr<Module> ModuleRegistry::Load(const std::string& name, const std::shared_ptr<Module>& parentModule,
                                             const ModuleParameters& parameters) {
    const auto it = Factories().find(name);
    if (it == Factories().end()) {
        ZVLogger::Error("[ModuleRegistry] no module named " + name);
        return nullptr;
    }
    engine::Ref<ModuleManager> manager = ModuleManager::Instance();
    if (!manager) {
        ZVLogger::Error("[ModuleRegistry] no module manager to load " + name);
        return nullptr;
    }
    return manager->LoadModule(it->second, parentModule, parameters);
}

void ModuleRegistry::Unload(const std::string& name) {
    engine::Ref<ModuleManager> manager = ModuleManager::Instance();
    if (!manager) return;
    if (std::shared_ptr<Module> module = manager->GetModule(name)) manager->UnloadModule(module);
}

void ModuleRegistry::Clear() { Factories().clear(); }

}  // namespace dirudu
