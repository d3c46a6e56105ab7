#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace dirudu {

// An object the gaze can focus: its highlight shows while it is looked at.
class FocusItem : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> FrameObj;

    void OnEnter();
    void OnOut();
};

}  // namespace dirudu
