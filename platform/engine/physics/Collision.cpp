/*
 * Resolves what a collision's receiver asks about the other side, giving empty results instead of
 * failing.
 */
#include "engine/physics/Collision.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

ContactPoint Collision::GetContact(int index) const {
    if (index < 0 || index >= contactCount()) return {};
    return contacts[static_cast<std::size_t>(index)];
}

Ref<SceneObject> Collision::sceneObject() const {
    // The body wins over the collider: for a collider on a child object, this gives the parent
    // carrying the body.
    if (rigidbody) return rigidbody->sceneObject();
    return collider ? collider->sceneObject() : Ref<SceneObject>();
}

Ref<Transform> Collision::transform() const {
    Ref<SceneObject> obj = sceneObject();
    return obj ? obj->transform() : Ref<Transform>();
}

}  // namespace engine
