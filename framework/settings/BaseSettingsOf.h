#pragma once

#include "engine/core/Ref.h"
#include "framework/settings/BaseSettings.h"
#include "framework/settings/RunScoped.h"
#include "framework/settings/SettingsManager.h"

namespace dirudu {

// The typed base of a settings class T: Instance finds the registered T or registers one, until
// the first destruction of an object with this base marks T as quitting for the run.
template <class T>
class BaseSettingsOf : public BaseSettings {
public:
    // The settings object of type T, created and registered on first use (neither filled nor
    // initialised until the manager's Init); nothing once the application started quitting.
    static engine::Ref<T> Instance() {
        if (applicationIsQuitting()) return {};
        engine::Ref<SettingsManager> manager = SettingsManager::Instance();
        if (!manager) return {};
        if (engine::Ref<T> registered = manager->template GetSettings<T>()) return registered;
        return manager->template AddSettings<T>();
    }

    static bool applicationIsQuitting() { return QuittingFlag(); }

protected:
    // Subclasses that override it call it.
    void OnDestroy() override { QuittingFlag() = true; }

private:
    static bool& QuittingFlag() {
        static RunScoped<bool> s_ApplicationIsQuitting;
        return s_ApplicationIsQuitting.Get();
    }
};

}  // namespace dirudu
