/*
 * Keeps the current holder in a static pointer, set on waking and cleared on destruction or
 * disposal.
 */
#include "apps/share/ui/ShareParent.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace dirudu {

void ShareParent::Awake() { MakeCurrent(); }

void ShareParent::MakeCurrent() {
    if (s_Instance == this) return;
    if (s_Instance) engine::Object::Destroy(s_Instance->sceneObject());
    s_Instance = this;
}

void ShareParent::OnDestroy() {
    // A replaced holder, destroyed after the newer one took over, must leave the newer one's
    // pointer alone.
    if (s_Instance == this) s_Instance = nullptr;
}

void ShareParent::Dispose() {
    if (s_Instance == this) s_Instance = nullptr;
    engine::Object::Destroy(sceneObject(), kDisposeSeconds);
}

}  // namespace dirudu
