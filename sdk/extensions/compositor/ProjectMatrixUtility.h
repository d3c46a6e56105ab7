#pragma once

#include "engine/math/Matrix4x4.h"
#include "sdk/core/math/NativeMat3f.h"
#include "sdk/extensions/compositor/Fov4f.h"

namespace dirudu {

// A camera's field of view from its intrinsics, and an off-centre projection of one.
class ProjectMatrixUtility {
public:
    // k: the 3x3 intrinsic matrix (row, column), normalised by k(2,2) first.
    static Fov4f CalculateFOVByFCC(const NativeMat3f& k, int width, int height);
    // From the four positive half-angle tangents; OpenGL clip convention.
    static engine::Matrix4x4 PerspectiveOffCenter(double left, double right, double bottom, double top, float nearPlane,
                                                  float farPlane);
};

}  // namespace dirudu
