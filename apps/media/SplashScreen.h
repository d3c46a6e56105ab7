#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace dirudu {

// The media centre's older start-up splash component. Nothing creates it any more; a scene that
// still holds one has its object removed when the glasses cannot be initialised.
class SplashScreen : public engine::Behaviour {
public:
    // The object of a splash screen in the loaded scenes, or null.
    static engine::Ref<engine::SceneObject> FindObject();
};

}  // namespace dirudu
