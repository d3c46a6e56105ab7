/*
 * Looks up a SplashScreen component and returns its scene object, or a null reference when none is
 * found.
 */
#include "apps/media/SplashScreen.h"

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace dirudu {

engine::Ref<engine::SceneObject> SplashScreen::FindObject() {
    engine::Ref<SplashScreen> splash = engine::Object::FindObjectOfType<SplashScreen>();
    return splash ? splash->sceneObject() : engine::Ref<engine::SceneObject>();
}

}  // namespace dirudu
