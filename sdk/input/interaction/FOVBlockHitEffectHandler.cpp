#include "sdk/input/interaction/FOVBlockHitEffectHandler.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "sdk/input/interaction/IFOVBlockHitEffect.h"

namespace dirudu {

namespace {
// The behaviours of the object and below it, inactive ones too, that are hit effects.
IFOVBlockHitEffect* EffectBelow(const engine::Ref<engine::SceneObject>& object) {
    for (const engine::Ref<engine::Behaviour>& behaviour : object->GetComponentsInChildren<engine::Behaviour>(true))
        if (auto* effect = dynamic_cast<IFOVBlockHitEffect*>(behaviour.Get())) return effect;
    return nullptr;
}
}  // namespace

void FOVBlockHitEffectHandler::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.contacts.empty()) return;
    const engine::Ref<engine::Collider>& other = collision.contacts.front().otherCollider;
    if (!other) return;
    if (IFOVBlockHitEffect* effect = EffectBelow(other->sceneObject())) {
        // Each hit starts the effect again.
        effect->Stop();
        effect->Play();
    }
}

}  // namespace dirudu
