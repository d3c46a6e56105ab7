/*
 * Registers modules by name and takes each from creation to removal. LoadModule enters the module
 * in the map first, then runs either its routine or its immediate step, and both paths end in
 * CompleteLoad. The mutex covers map access but not the module's own steps or the load event, so
 * those may call back into the manager.
 */
#include "framework/modules/ModuleManager.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/app/Debug.h"

namespace dirudu {

std::shared_ptr<Module> ModuleManager::LoadModule(const ModuleFactory& create, const std::shared_ptr<Module>&,
                                                  const ModuleParameters& parameters) {
    std::shared_ptr<Module> module = create ? create() : nullptr;
    if (!module)
        throw std::invalid_argument("Not a module.");

    const std::string& name = module->Name();
    {
        std::lock_guard lock(m_MapMutex);
        // Check and insertion share one lock, so a name cannot be registered twice. The rejected
        // module has already been constructed, but none of its loading steps run.
        if (m_ModuleMap.count(name) != 0) {
            engine::Debug::LogWarning("ModuleManager: Module " + name + " already exist, ignoring module loading.");
            return nullptr;
        }
        m_ModuleMap.emplace(name, module);
    }

    // An empty routine tests false and selects the immediate path. With a routine, the module may
    // be returned before OnLoad has run, so its completion is signalled by OnLoadEvent.
    if (engine::Routine routine = module->LoadRoutine(parameters)) {
        StartCoroutine(RunLoadRoutine(module, std::move(routine)));
    } else {
        module->Load(parameters);
        CompleteLoad(module);
    }
    return module;
}

// Both arguments are taken by value so that the coroutine owns them; references could dangle once
// LoadModule has returned.
engine::Routine ModuleManager::RunLoadRoutine(std::shared_ptr<Module> module, engine::Routine routine) {
    co_await std::move(routine);
    CompleteLoad(module);
}

void ModuleManager::CompleteLoad(const std::shared_ptr<Module>& module) {
    module->OnLoad();
    OnLoadEvent.Invoke(this, module);
}

void ModuleManager::UnloadModule(const std::shared_ptr<Module>& module) {
    if (!module)
        return;
    engine::Debug::Log("Unloading module: " + GetTypeFullName(typeid(*module)));
    // The module is still registered while OnUnload runs, so HasModule answers true and a new load
    // of the same name is refused until the entry is erased below.
    module->Unload();
    std::lock_guard lock(m_MapMutex);
    auto it = m_ModuleMap.find(module->Name());
    // Only this very module: a stale handle must not unregister a newer load of the name.
    if (it != m_ModuleMap.end() && it->second == module)
        m_ModuleMap.erase(it);
}

bool ModuleManager::HasModule(const std::string& name) const {
    std::lock_guard lock(m_MapMutex);
    return m_ModuleMap.count(name) != 0;
}

std::shared_ptr<Module> ModuleManager::Find(const std::string& name) const {
    std::lock_guard lock(m_MapMutex);
    auto it = m_ModuleMap.find(name);
    return it == m_ModuleMap.end() ? nullptr : it->second;
}

} // namespace dirudu
