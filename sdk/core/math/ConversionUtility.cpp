/*
 * Moves poses and matrices between the engine, native and computer-vision frames, and builds
 * projection matrices. The matrix conversions multiply by the same diagonal sign matrix on both
 * sides; since that matrix is its own inverse, one helper serves both directions. A native pose
 * reaches the engine's world in two steps, ApiPoseToEnginePose and then ApiWorldToEngineWorld.
 */
#include "sdk/core/math/ConversionUtility.h"

#include <cmath>

#include "engine/math/RotationOfBasis.h"
#include "sdk/core/ZVFrame.h"

namespace dirudu::sdk {

namespace {

// D·M·D for a diagonal D of ±1: entry (r, c) times d[r]·d[c].
engine::Matrix4x4 ConjugateByDiagonal(const engine::Matrix4x4& m, const float (&d)[4]) {
    engine::Matrix4x4 out = m;
    // With the native flip, entry (2, 3), the z translation, is multiplied by -1 · 1 and changes
    // sign, while (2, 2) gets -1 · -1 and stays.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) out(row, column) = m(row, column) * d[row] * d[column];
    return out;
}

constexpr float kNativeFlip[4] = {1, 1, -1, 1};
constexpr float kVisionFlip[4] = {1, -1, 1, 1};

engine::Vector3 Column3(const engine::Matrix4x4& m, int column) {
    return {m(0, column), m(1, column), m(2, column)};
}

// The rotation of an orthonormal 3x3 block.
engine::Quaternion RotationOfBlock(const engine::Matrix4x4& m) {
    const engine::Quaternion q = engine::RotationOfBasis(Column3(m, 0), Column3(m, 1), Column3(m, 2));
    // A degenerate block can give NaN or infinity, which would spread through later pose products.
    if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w))
        return engine::Quaternion::identity;
    return q;
}

}  // namespace

engine::Matrix4x4 ConversionUtility::GetTMatrix(const engine::Vector3& position, const engine::Quaternion& rotation) {
    return engine::Matrix4x4::TRS(position, rotation, engine::Vector3::one);
}

engine::Matrix4x4 ConversionUtility::GetTMatrix(const engine::Vector3& position, const engine::Quaternion& rotation,
                                                const engine::Vector3& scale) {
    return engine::Matrix4x4::TRS(position, rotation, scale);
}

engine::Vector3 ConversionUtility::GetPositionFromTMatrix(const engine::Matrix4x4& matrix) {
    return Column3(matrix, 3);
}

engine::Quaternion ConversionUtility::GetRotationFromTMatrix(const engine::Matrix4x4& matrix) {
    return engine::Quaternion::LookRotation(Column3(matrix, 2), Column3(matrix, 1));
}

engine::Vector3 ConversionUtility::ConvertPosition(const engine::Vector3& position) {
    return {position.x, position.y, -position.z};
}

engine::Quaternion ConversionUtility::ConvertOrientation(const engine::Quaternion& rotation) {
    return {-rotation.x, -rotation.y, rotation.z, rotation.w};
}

void ConversionUtility::EnginePoseToApiPose(const engine::Pose& enginePose, NativeMat4f& apiPose) {
    const engine::Matrix4x4 m = ConjugateByDiagonal(GetTMatrix(enginePose), kNativeFlip);
    apiPose = NativeMat4f(GetTMatrix(GetPositionFromTMatrix(m), GetRotationFromTMatrix(m)));
}

void ConversionUtility::ApiPoseToEnginePose(const NativeMat4f& apiPose, engine::Pose& enginePose) {
    const engine::Matrix4x4 m = ConjugateByDiagonal(apiPose.ToEngineMat4f(), kNativeFlip);
    enginePose = {GetPositionFromTMatrix(m), RotationOfBlock(m)};
}

void ConversionUtility::ApiPoseToEngineMatrix(const NativeMat4f& apiPose, engine::Matrix4x4& engineMatrix) {
    // Keeps the whole matrix, scale included, where the pose form reduces it to position and
    // rotation.
    engineMatrix = ConjugateByDiagonal(apiPose.ToEngineMat4f(), kNativeFlip);
}

NativeMat4f ConversionUtility::GetProjectionMatrixFromFov(const NativeFov4f& fov, float znear, float zfar) {
    // Left and right, top and bottom, and znear and zfar must differ, as their differences are
    // divisors.
    const float l = fov.left_tan, r = fov.right_tan, t = fov.top_tan, b = fov.bottom_tan;
    NativeMat4f m;
    m.column0.X = 2 / (r - l);
    m.column1.Y = 2 / (t - b);
    // With znear 1 and zfar 3, column2.Z is 4 / -2 = -2 and column3.Z is 6 / -2 = -3. A point at z
    // = -1 gets 2 - 3 = -1 over w = 1, and one at z = -3 gets 6 - 3 = 3 over w = 3, so near to far
    // maps to -1 to 1, looking down -z.
    m.column2 = {(r + l) / (r - l), (t + b) / (t - b), (znear + zfar) / (znear - zfar), -1};
    m.column3.Z = 2 * znear * zfar / (znear - zfar);
    m.column3.W = 0;
    return m;
}

engine::Pose ConversionUtility::ApiWorldToEngineWorld(const engine::Pose& pose) {
    // The world matrix stands on the left, so it applies after the pose's own transform; no z flip
    // happens here.
    const engine::Matrix4x4 m = ZVFrame::GetWorldMatrixFromEngineToNative() * GetTMatrix(pose);
    return {GetPositionFromTMatrix(m), GetRotationFromTMatrix(m)};
}

engine::Matrix4x4 ConversionUtility::EnginePoseToCVMatrix(const engine::Pose& pose) {
    return ConjugateByDiagonal(GetTMatrix(pose), kVisionFlip);
}

engine::Matrix4x4 ConversionUtility::EngineMatrixToCVMatrix(const engine::Matrix4x4& matrix) {
    return ConjugateByDiagonal(matrix, kVisionFlip);
}

}  // namespace dirudu::sdk
