#pragma once
// The observer messages exchanged over the room link; their byte layouts are the contract with the
// observer's phone. Every payload starts with its own id (little-endian) and all fields are
// little-endian; a pose is position x, y, z then rotation x, y, z, w as floats.
#include "apps/share/observer/RoomLinkMessages.h"
#include "engine/math/Pose.h"

namespace dirudu::observer {

enum class EThirdObserverMessageID : int {
    ESyncCameraParameterMessage = 1,
    ESyncViewerAndTargetPoseMessage = 2,
    ESyncOnlyViewerPoseMessage = 3,
    EFrameDataMessage = 4,
    ESliceMessage = 5,
    EStopSessionMessage = 6,
};

// Bytes of one pose on the wire.
inline constexpr int kPoseBytes = 28;
// A received rotation whose length is within this of 1 is normalised; one farther off is refused.
inline constexpr float kRotationLengthTolerance = 0.05f;

class SyncCameraParameterMessage : public IBaseMessage {
public:
    static constexpr int kSize = 20;
    SyncCameraParameterMessage() = default;
    SyncCameraParameterMessage(float fov, float aspect, int width, int height)
        : cameraFov(fov), cameraAspect(aspect), resolutionX(width), resolutionY(height) {}

    int ID() const override { return static_cast<int>(EThirdObserverMessageID::ESyncCameraParameterMessage); }
    bool Serialize(std::span<std::uint8_t> dstBuffer, int& index) const override;
    bool Deserialize(std::span<const std::uint8_t> srcBuffer, int& index) override;
    void BecomeUnused() override {}
    void Release() override {}

    float cameraFov = 0.0f;
    float cameraAspect = 0.0f;
    int resolutionX = 0;
    int resolutionY = 0;
};

class SyncViewerAndTargetPoseMessage : public IBaseMessage {
public:
    static constexpr int kSize = 4 + 2 * kPoseBytes;
    SyncViewerAndTargetPoseMessage() = default;
    SyncViewerAndTargetPoseMessage(const engine::Pose& viewer, const engine::Pose& target)
        : viewerPose(viewer), targetPose(target) {}

    int ID() const override { return static_cast<int>(EThirdObserverMessageID::ESyncViewerAndTargetPoseMessage); }
    bool Serialize(std::span<std::uint8_t> dstBuffer, int& index) const override;
    bool Deserialize(std::span<const std::uint8_t> srcBuffer, int& index) override;
    void BecomeUnused() override {}
    void Release() override {}

    engine::Pose viewerPose;
    engine::Pose targetPose;
};

class SyncOnlyViewerPoseMessage : public IBaseMessage {
public:
    static constexpr int kSize = 4 + kPoseBytes;
    SyncOnlyViewerPoseMessage() = default;
    explicit SyncOnlyViewerPoseMessage(const engine::Pose& viewer) : viewerPose(viewer) {}

    int ID() const override { return static_cast<int>(EThirdObserverMessageID::ESyncOnlyViewerPoseMessage); }
    bool Serialize(std::span<std::uint8_t> dstBuffer, int& index) const override;
    bool Deserialize(std::span<const std::uint8_t> srcBuffer, int& index) override;
    void BecomeUnused() override {}
    void Release() override {}

    engine::Pose viewerPose;
};

class StopSessionMessage : public IBaseMessage {
public:
    static constexpr int kSize = 4;
    int ID() const override { return static_cast<int>(EThirdObserverMessageID::EStopSessionMessage); }
    bool Serialize(std::span<std::uint8_t> dstBuffer, int& index) const override;
    bool Deserialize(std::span<const std::uint8_t> srcBuffer, int& index) override;
    void BecomeUnused() override {}
    void Release() override {}
};

// Pose algebra of the observer session: A∘B = (A.p + A.q·B.p, A.q·B.q).
class TransformUtil {
public:
    // rhs expressed in the frame of lhs.
    static engine::Pose GetRelativePose(const engine::Pose& lhs, const engine::Pose& rhs);
    // The base pose B with B∘lhs = rhs.
    static engine::Pose GetBasePose(const engine::Pose& lhs, const engine::Pose& rhs);
    static engine::Pose InversePose(const engine::Pose& pose);
    // thirdSpaceToFirstSpace∘currentPose expressed in the frame of currentTargetPose.
    static engine::Pose CalculateRelativeTargetPose(const engine::Pose& thirdSpaceToFirstSpace, const engine::Pose& currentPose,
                                                    const engine::Pose& currentTargetPose);
};

}  // namespace dirudu::observer
