#pragma once

#include "apps/photos/tools/CaptureViewModule.h"
#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu {

// Places the recording view under the canvas of the camera-following root view and registers its
// mediator; the home module loads it at start-up.
class VideoRecordModule : public CaptureViewModule {
public:
    static constexpr const char* NAME = "VideoRecordModule";

    engine::Ref<engine::SceneObject> videoRecordViewObject;

protected:
    void OnLoad() override;
    void OnUnload() override;
};

}  // namespace dirudu
