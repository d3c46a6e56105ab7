#include "zvapi/NativePose.h"

#include <cmath>

namespace zvsim {

ZVMat4f ToNativeMatrix(const engine::Pose& pose) {
    const engine::Quaternion q = engine::Quaternion::Normalize(pose.rotation);
    const float x = -q.x, y = -q.y, z = q.z, w = q.w;
    ZVMat4f m;
    m.column0 = {1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w), 0};
    m.column1 = {2 * (x * y - z * w), 1 - 2 * (x * x + z * z), 2 * (y * z + x * w), 0};
    m.column2 = {2 * (x * z + y * w), 2 * (y * z - x * w), 1 - 2 * (x * x + y * y), 0};
    m.column3 = {pose.position.x, pose.position.y, -pose.position.z, 1};
    return m;
}

engine::Pose FromNativeMatrix(const ZVMat4f& m) {
    // Rotation of the upper 3x3 block (entry r, c = row r of column c).
    const float m00 = m.column0.X, m10 = m.column0.Y, m20 = m.column0.Z;
    const float m01 = m.column1.X, m11 = m.column1.Y, m21 = m.column1.Z;
    const float m02 = m.column2.X, m12 = m.column2.Y, m22 = m.column2.Z;
    float x, y, z, w;
    const float trace = m00 + m11 + m22;
    if (trace > 0) {
        const float s = std::sqrt(trace + 1.0f) * 2;
        w = 0.25f * s;
        x = (m21 - m12) / s;
        y = (m02 - m20) / s;
        z = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        w = (m21 - m12) / s;
        x = 0.25f * s;
        y = (m01 + m10) / s;
        z = (m02 + m20) / s;
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        w = (m02 - m20) / s;
        x = (m01 + m10) / s;
        y = 0.25f * s;
        z = (m12 + m21) / s;
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        w = (m10 - m01) / s;
        x = (m02 + m20) / s;
        y = (m12 + m21) / s;
        z = 0.25f * s;
    }
    const engine::Quaternion native = engine::Quaternion::Normalize({x, y, z, w});
    return {{m.column3.X, m.column3.Y, -m.column3.Z}, {-native.x, -native.y, native.z, native.w}};
}

ZVMat4f IdentityMatrix() { return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}; }

}  // namespace zvsim
