#pragma once

#include "engine/math/Pose.h"
#include "zvapi/zv_api.h"

namespace zvsim {

// Poses cross the library's boundary as native matrices: the engine frame with z negated.
// An engine pose (p, q) is the rigid matrix of position (px, py, -pz) and rotation (-qx, -qy, qz, qw).
ZVMat4f ToNativeMatrix(const engine::Pose& pose);
engine::Pose FromNativeMatrix(const ZVMat4f& matrix);
ZVMat4f IdentityMatrix();

}  // namespace zvsim
