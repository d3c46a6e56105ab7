/*
 * Keeps one component per type name in m_Modules: looked up first, built by the passed factory on
 * the manager's own scene object when absent, and destroyed together with its entry.
 */
#include "foundation/singleton/ServiceManager.h"

namespace dirudu {

engine::Ref<BaseService<>> ServiceManager::AddServiceCore(const std::string& typeName,
                                                          engine::Ref<BaseService<>> (*create)(engine::SceneObject&)) {
    auto found = m_Modules.find(typeName);
    if (found != m_Modules.end() && found->second) return found->second;
    // No entry, or one whose component was destroyed: a new component takes its place.
    engine::Ref<BaseService<>> created = create(*sceneObject());
    m_Modules[typeName] = created;
    return created;
}

engine::Ref<BaseService<>> ServiceManager::GetServiceCore(const std::string& typeName) const {
    auto found = m_Modules.find(typeName);
    return found == m_Modules.end() ? engine::Ref<BaseService<>>() : found->second;
}

void ServiceManager::RemoveService(const std::string& typeName) {
    auto found = m_Modules.find(typeName);
    // An entry whose component is already gone stays in the map; AddServiceCore overwrites it on
    // the next request for that name.
    if (found == m_Modules.end() || !found->second) return;
    engine::Object::Destroy(found->second);
    m_Modules.erase(found);
}

}  // namespace dirudu
