#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/modules/Module.h"

namespace engine {
class SceneObject;
}
namespace mvc {
class Facade;
}

namespace dirudu {

// Places the recording view under the canvas of the camera-following root view and registers its
// mediator; the home module loads it at start-up.
class VideoRecordModule : public Module {
public:
    static constexpr const char* NAME = "VideoRecordModule";

    std::shared_ptr<mvc::Facade> Facade;
    engine::Ref<engine::SceneObject> rootCanvas;
    engine::Ref<engine::SceneObject> videoRecordViewObject;

protected:
    engine::Routine LoadRoutine(const ModuleParameters& parameters) override;
    void OnLoad() override;
    void OnUnload() override;
};

}  // namespace dirudu
