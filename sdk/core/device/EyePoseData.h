#pragma once

#include "engine/math/Pose.h"

namespace dirudu {

// The poses of the left display, the right display and the RGB camera relative to the head.
struct EyePoseData {
    engine::Pose LEyePose;
    engine::Pose REyePose;
    engine::Pose RGBEyePose;
};

}  // namespace dirudu
