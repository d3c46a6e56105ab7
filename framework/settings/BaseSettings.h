#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "framework/settings/FileSettingsProviderAttribute.h"
#include "framework/settings/SettingChangedEventArgs.h"

namespace dirudu {

class FileSettingsProvider;

// The base of every settings object: a component on the settings manager's object, filled from
// the configuration files through its marked properties and told to start by the manager.
class BaseSettings : public engine::Behaviour {
public:
    SettingChangedEvent PropertyChanged;

    virtual void Init() {}
    virtual void Release() {}

    // Calls the handlers in subscription order with this object as sender. A failing handler is
    // logged and the others still run.
    void RaisePropertyChanged(const std::string& propertyName, std::any param = {});

    // Every marked property is asked of every provider in order; each answer overwrites, so the
    // last provider holding a usable value wins.
    void Fill(const std::vector<FileSettingsProvider>& providers);

protected:
    // The marked properties of the class, instance and static alike.
    virtual std::vector<MarkedSetting> MarkedProperties() { return {}; }
};

}  // namespace dirudu
