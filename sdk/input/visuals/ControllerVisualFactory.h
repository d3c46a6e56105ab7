#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "sdk/core/controller/ControllerType.h"
#include "sdk/input/visuals/ControllerVisualType.h"

namespace dirudu {

// Chooses and builds the model of a controller from the view templates under "ControllerVisuals/".
class ControllerVisualFactory {
public:
    static constexpr const char* TemplateFolder = "ControllerVisuals/";
    static constexpr const char* PhoneVisualName = "phone_controller_visual";
    static constexpr const char* ZelvoKestrelVisualName = "zelvo_kestrel_controller_visual";

    // The phone's model for a phone, none for hands, the ZelvoKestrel's for anything else.
    static ControllerVisualType GetDefaultVisualType(ControllerType type);
    // A new model object, or none (logged) when the template cannot be built.
    static engine::Ref<engine::SceneObject> CreateControllerVisualObject(ControllerVisualType type);
    // The two model templates: small meshes with their visual component on the root.
    static void RegisterTemplates();
};

}  // namespace dirudu
