/*
 * Builds scene objects and their component lists, and searches them by type or by name. New
 * objects and components are registered with the world first and linked into the object next, and
 * only then is the world told to place or start them. Type searches walk the Transform hierarchy
 * and return raw pointers, which the header's templates wrap in Refs. Activation changes are left
 * to the world.
 */
#include "engine/core/SceneObject.h"

#include <string>

#include "engine/app/Debug.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"

namespace engine {

SceneObject::SceneObject() = default;
SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, const Ref<Transform>& parent) {
    detail::World* world = detail::World::Require("SceneObject::Create");
    if (!world) return {};
    auto obj = std::make_unique<SceneObject>();
    obj->SetName(std::move(name));
    SceneObject* raw = obj.get();
    // Registration has to come before a Ref is made: a Ref copies the object's slot, and an
    // unregistered object still has UINT32_MAX, which reads as null.
    world->Register(std::move(obj));
    auto transform = std::make_unique<Transform>();
    Transform* t = transform.get();
    t->m_SceneObject = raw;
    t->m_TypeId = TypeIdOf<Transform>();
    world->Register(std::move(transform));
    raw->m_Components.push_back(t);
    raw->m_Transform = t;
    // Taken before placement, so the caller gets a null handle, not a dangling pointer, should
    // placing the object end up destroying it.
    Ref<SceneObject> ref(raw);
    world->PlaceNewObject(raw, parent.Get());
    return ref;
}

Ref<Component> SceneObject::AddComponentCore(std::unique_ptr<Component> component, TypeId type,
                                             detail::FrameCallbackMask frameCallbacks) {
    detail::World* world = detail::World::Require("AddComponent");
    if (!world) return {};
    if (isBeingDestroyed()) {
        Debug::LogError("Cannot add a component to '" + name() + "' while it is being destroyed");
        return {};
    }
    component->m_SceneObject = this;
    component->m_TypeId = type;
    // An object has a single Transform, so this case swaps the existing one through the world
    // instead of appending to the list. The frame callbacks are not used here, and the result is
    // read back from m_Transform after the swap.
    if (dynamic_cast<Transform*>(component.get())) {
        std::unique_ptr<Transform> t(static_cast<Transform*>(component.release()));
        world->ReplaceTransform(this, std::move(t));
        return Ref<Component>(m_Transform);
    }
    Component* raw = component.get();
    world->Register(std::move(component));
    Ref<Component> ref(raw);
    // The component is listed before the world hears of it, so code run by OnComponentAdded can
    // already find it with GetComponent.
    m_Components.push_back(raw);
    world->OnComponentAdded(raw, frameCallbacks);
    return ref;
}

Ref<Component> SceneObject::GetComponentAt(std::size_t index) const {
    return index < m_Components.size() ? Ref<Component>(m_Components[index]) : Ref<Component>();
}

Ref<Transform> SceneObject::transform() const { return Ref<Transform>(m_Transform); }

Scene SceneObject::scene() const { return Scene(m_SceneHandle); }

void SceneObject::SetActive(bool value) {
    if (detail::World* world = detail::World::Require("SetActive")) world->SetActive(this, value);
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError("A layer must be in 0..31, got " + std::to_string(layer) + " for '" + name() + "'");
        return;
    }
    m_Layer = layer;
}

// Returns the first match in list order, whether or not the object is active; the Transform is
// tested first.
Component* SceneObject::FindComponent(Matcher matcher) const {
    for (Component* c : m_Components)
        if (matcher(c)) return c;
    return nullptr;
}

std::vector<Component*> SceneObject::FindComponents(Matcher matcher, Search search, bool includeInactive,
                                                    bool firstOnly) const {
    std::vector<Component*> found;
    // Returns true only when firstOnly is set and a match was found, which tells the walks below
    // to stop.
    auto scan = [&](const SceneObject* so) -> bool {
        for (Component* c : so->m_Components) {
            if (matcher(c)) {
                found.push_back(c);
                if (firstOnly) return true;
            }
        }
        return false;
    };
    switch (search) {
        case Search::Self:
            scan(this);
            break;
        case Search::Children: {
            bool stop = false;
            auto visit = [&](auto&& self, const Transform* node) -> void {
                const SceneObject* so = node->sceneObjectPtr();
                // An inactive object ends the descent here, because everything below it is
                // inactive in the hierarchy too.
                if (stop || (!includeInactive && !so->m_ActiveInHierarchy)) return;
                if (scan(so)) {
                    stop = true;
                    return;
                }
                for (const Transform* child : node->children()) self(self, child);
            };
            visit(visit, m_Transform);
            break;
        }
        case Search::Parents:
            for (const Transform* node = m_Transform; node; node = node->parentPtr()) {
                const SceneObject* so = node->sceneObjectPtr();
                // Unlike the walk down, this skips just the one object: an inactive child can
                // still have active parents above it.
                if (!includeInactive && !so->m_ActiveInHierarchy) continue;
                if (scan(so)) break;
            }
            break;
    }
    return found;
}

Ref<SceneObject> SceneObject::Find(std::string_view name) {
    detail::World* world = detail::World::Require("SceneObject::Find");
    if (!world) return {};
    const bool isPath = name.find('/') != std::string_view::npos;
    if (isPath) {
        std::string_view path = name;
        if (!path.empty() && path.front() == '/') path.remove_prefix(1);
        const std::size_t slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        // "/Root/Child/Leaf" gives rootName "Root" and rest "Child/Leaf"; "/Root" leaves rest
        // empty, which selects the root itself.
        std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        for (auto& scene : world->scenes()) {
            if (!scene->loaded) continue;
            for (Transform* root : scene->roots) {
                if (root->sceneObjectPtr()->name() != rootName) continue;
                Ref<Transform> target = rest.empty() ? Ref<Transform>(root) : root->Find(rest);
                // Root names may repeat, so a missing or inactive target moves the search on to
                // the next root of that name and then to the next scene.
                if (target && target->sceneObjectPtr()->activeInHierarchy()) return target->sceneObject();
            }
        }
        return {};
    }
    Ref<SceneObject> result;
    auto visit = [&](auto&& self, Transform* node) -> void {
        SceneObject* so = node->sceneObjectPtr();
        // A set result makes the remaining calls return at once, which ends the recursion after
        // the first match. Inactive objects are skipped together with their children.
        if (result || !so->activeInHierarchy() || so->isBeingDestroyed()) return;
        if (so->name() == name) {
            result = so;
            return;
        }
        for (Transform* child : node->children()) self(self, child);
    };
    for (auto& scene : world->scenes()) {
        if (!scene->loaded) continue;
        for (Transform* root : scene->roots) visit(visit, root);
        if (result) break;
    }
    return result;
}

}  // namespace engine
