#pragma once

#include "apps/photos/tools/CaptureViewModule.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

// Places the snapshot view under the canvas of the camera-following root view and registers its
// mediator; the home module loads it at start-up.
class TakePictureModule : public CaptureViewModule {
public:
    static constexpr const char* NAME = "TakePictureModule";

    engine::Ref<engine::SceneObject> takePictureViewObject;

protected:
    void OnLoad() override;
    void OnUnload() override;
};

}  // namespace dirudu
