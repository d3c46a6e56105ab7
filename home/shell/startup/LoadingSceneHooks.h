#pragma once

#include <functional>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

// What the loading scene reaches of the layers above it through start-up registrations: the
// media centre's older splash screen. A hook that is not set is skipped.
struct LoadingSceneHooks {
    // The object of the splash screen component, or null.
    std::function<engine::Ref<engine::SceneObject>()> FindSplashScreen;

    static LoadingSceneHooks& Current();
};

}  // namespace dirudu
