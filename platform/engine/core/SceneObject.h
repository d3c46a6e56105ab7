#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FrameCallbacks.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeId.h"

namespace engine {

class Component;
class Transform;
class Scene;

// The engine's game object: a named node of a scene with a Transform and components.
// Created and touched on the main thread only.
//
// Finding by type: Object::FindObjectOfType<T>() / FindObjectsOfType<T>() search the loaded scenes.
class SceneObject final : public Object {
public:
    // Creates an active object under parent (or as a root of the active scene).
    static Ref<SceneObject> Create(std::string name = "New Object", const Ref<Transform>& parent = nullptr);

    // Adds a component. On an object active in the hierarchy, Awake and OnEnable run before this
    // returns (in a template or scene builder, once the builder has returned).
    // Adding a Transform subclass (e.g. a RectTransform) replaces the object's Transform.
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        return AddComponentCore(std::make_unique<T>(std::forward<Args>(args)...), TypeIdOf<T>(),
                                detail::FrameCallbacksOf<T>())
            .template As<T>();
    }

    template <class T>
    Ref<T> GetComponent() const {
        return Ref<T>(dynamic_cast<T*>(FindComponent(&Object::IsA<T>)));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Cast<T>(FindComponents(&Object::IsA<T>, Search::Self, true));
    }
    // Self first, then the children depth first in sibling order.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        auto found = FindComponents(&Object::IsA<T>, Search::Children, includeInactive, true);
        return found.empty() ? Ref<T>() : Ref<T>(dynamic_cast<T*>(found.front()));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return Cast<T>(FindComponents(&Object::IsA<T>, Search::Children, includeInactive));
    }
    // Self first, then each parent up to the root.
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const {
        auto found = FindComponents(&Object::IsA<T>, Search::Parents, includeInactive, true);
        return found.empty() ? Ref<T>() : Ref<T>(dynamic_cast<T*>(found.front()));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const {
        return Cast<T>(FindComponents(&Object::IsA<T>, Search::Parents, includeInactive));
    }

    void SetActive(bool value);
    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const { return m_ActiveInHierarchy; }

    int layer() const { return m_Layer; }
    // Layers are 0..31; other values are logged and refused.
    void SetLayer(int layer);
    const std::string& tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_Tag == tag; }

    Ref<Transform> transform() const;
    Transform* transformPtr() const { return m_Transform; }
    Scene scene() const;
    std::size_t componentCount() const { return m_Components.size(); }
    Ref<Component> GetComponentAt(std::size_t index) const;

    // The first object active in the hierarchy with this name, in hierarchy order over the loaded
    // scenes; a name with '/' is a path from a root ("/Root/Child" or "Root/Child").
    static Ref<SceneObject> Find(std::string_view name);

    SceneObject();
    ~SceneObject() override;

    enum class Search { Self, Children, Parents };
    Component* FindComponent(Matcher matcher) const;
    std::vector<Component*> FindComponents(Matcher matcher, Search search, bool includeInactive,
                                           bool firstOnly = false) const;

private:
    friend class detail::World;
    friend class Transform;

    template <class T>
    static std::vector<Ref<T>> Cast(const std::vector<Component*>& found) {
        std::vector<Ref<T>> result;
        result.reserve(found.size());
        for (Component* c : found) result.emplace_back(dynamic_cast<T*>(c));
        return result;
    }

    // The handle is taken before Awake runs, so it reads null if Awake destroyed the component.
    // `frameCallbacks` are the per-frame callbacks the class defines (a behaviour's passes).
    Ref<Component> AddComponentCore(std::unique_ptr<Component> component, TypeId type,
                                    detail::FrameCallbackMask frameCallbacks);

    std::vector<Component*> m_Components;  // [0] is the Transform
    Transform* m_Transform = nullptr;
    int m_SceneHandle = 0;
    int m_Layer = 0;
    std::string m_Tag = "Untagged";
    bool m_ActiveSelf = true;
    bool m_ActiveInHierarchy = true;
};

}  // namespace engine
