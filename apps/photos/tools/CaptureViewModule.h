#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "framework/modules/Module.h"

namespace mvc {
class Facade;
class Mediator;
}  // namespace mvc

namespace dirudu {

// What the take-picture and the video-record modules do alike: find the canvas of the
// camera-following root view, place their view under it and register the view's mediator.
class CaptureViewModule : public Module {
public:
    std::shared_ptr<mvc::Facade> Facade;
    engine::Ref<engine::SceneObject> rootCanvas;

protected:
    engine::Routine LoadRoutine(const ModuleParameters& parameters) override;
    // The view made from its template under the canvas, at its origin, its mediator registered
    // in the facade of moduleName; none, logged, without the template.
    engine::Ref<engine::SceneObject> LoadView(const char* moduleName, const char* templatePath,
                                              std::shared_ptr<mvc::Mediator> (*makeMediator)(engine::Ref<engine::SceneObject>));
    // Removes the mediator and destroys the view.
    void UnloadView(const char* mediatorName, engine::Ref<engine::SceneObject>& view);
};

}  // namespace dirudu
