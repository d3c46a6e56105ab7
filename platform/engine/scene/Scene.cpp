/*
 * Answers questions about a scene by looking up its handle in the current world on each call, so a
 * Scene holds no pointer that could dangle and gives a neutral value once its record is gone.
 */
#include "engine/scene/Scene.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Handle 0 belongs to a default Scene and is turned away before the lookup; without a current
// world no handle resolves.
const detail::SceneRecord* Record(int handle) {
    detail::World* world = detail::World::Current();
    return world && handle != 0 ? world->FindScene(handle) : nullptr;
}
// Returned by reference from name() and path(), so it has to outlive the call.
const std::string s_Empty;
}  // namespace

bool Scene::IsValid() const { return Record(m_Handle) != nullptr; }

const std::string& Scene::name() const {
    const auto* r = Record(m_Handle);
    return r ? r->name : s_Empty;
}

const std::string& Scene::path() const {
    const auto* r = Record(m_Handle);
    return r ? r->path : s_Empty;
}

int Scene::buildIndex() const {
    const auto* r = Record(m_Handle);
    return r ? r->buildIndex : -1;
}

bool Scene::isLoaded() const {
    const auto* r = Record(m_Handle);
    return r && r->loaded;
}

int Scene::rootCount() const {
    const auto* r = Record(m_Handle);
    return r ? static_cast<int>(r->roots.size()) : 0;
}

std::vector<Ref<SceneObject>> Scene::GetRootObjects() const {
    std::vector<Ref<SceneObject>> result;
    if (const auto* r = Record(m_Handle))
        for (Transform* root : r->roots) result.emplace_back(root->sceneObjectPtr());
    return result;
}

}  // namespace engine
