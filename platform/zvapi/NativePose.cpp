/*
 * Converts poses between the engine's frame and the native one, whose z axis points the other way;
 * the two conversions must mirror each other's sign changes.
 */
#include "zvapi/NativePose.h"

#include "engine/math/RotationOfBasis.h"

namespace zvsim {

ZVMat4f ToNativeMatrix(const engine::Pose& pose) {
    // The matrix terms below hold only for a unit quaternion; any other length would add scale.
    const engine::Quaternion q = engine::Quaternion::Normalize(pose.rotation);
    const float x = -q.x, y = -q.y, z = q.z, w = q.w;
    ZVMat4f m;
    m.column0 = {1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w), 0};
    m.column1 = {2 * (x * y - z * w), 1 - 2 * (x * x + z * z), 2 * (y * z + x * w), 0};
    m.column2 = {2 * (x * z + y * w), 2 * (y * z - x * w), 1 - 2 * (x * x + y * y), 0};
    // Position (1, 2, 3) becomes (1, 2, -3), and FromNativeMatrix negates z again.
    m.column3 = {pose.position.x, pose.position.y, -pose.position.z, 1};
    return m;
}

engine::Pose FromNativeMatrix(const ZVMat4f& m) {
    const engine::Quaternion native = engine::RotationOfBasis({m.column0.X, m.column0.Y, m.column0.Z},
                                                                    {m.column1.X, m.column1.Y, m.column1.Z},
                                                                    {m.column2.X, m.column2.Y, m.column2.Z});
    return {{m.column3.X, m.column3.Y, -m.column3.Z}, {-native.x, -native.y, native.z, native.w}};
}

ZVMat4f IdentityMatrix() { return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}; }

}  // namespace zvsim
