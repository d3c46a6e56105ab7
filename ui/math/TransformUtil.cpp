#include "ui/math/TransformUtil.h"

namespace dirudu::TransformUtil {

using engine::Pose;
using engine::Quaternion;
using engine::Vector3;

Vector3 GetForwardUsingGravity(const Vector3& /*position*/, const Vector3& forward) {
    // The horizontal plane through any point has world up as its normal, so the projection
    // does not depend on where it passes.
    return Vector3::Normalize(Vector3::ProjectOnPlane(forward, Vector3::up));
}

Pose GetPoseUsingGravity(const Vector3& position, const Vector3& forward, float distance) {
    const Vector3 flat = GetForwardUsingGravity(position, forward);
    return Pose(position + flat * distance, Quaternion::LookRotation(flat, Vector3::up));
}

Pose GetPoseAlignWithHorizon(const Vector3& position, const Vector3& forward, float distance) {
    const Vector3 up = Vector3::Cross(Vector3::Cross(forward, Vector3::up), forward);
    return Pose(position + forward * distance, Quaternion::LookRotation(forward, up));
}

}  // namespace dirudu::TransformUtil
