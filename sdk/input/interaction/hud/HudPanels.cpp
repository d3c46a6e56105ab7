/*
 * Gives the head-locked panels their creation and follow steps; keeping the object across scenes
 * is left to the caller.
 */
#include "sdk/input/interaction/hud/HudPanels.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"
#include "framework/utilities/CacheTransform.h"

namespace dirudu::hud {

engine::Ref<engine::SceneObject> InstantiateKept(const std::string& path) {
    // Checked first so that a missing template yields a logged path and an empty Ref, which
    // callers must test.
    if (!engine::Templates::Exists(path)) {
        ZVLogger::Error("The view template \"" + path + "\" is missing from the resources.");
        return {};
    }
    return engine::Templates::Instantiate(path);
}

void FollowHead(engine::Behaviour& panel) {
    const engine::Ref<engine::Transform> head = CacheTransform::headCenter();
    // Without a head centre the panel keeps its last pose.
    if (!head) return;
    panel.transform()->SetPositionAndRotation(head->position(), head->rotation());
}

}  // namespace dirudu::hud
