#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace dirudu::hud {

// The head-locked panels' shared steps: the view template made once and kept across scenes, or
// an Error naming the path when the resources lack it; and following the head centre.
engine::Ref<engine::SceneObject> InstantiateKept(const std::string& path);
void FollowHead(engine::Behaviour& panel);

}  // namespace dirudu::hud
