/*
 * Writes and reads the observer messages in a fixed binary layout and holds the pose arithmetic of
 * the session. Each Serialize and Deserialize checks the room left from index with Fits, works at
 * fixed offsets after the four-byte id, and moves index past the message only on success, so a
 * refused message changes neither index nor fields. Poses pass through WritePose and ReadPose,
 * while TransformUtil does not touch the wire.
 */
#include "apps/share/observer/ThirdObserverMessages.h"

#include <cmath>
#include <optional>

#include "apps/share/observer/SerializeHelper.h"
#include "engine/app/Debug.h"

namespace dirudu::observer {
namespace {

// Whether need bytes remain from index. With size 60 and need 20, index 40 fits and 41 does not.
// The test against size comes before the subtraction, which is unsigned and would wrap to a huge
// number for an index past the end.
bool Fits(std::size_t size, int index, int need) {
    return index >= 0 && static_cast<std::size_t>(index) <= size && size - static_cast<std::size_t>(index) >= static_cast<std::size_t>(need);
}

void WritePose(std::span<std::uint8_t> buffer, int offset, const engine::Pose& pose) {
    const float values[7] = {pose.position.x, pose.position.y, pose.position.z, pose.rotation.x,
                             pose.rotation.y, pose.rotation.z, pose.rotation.w};
    // The last float starts at offset + 24 and ends at offset + 28, which is kPoseBytes. Room is
    // not checked here; the caller's Fits has done so.
    for (int i = 0; i < 7; ++i) SerializeHelper::GetBytes(buffer, offset + 4 * i, values[i]);
}

// The phone's poses are outside input: every float must be finite and the rotation a unit
// quaternion, or close enough to be normalised.
std::optional<engine::Pose> ReadPose(std::span<const std::uint8_t> buffer, std::size_t offset) {
    float values[7];
    for (int i = 0; i < 7; ++i) {
        values[i] = SerializeHelper::ReadFloat(buffer, offset + 4 * static_cast<std::size_t>(i));
        // This has to come before the length test: a NaN length compares false with the tolerance
        // and would pass there.
        if (!std::isfinite(values[i])) return std::nullopt;
    }
    const engine::Quaternion rotation(values[3], values[4], values[5], values[6]);
    const double length = std::sqrt(double{rotation.x} * rotation.x + double{rotation.y} * rotation.y +
                                    double{rotation.z} * rotation.z + double{rotation.w} * rotation.w);
    // A rotation (0, 0, 0, 1.04) has length 1.04 and is scaled back to (0, 0, 0, 1); one of length
    // 1.1 is refused. An all-zero rotation is refused too, so the division below never meets a
    // zero length.
    if (std::abs(length - 1.0) > kRotationLengthTolerance) return std::nullopt;
    const auto scale = static_cast<float>(1.0 / length);
    return engine::Pose({values[0], values[1], values[2]},
                        {rotation.x * scale, rotation.y * scale, rotation.z * scale, rotation.w * scale});
}

}  // namespace

bool SyncCameraParameterMessage::Serialize(std::span<std::uint8_t> dstBuffer, int& index) const {
    if (!Fits(dstBuffer.size(), index, kSize)) {
        engine::Debug::LogError("[SyncCameraParameterMessage] Serialize buffer not enough");
        return false;
    }
    SerializeHelper::GetBytes(dstBuffer, index, static_cast<std::int32_t>(ID()));
    SerializeHelper::GetBytes(dstBuffer, index + 4, cameraFov);
    SerializeHelper::GetBytes(dstBuffer, index + 8, cameraAspect);
    SerializeHelper::GetBytes(dstBuffer, index + 12, static_cast<std::int32_t>(resolutionX));
    SerializeHelper::GetBytes(dstBuffer, index + 16, static_cast<std::int32_t>(resolutionY));
    index += kSize;
    return true;
}

bool SyncCameraParameterMessage::Deserialize(std::span<const std::uint8_t> srcBuffer, int& index) {
    if (!Fits(srcBuffer.size(), index, kSize)) return false;
    // The id at offset 0 is skipped, not compared, so the caller must already have picked the
    // message type by it.
    const auto at = static_cast<std::size_t>(index);
    const float fov = SerializeHelper::ReadFloat(srcBuffer, at + 4);
    const float aspect = SerializeHelper::ReadFloat(srcBuffer, at + 8);
    if (!std::isfinite(fov) || !std::isfinite(aspect)) return false;
    cameraFov = fov;
    cameraAspect = aspect;
    resolutionX = SerializeHelper::ReadInt32(srcBuffer, at + 12);
    resolutionY = SerializeHelper::ReadInt32(srcBuffer, at + 16);
    index += kSize;
    return true;
}

bool SyncViewerAndTargetPoseMessage::Serialize(std::span<std::uint8_t> dstBuffer, int& index) const {
    if (!Fits(dstBuffer.size(), index, kSize)) {
        engine::Debug::LogError("[SyncViewerAndTargetPoseMessage] Serialize buffer not enough");
        return false;
    }
    SerializeHelper::GetBytes(dstBuffer, index, static_cast<std::int32_t>(ID()));
    WritePose(dstBuffer, index + 4, viewerPose);
    // The viewer pose fills bytes 4 to 31 and the target pose bytes 32 to 59, which makes up the
    // 60 of kSize.
    WritePose(dstBuffer, index + 4 + kPoseBytes, targetPose);
    index += kSize;
    return true;
}

bool SyncViewerAndTargetPoseMessage::Deserialize(std::span<const std::uint8_t> srcBuffer, int& index) {
    if (!Fits(srcBuffer.size(), index, kSize)) return false;
    const auto at = static_cast<std::size_t>(index);
    const auto viewer = ReadPose(srcBuffer, at + 4);
    const auto target = ReadPose(srcBuffer, at + 4 + kPoseBytes);
    // Both poses must be good before either field is set, so the record never mixes a new viewer
    // with an old target.
    if (!viewer || !target) return false;
    viewerPose = *viewer;
    targetPose = *target;
    index += kSize;
    return true;
}

bool SyncOnlyViewerPoseMessage::Serialize(std::span<std::uint8_t> dstBuffer, int& index) const {
    if (!Fits(dstBuffer.size(), index, kSize)) {
        engine::Debug::LogError("[SyncOnlyViewerPoseMessage] Serialize buffer not enough");
        return false;
    }
    SerializeHelper::GetBytes(dstBuffer, index, static_cast<std::int32_t>(ID()));
    WritePose(dstBuffer, index + 4, viewerPose);
    index += kSize;
    return true;
}

bool SyncOnlyViewerPoseMessage::Deserialize(std::span<const std::uint8_t> srcBuffer, int& index) {
    if (!Fits(srcBuffer.size(), index, kSize)) return false;
    const auto viewer = ReadPose(srcBuffer, static_cast<std::size_t>(index) + 4);
    if (!viewer) return false;
    viewerPose = *viewer;
    index += kSize;
    return true;
}

bool StopSessionMessage::Serialize(std::span<std::uint8_t> dstBuffer, int& index) const {
    if (!Fits(dstBuffer.size(), index, kSize)) {
        engine::Debug::LogError("[StopSessionMessage] Serialize buffer not enough");
        return false;
    }
    SerializeHelper::GetBytes(dstBuffer, index, static_cast<std::int32_t>(ID()));
    index += kSize;
    return true;
}

// The message is its id alone, so only the length is checked and nothing is stored.
bool StopSessionMessage::Deserialize(std::span<const std::uint8_t> srcBuffer, int& index) {
    if (!Fits(srcBuffer.size(), index, kSize)) return false;
    index += kSize;
    return true;
}

// Solves lhs∘result = rhs. With lhs at (1, 0, 0) and rhs at (3, 0, 0), both unrotated, the result
// is at (2, 0, 0).
engine::Pose TransformUtil::GetRelativePose(const engine::Pose& lhs, const engine::Pose& rhs) {
    const engine::Quaternion inverse = engine::Quaternion::Inverse(lhs.rotation);
    return {inverse * (rhs.position - lhs.position), inverse * rhs.rotation};
}

// The base rotation is found first, because lhs's position must be turned by it before being
// subtracted. With lhs unrotated at (1, 0, 0) and rhs at (3, 0, 0) turned 180° about y, the turned
// position is (-1, 0, 0) and the base lies at (4, 0, 0).
engine::Pose TransformUtil::GetBasePose(const engine::Pose& lhs, const engine::Pose& rhs) {
    const engine::Quaternion rotation = rhs.rotation * engine::Quaternion::Inverse(lhs.rotation);
    return {rhs.position - rotation * lhs.position, rotation};
}

// The identity pose seen from pose: an unrotated pose at (2, 0, 0) gives (-2, 0, 0).
engine::Pose TransformUtil::InversePose(const engine::Pose& pose) { return GetRelativePose(pose, engine::Pose::identity); }

engine::Pose TransformUtil::CalculateRelativeTargetPose(const engine::Pose& thirdSpaceToFirstSpace, const engine::Pose& currentPose,
                                                        const engine::Pose& currentTargetPose) {
    // Both poses must be in the first space before they are compared. With unrotated poses, a base
    // at (4, 0, 0) carries (1, 0, 0) to (5, 0, 0), which a target at (3, 0, 0) sees at (2, 0, 0).
    const engine::Pose carried = currentPose.GetTransformedBy(thirdSpaceToFirstSpace);
    return GetRelativePose(currentTargetPose, carried);
}

}  // namespace dirudu::observer
