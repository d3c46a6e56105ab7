/*
 * Start launches a routine that skips one frame, then waits and activates, object after object.
 */
#include "ui/layout/DelayActiveObjects.h"

#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"

namespace dirudu {
namespace {

// Takes its arguments by value, so the routine owns its list across the waits; a null entry still
// costs its delay.
engine::Routine ActivateInTurn(std::vector<engine::Ref<engine::SceneObject>> objects, float delay) {
    co_await engine::NextFrame{};
    for (const engine::Ref<engine::SceneObject>& object : objects) {
        co_await engine::WaitForSeconds{delay};
        if (object) object->SetActive(true);
    }
}

}  // namespace

void DelayActiveObjects::Start() { StartCoroutine(ActivateInTurn(objectsToActive, delayTime)); }

}  // namespace dirudu
