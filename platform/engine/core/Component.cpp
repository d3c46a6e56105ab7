/*
 * Reaches a component's transform through its owning scene object, or gives an empty Ref without
 * an owner.
 */
#include "engine/core/Component.h"

#include "engine/core/Transform.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Ref<Transform> Component::transform() const {
    return m_SceneObject ? Ref<Transform>(m_SceneObject->transformPtr()) : Ref<Transform>();
}

}  // namespace engine
