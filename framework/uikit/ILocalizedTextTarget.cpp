#include "framework/uikit/ILocalizedTextTarget.h"

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace dirudu {
namespace {

bool IsTarget(const engine::Object* object) { return dynamic_cast<const ILocalizedTextTarget*>(object) != nullptr; }

}  // namespace

engine::Ref<engine::Component> ILocalizedTextTarget::FindOn(const engine::SceneObject& object) {
    return engine::Ref<engine::Component>(object.FindComponent(&IsTarget));
}

ILocalizedTextTarget* ILocalizedTextTarget::Of(const engine::Ref<engine::Component>& component) {
    return dynamic_cast<ILocalizedTextTarget*>(component.Get());
}

}  // namespace dirudu
