#pragma once

#include "engine/math/Matrix4x4.h"

namespace dirudu {

// The projections of the left display, the right display and the RGB camera.
struct EyeProjectMatrixData {
    engine::Matrix4x4 LEyeMatrix;
    engine::Matrix4x4 REyeMatrix;
    engine::Matrix4x4 RGBEyeMatrix;
};

}  // namespace dirudu
