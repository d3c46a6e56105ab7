#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Pose.h"
#include "sdk/core/math/NativeFov4f.h"
#include "sdk/core/math/NativeMat4f.h"

namespace dirudu::sdk {

// Every pose that crosses to the native library goes through here. The engine's frame is
// left-handed (x right, y up, z forward); the native frame reverses z; the computer-vision frame
// reverses y. Rotations rebuilt from a matrix are look rotations of its columns 2 and 1, which
// drops any scale; a degenerate forward gives the identity. (In namespace sdk: the toolkit has a
// ConversionUtility of its own, for dates.)
class ConversionUtility {
public:
    // Translation-rotation(-scale) matrices.
    static engine::Matrix4x4 GetTMatrix(const engine::Vector3& position, const engine::Quaternion& rotation);
    static engine::Matrix4x4 GetTMatrix(const engine::Vector3& position, const engine::Quaternion& rotation,
                                        const engine::Vector3& scale);
    static engine::Matrix4x4 GetTMatrix(const engine::Pose& pose) { return GetTMatrix(pose.position, pose.rotation); }
    static engine::Vector3 GetPositionFromTMatrix(const engine::Matrix4x4& matrix);
    static engine::Quaternion GetRotationFromTMatrix(const engine::Matrix4x4& matrix);

    // (x, y, -z) and (-x, -y, z, w).
    static engine::Vector3 ConvertPosition(const engine::Vector3& position);
    static engine::Quaternion ConvertOrientation(const engine::Quaternion& rotation);

    // An engine pose as the native rigid matrix: position (x, y, -z), rotation (-x, -y, z, w).
    static void EnginePoseToApiPose(const engine::Pose& enginePose, NativeMat4f& apiPose);
    // A native pose matrix as an engine pose: S·A·S with S = diag(1, 1, -1, 1), its column 3 and
    // the rotation of its upper 3x3 block.
    static void ApiPoseToEnginePose(const NativeMat4f& apiPose, engine::Pose& enginePose);
    static void ApiPoseToEngineMatrix(const NativeMat4f& apiPose, engine::Matrix4x4& engineMatrix);

    // The perspective matrix of a field of view in coordinates (signed tangents).
    static NativeMat4f GetProjectionMatrixFromFov(const NativeFov4f& fov, float znear, float zfar);

    // A pose of the native world placed in the engine's world through the frame's world offset.
    static engine::Pose ApiWorldToEngineWorld(const engine::Pose& pose);

    // C·T·C and C·M·C with C = diag(1, -1, 1, 1).
    static engine::Matrix4x4 EnginePoseToCVMatrix(const engine::Pose& pose);
    static engine::Matrix4x4 EngineMatrixToCVMatrix(const engine::Matrix4x4& matrix);
};

}  // namespace dirudu::sdk
