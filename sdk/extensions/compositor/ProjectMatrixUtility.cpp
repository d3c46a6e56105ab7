/*
 * Turns pinhole intrinsics into four edge tangents, and such tangents into a projection matrix.
 */
#include "sdk/extensions/compositor/ProjectMatrixUtility.h"

#include <cmath>

namespace dirudu {

Fov4f ProjectMatrixUtility::CalculateFOVByFCC(const NativeMat3f& k, int width, int height) {
    const double scale = k(2, 2);
    const double fx = k(0, 0) / scale, fy = k(1, 1) / scale, cx = k(0, 2) / scale, cy = k(1, 2) / scale;
    Fov4f fov;
    // With fx 500, cx 320 and width 640, left and right are both 0.64; cy counts from the top
    // edge.
    fov.left = std::fabs(cx / fx);
    fov.right = std::fabs((width - cx) / fx);
    fov.top = std::fabs(cy / fy);
    fov.bottom = std::fabs((cy - height) / fy);
    return fov;
}

engine::Matrix4x4 ProjectMatrixUtility::PerspectiveOffCenter(double left, double right, double bottom, double top,
                                                             float nearPlane, float farPlane) {
    engine::Matrix4x4 m = engine::Matrix4x4::zero;
    // The tangents are magnitudes, so their sum is the full width: 0.64 twice gives 1.5625 here
    // and 0 for the horizontal offset.
    m(0, 0) = static_cast<float>(2.0 / (left + right));
    m(0, 2) = static_cast<float>((right - left) / (right + left));
    m(1, 1) = static_cast<float>(2.0 / (bottom + top));
    m(1, 2) = static_cast<float>((top - bottom) / (top + bottom));
    m(2, 2) = -(nearPlane + farPlane) / (farPlane - nearPlane);
    m(2, 3) = -2 * farPlane * nearPlane / (farPlane - nearPlane);
    m(3, 2) = -1;
    return m;
}

}  // namespace dirudu
