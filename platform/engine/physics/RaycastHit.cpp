/*
 * Finds what a hit belongs to by preferring the collider's attached body over the collider itself;
 * without a collider, both lookups come back null.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Ref<Rigidbody> RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : Ref<Rigidbody>(); }

Ref<Transform> RaycastHit::transform() const {
    if (!collider) return {};
    if (Ref<Rigidbody> body = collider->attachedRigidbody()) return body->transform();
    return collider->transform();
}

}  // namespace engine
