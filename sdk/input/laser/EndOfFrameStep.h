#pragma once

#include <functional>

#include "engine/routine/Routine.h"

namespace dirudu {

// Calls step at the end of every frame, after every per-frame step and the rendering, until the
// routine is stopped (its host disabled or destroyed).
engine::Routine RunAtEndOfFrame(std::function<void()> step);

}  // namespace dirudu
