#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"

namespace dirudu {

using ModuleParameters = std::vector<std::any>;

// A feature of the home space: a named object with an optional loading step, and the steps
// in which it fills and empties its own facade. Loaded and unloaded by the module manager.
class Module {
public:
    virtual ~Module() = default;

    // The simple class name ("HomeModule"); modules use it as the key of their facade.
    const std::string& Name() const;
    bool IsUnloaded() const { return m_IsUnloaded; }

protected:
    // The immediate loading step, run when LoadRoutine gives no routine.
    virtual void Load(const ModuleParameters& parameters) { (void)parameters; }
    // A loading step that runs over several frames; the load completes when it ends. The base
    // gives none (an empty routine).
    virtual engine::Routine LoadRoutine(const ModuleParameters& parameters) {
        (void)parameters;
        return {};
    }
    virtual void OnLoad() = 0;
    virtual void OnUnload() = 0;

private:
    friend class ModuleManager;

    // OnUnload, with a failure logged; the module counts as unloaded in every case.
    void Unload();

    mutable std::string m_Name;
    bool m_IsUnloaded = false;
};

} // namespace dirudu
