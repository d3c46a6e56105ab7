#pragma once

#include "engine/Forward.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dirudu {

// An object the gaze can focus: its highlight shows while it is looked at.
class FocusItem : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> FrameObj;

    void OnEnter();
    void OnOut();
};

}  // namespace dirudu
