#pragma once

#include <functional>

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace dirudu {

// What the loading scene reaches through start-up registrations: the media centre's older
// splash screen (a layer above), and the SDK parts that app/dirudu hands it (the phone's
// virtual-controller screen and debug view, the compositor's swap-chain manager). A hook that is
// not set is skipped.
struct LoadingSceneHooks {
    // The object of the splash screen component, or null.
    std::function<engine::Ref<engine::SceneObject>()> FindSplashScreen;
    // Adds the phone's virtual-controller screen component to the input object.
    std::function<void(const engine::Ref<engine::SceneObject>& inputObject)> AddVirtualControllerScreen;
    // Adds the phone's debug-dialog view component to the input object.
    std::function<void(const engine::Ref<engine::SceneObject>& inputObject)> AddDebugDialogView;
    // Creates the compositor's swap-chain manager singleton.
    std::function<void()> CreateSwapChainManager;

    static LoadingSceneHooks& Current();
};

}  // namespace dirudu
