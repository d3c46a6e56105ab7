#pragma once

#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "foundation/singleton/Singleton.h"
#include "foundation/text/TypeName.h"
#include "framework/settings/BaseSettings.h"

namespace dirudu {

// Creates the settings objects as components of its own object, fills their marked properties
// from the carrier's built-in configuration and the external "Config.json", starts them and hands
// each out by type. Main thread only.
class SettingsManager : public Singleton<SettingsManager> {
public:
    // Builds the whole settings system once; later calls return at once. A failure leaves the
    // manager uninitialised (objects registered so far stay) and reaches the caller.
    void Init();
    bool isInited() const { return m_IsInited; }

    // The registered T, registering a new one first when there is none (or it was destroyed).
    template <class T>
    engine::Ref<T> AddSettings() {
        const std::string& key = TypeFullName<T>();
        engine::Ref<BaseSettings> existing = Find(key);
        if (!existing) {
            existing = sceneObject()->template AddComponent<T>();
            Put(key, existing);
        }
        engine::Ref<T> typed = existing.template As<T>();
        if (!typed) throw std::bad_cast();
        return typed;
    }

    // The registered T, or nothing when the key is not registered.
    template <class T>
    engine::Ref<T> GetSettings() const {
        return Find(TypeFullName<T>()).template As<T>();
    }

    // Destroys the registered object of that full class name and forgets it; an unknown name
    // does nothing.
    void RemoveSettings(const std::string& typeName);

    // Calls Release on every registered object in registration order.
    void Release();

    // The registered objects, in registration order.
    std::vector<std::pair<std::string, engine::Ref<BaseSettings>>> Registered() const { return m_SettingsMap; }

protected:
    void OnApplicationPause(bool paused) override;

private:
    engine::Ref<BaseSettings> Find(const std::string& key) const;
    void Put(const std::string& key, engine::Ref<BaseSettings> settings);

    bool m_IsInited = false;
    std::vector<std::pair<std::string, engine::Ref<BaseSettings>>> m_SettingsMap;
};

}  // namespace dirudu
