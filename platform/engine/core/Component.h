#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeId.h"

namespace engine {

class Transform;

// Something attached to a SceneObject. Components are created by SceneObject::AddComponent and
// destroyed with their object (or by Object::Destroy on the component).
class Component : public Object {
public:
    Component();
    ~Component() override;

    const std::string& name() const override { return m_SceneObject->name(); }
    void SetName(std::string name) override { m_SceneObject->SetName(std::move(name)); }

    Ref<SceneObject> sceneObject() const { return Ref<SceneObject>(m_SceneObject); }
    Ref<Transform> transform() const;
    const std::string& tag() const { return m_SceneObject->tag(); }
    bool CompareTag(std::string_view tag) const { return m_SceneObject->CompareTag(tag); }
    // The class the component was added as (AddComponent<T>), used for the execution order.
    TypeId typeId() const { return m_TypeId; }

    template <class T>
    Ref<T> GetComponent() const {
        return m_SceneObject->GetComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return m_SceneObject->GetComponents<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return m_SceneObject->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return m_SceneObject->GetComponentsInChildren<T>(includeInactive);
    }
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const {
        return m_SceneObject->GetComponentInParent<T>(includeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const {
        return m_SceneObject->GetComponentsInParent<T>(includeInactive);
    }

    // Raw owner pointer for engine internals; valid for as long as the component lives.
    SceneObject* sceneObjectPtr() const { return m_SceneObject; }

private:
    friend class SceneObject;
    friend class detail::World;

    SceneObject* m_SceneObject = nullptr;
    TypeId m_TypeId = nullptr;
};

}  // namespace engine
