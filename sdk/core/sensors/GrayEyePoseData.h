#pragma once

#include "engine/math/Pose.h"

namespace dirudu {

// The poses of the left and right gray cameras relative to the head.
struct GrayEyePoseData {
    engine::Pose LEyePose{{0, 0, 0}, {0, 0, 0, 0}};
    engine::Pose REyePose{{0, 0, 0}, {0, 0, 0, 0}};
};

}  // namespace dirudu
