#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "foundation/singleton/BaseService.h"
#include "foundation/singleton/DefaultValuePattern.h"
#include "foundation/text/TypeName.h"

namespace dirudu {

// The registry of service components, keyed by their full type name; every service lives on
// the manager's own scene object. Main thread only.
class ServiceManager : public DefaultValuePattern<ServiceManager> {
public:
    // The registered T, added first when missing (or when the registered one was destroyed).
    template <class T>
    engine::Ref<T> AddService() {
        return AddServiceCore(TypeFullName<T>(), &BaseService<T>::Create).template As<T>();
    }
    // The registered T, or nothing.
    template <class T>
    engine::Ref<T> GetService() const {
        return GetServiceCore(TypeFullName<T>()).template As<T>();
    }
    // Destroys and unregisters the service of that full type name; an unknown name or a service
    // already destroyed changes nothing.
    void RemoveService(const std::string& typeName);

    engine::Ref<BaseService<>> AddServiceCore(const std::string& typeName,
                                              engine::Ref<BaseService<>> (*create)(engine::SceneObject&));
    engine::Ref<BaseService<>> GetServiceCore(const std::string& typeName) const;

private:
    std::map<std::string, engine::Ref<BaseService<>>> m_Modules;
};

}  // namespace dirudu
