#pragma once

#include "devtools/sdk_samples/hub/SceneButtonMenu.h"
#include "engine/core/Behaviour.h"

namespace dirudu {

// A scene menu of one scene, its buttons hidden until "InvisibleBtn" is clicked.
class HiddenDebugPanel : public engine::Behaviour, public SceneButtonMenu {
protected:
    void Start() override;
};

}  // namespace dirudu
