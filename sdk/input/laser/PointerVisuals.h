#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace dirudu {

class ZVPointerRaycaster;

// The scene templates of the pointer's visuals: the flexible laser, the SDK's reticle and the
// bright reticle, each with its meshes or sprites. Their roots are built inactive, so Attach can
// wire them to a raycaster before they wake.
class PointerVisuals {
public:
    static constexpr const char* FlexLaserPath = "SDK/Pointer/FlexLaserVisual";
    static constexpr const char* LaserReticlePath = "SDK/Pointer/ZVLaserReticle";
    static constexpr const char* BrightLaserReticlePath = "SDK/Pointer/BrightLaserReticle";

    // Registrations belong to the running host.
    static void RegisterTemplates();
    // Builds a template under the raycaster, wired to it, and wakes it; none for an unknown path.
    static engine::Ref<engine::SceneObject> Attach(const engine::Ref<ZVPointerRaycaster>& raycaster, std::string_view path);
};

}  // namespace dirudu
