#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>

#include "engine/core/Event.h"
#include "foundation/singleton/Singleton.h"
#include "foundation/text/TypeName.h"
#include "framework/modules/Module.h"

namespace dirudu {

// Loads each module once by its name, reports every completed load, and unloads modules.
// A module is registered from the moment its load begins; one with a loading routine
// completes (OnLoad, then OnLoadEvent) when the routine ends. Main thread only, except
// HasModule, which may be read from any thread.
class ModuleManager : public Singleton<ModuleManager> {
public:
    using ModuleFactory = std::function<std::shared_ptr<Module>()>;

    // Raised once per completed load with (the module manager, the module).
    engine::Event<engine::Object*, const std::shared_ptr<Module>&> OnLoadEvent;

    // The new module, or null when a module of that name is already registered (logged).
    // parentModule does not change the load.
    template <class T>
    std::shared_ptr<T> LoadModule(const std::shared_ptr<Module>& parentModule = nullptr,
                                  const ModuleParameters& parameters = {}) {
        static_assert(std::is_base_of_v<Module, T>, "Not a module.");
        return std::dynamic_pointer_cast<T>(
            LoadModule([] { return std::make_shared<T>(); }, parentModule, parameters));
    }
    // The same with a factory; one that is empty or makes nothing fails with
    // std::invalid_argument("Not a module.") and registers nothing.
    std::shared_ptr<Module> LoadModule(const ModuleFactory& create, const std::shared_ptr<Module>& parentModule = nullptr,
                                       const ModuleParameters& parameters = {});

    void UnloadModule(const std::shared_ptr<Module>& module);
    template <class T>
    void UnloadModule() {
        if (std::shared_ptr<Module> module = Find(TypeShortName<T>()))
            UnloadModule(module);
    }

    bool HasModule(const std::string& name) const;
    std::shared_ptr<Module> GetModule(const std::string& name) const { return Find(name); }

private:
    std::shared_ptr<Module> Find(const std::string& name) const;
    void CompleteLoad(const std::shared_ptr<Module>& module);
    engine::Routine RunLoadRoutine(std::shared_ptr<Module> module, engine::Routine routine);

    mutable std::mutex m_MapMutex;
    std::map<std::string, std::shared_ptr<Module>> m_ModuleMap;
};

} // namespace dirudu
