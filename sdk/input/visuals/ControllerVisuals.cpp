/*
 * Both model components show, hide and destroy the whole scene object they sit on, so the parts
 * beneath the root go with it and neither component keeps any state here.
 */
#include "engine/core/SceneObject.h"
#include "sdk/input/visuals/ZVPhoneControllerVisual.h"
#include "sdk/input/visuals/ZelvoKestrelControllerVisual.h"

namespace dirudu {

void ZVPhoneControllerVisual::SetActive(bool isActive) { sceneObject()->SetActive(isActive); }

void ZVPhoneControllerVisual::DestroySelf() { engine::Object::Destroy(sceneObject()); }

void ZelvoKestrelControllerVisual::SetActive(bool isActive) { sceneObject()->SetActive(isActive); }

void ZelvoKestrelControllerVisual::DestroySelf() { engine::Object::Destroy(sceneObject()); }

}  // namespace dirudu
