#pragma once

#include <functional>

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace dirudu {

// What the loading scene reaches through start-up registrations: the media centre's older
// splash screen (a layer above), and the SDK parts that app/dirudu hands it (the phone's
// virtual-controller screen and debug view, the visual profiler, the compositor's swap-chain
// manager and the glasses-initialisation error tip). A hook that is not set is skipped.
struct LoadingSceneHooks {
    // The object of the splash screen component, or null.
    std::function<engine::Ref<engine::SceneObject>()> FindSplashScreen;
    // Adds the phone's virtual-controller screen component to the input object.
    std::function<void(const engine::Ref<engine::SceneObject>& inputObject)> AddVirtualControllerScreen;
    // Adds the phone's debug-dialog view component to the input object.
    std::function<void(const engine::Ref<engine::SceneObject>& inputObject)> AddDebugDialogView;
    // Switches the visual profiler on or off.
    std::function<void(bool enabled)> SetProfilerEnabled;
    // Creates the compositor's swap-chain manager singleton.
    std::function<void()> CreateSwapChainManager;
    // Calls the handler, with the tip's own object, whenever the glasses-initialisation error tip
    // is about to be confirmed.
    std::function<void(std::function<void(const engine::Ref<engine::SceneObject>& tipObject)> handler)>
        SubscribeGlassInitErrorTip;

    static LoadingSceneHooks& Current();
};

}  // namespace dirudu
