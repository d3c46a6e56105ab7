#include "foundation/singleton/ServiceManager.h"

namespace dirudu {

engine::Ref<BaseService<>> ServiceManager::AddServiceCore(const std::string& typeName,
                                                          engine::Ref<BaseService<>> (*create)(engine::SceneObject&)) {
    auto found = mModules.find(typeName);
    if (found != mModules.end() && found->second) return found->second;
    // No entry, or one whose component was destroyed: a new component takes its place.
    engine::Ref<BaseService<>> created = create(*sceneObject());
    mModules[typeName] = created;
    return created;
}

engine::Ref<BaseService<>> ServiceManager::GetServiceCore(const std::string& typeName) const {
    auto found = mModules.find(typeName);
    return found == mModules.end() ? engine::Ref<BaseService<>>() : found->second;
}

void ServiceManager::RemoveService(const std::string& typeName) {
    auto found = mModules.find(typeName);
    if (found == mModules.end() || !found->second) return;
    engine::Object::Destroy(found->second);
    mModules.erase(found);
}

}  // namespace dirudu
