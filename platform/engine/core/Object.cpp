/*
 * Numbers engine objects as they are constructed and hands creation, destruction and searches to
 * the world that World::Require returns. If there is none, creation gives null, a search gives an
 * empty list and the destroy calls do nothing. The destroy calls resolve their Ref first, so a
 * null or stale handle is ignored before the world is asked for.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/World.h"

namespace engine {

namespace {
std::atomic<int> s_NextInstanceID{0};
}

namespace detail {
void ThrowMissingReference(const std::type_info& type);
}

// The pre-increment makes the first id 1, since 0 marks a free slot and an empty Ref.
Object::Object() : m_InstanceID(++s_NextInstanceID) {}
Object::~Object() = default;

Object* Object::Register(std::unique_ptr<Object> obj) {
    detail::World* world = detail::World::Require("Creating an engine object");
    // obj still owns the object here, so returning frees it.
    if (!world) return nullptr;
    return world->Register(std::move(obj));
}

void Object::Destroy(const Ref<Object>& obj, float delaySeconds) {
    Object* target = obj.Get();
    if (!target) return;
    if (detail::World* world = detail::World::Require("Destroy")) world->Destroy(target, delaySeconds);
}

void Object::DestroyImmediate(const Ref<Object>& obj) {
    Object* target = obj.Get();
    if (!target) return;
    if (detail::World* world = detail::World::Require("DestroyImmediate")) world->DestroyImmediate(target);
}

void Object::DontDestroyOnLoad(const Ref<Object>& obj) {
    Object* target = obj.Get();
    if (!target) return;
    if (detail::World* world = detail::World::Require("DontDestroyOnLoad")) world->DontDestroyOnLoad(target);
}

std::vector<Object*> Object::FindCore(Matcher matcher, bool includeInactive, bool firstOnly) {
    detail::World* world = detail::World::Require("FindObjectsOfType");
    if (!world) return {};
    return world->FindObjects(matcher, includeInactive, firstOnly);
}

namespace detail {
void ThrowMissingReference(const std::type_info& type) {
    throw MissingReferenceException(std::string("The object of type ") + type.name() +
                                    " has been destroyed or was never assigned, but it is still being accessed");
}
}  // namespace detail

}  // namespace engine
