#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeId.h"

namespace engine {

template <class T>
class Ref;
namespace detail {
class World;
}

// Base of everything the engine owns: scene objects, components, and assets such as textures,
// materials and clips. Objects are created through factories (Object::New, SceneObject::Create,
// SceneObject::AddComponent) and owned by the running host; code keeps Ref<T> handles, which read
// as null once the object is destroyed. Main thread only.
//
// Naming: engine properties read through lower-case accessors (name(), activeSelf(), enabled())
// and change through Set... methods (SetName, SetActive, SetEnabled).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return m_InstanceID; }
    // A component's name is its scene object's name.
    virtual const std::string& name() const { return m_Name; }
    virtual void SetName(std::string name) { m_Name = std::move(name); }

    // Destroys the object after the current frame's end-of-frame routines (or once delaySeconds
    // of scaled time have passed, at the end of that frame). Until then it stays usable.
    static void Destroy(const Ref<Object>& obj, float delaySeconds = 0.0f);
    // Destroys at once: OnDisable/OnDestroy run now and every Ref reads null on return.
    static void DestroyImmediate(const Ref<Object>& obj);
    // Moves a root scene object (or the scene object of a component) to the scene kept across loads.
    static void DontDestroyOnLoad(const Ref<Object>& obj);

    // Creates an engine object that is not part of a scene (an asset); it lives until destroyed
    // or until the host ends.
    template <class T, class... Args>
    static Ref<T> New(Args&&... args);

    // Finds components on scene objects of the loaded scenes (in hierarchy order, scenes in load
    // order) and then non-scene objects (in creation order). Inactive scene objects are skipped
    // unless includeInactive.
    template <class T>
    static Ref<T> FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false);

    // True while Destroy/DestroyImmediate is tearing the object down.
    bool isBeingDestroyed() const { return m_Destroying; }

    using Matcher = bool (*)(const Object*);
    template <class T>
    static bool IsA(const Object* obj) {
        return dynamic_cast<const T*>(obj) != nullptr;
    }

protected:
    // Called for every Object just before it is freed, after OnDestroy of behaviours.
    virtual void OnObjectDestroyed() {}

private:
    friend class detail::World;
    template <class T>
    friend class Ref;

    static Object* Register(std::unique_ptr<Object> obj);
    static std::vector<Object*> FindCore(Matcher matcher, bool includeInactive, bool firstOnly);

    int m_InstanceID;
    std::uint32_t m_Slot = UINT32_MAX;
    bool m_Destroying = false;
    std::string m_Name;
};

}  // namespace engine

#include "engine/core/Ref.h"

namespace engine {

template <class T, class... Args>
Ref<T> Object::New(Args&&... args) {
    auto obj = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = obj.get();
    if (!Register(std::move(obj))) return Ref<T>();
    return Ref<T>(raw);
}

template <class T>
Ref<T> Object::FindObjectOfType(bool includeInactive) {
    auto found = FindCore(&IsA<T>, includeInactive, true);
    return found.empty() ? Ref<T>() : Ref<T>(static_cast<T*>(dynamic_cast<T*>(found.front())));
}

template <class T>
std::vector<Ref<T>> Object::FindObjectsOfType(bool includeInactive) {
    auto found = FindCore(&IsA<T>, includeInactive, false);
    std::vector<Ref<T>> result;
    result.reserve(found.size());
    for (Object* obj : found) result.emplace_back(dynamic_cast<T*>(obj));
    return result;
}

}  // namespace engine
