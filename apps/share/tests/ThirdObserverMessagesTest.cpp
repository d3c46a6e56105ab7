/*
 * Pins the byte layouts of the observer messages, their refusal of bad input, and the pose algebra
 * between the observer's space and the wearer's. Messages go through Serialised into bytes, which
 * are compared with literals, or edited and read back through Deserialize. Both directions move an
 * index passed by reference, so the tests check where it stands after success and after refusal.
 * Poses are compared through ExpectNear, which allows for rounding.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "apps/share/observer/SerializeHelper.h"
#include "apps/share/observer/ThirdObserverMessages.h"

namespace dirudu::observer {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The 0xAA fill makes a byte that Serialize skips differ from an expected zero. The default room
// of 64 holds the longest message here, 60 bytes; the final index gives the trimmed length.
Bytes Serialised(const IBaseMessage& message, std::size_t room = 64) {
    Bytes buffer(room, 0xAA);
    int index = 0;
    EXPECT_TRUE(message.Serialize(buffer, index));
    buffer.resize(static_cast<std::size_t>(index));
    return buffer;
}

void ExpectNear(const engine::Pose& a, const engine::Pose& b) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(a.position[i], b.position[i], 1e-4f) << i;
    // q and -q are one rotation.
    const float dot = a.rotation.x * b.rotation.x + a.rotation.y * b.rotation.y + a.rotation.z * b.rotation.z +
                      a.rotation.w * b.rotation.w;
    // For unit quaternions this is the cosine of half the angle between them, so 0.9999 still
    // admits about 1.6 degrees.
    EXPECT_NEAR(std::abs(dot), 1.0f, 1e-4f);
}

const engine::Pose kSomePose{{1.5f, -2.0f, 0.25f}, engine::Quaternion::Normalize({0.1f, 0.7f, -0.2f, 0.6f})};
const engine::Pose kOtherPose{{-0.5f, 3.0f, 2.0f}, engine::Quaternion::Normalize({-0.3f, 0.1f, 0.9f, 0.2f})};

TEST(ThirdObserverMessages, LayoutsAreLittleEndianWithTheirIdFirst) {
    EXPECT_EQ(Serialised(SyncCameraParameterMessage(60.0f, 1.7777778f, 1920, 1080)),
              (Bytes{0x01, 0, 0, 0, 0x00, 0x00, 0x70, 0x42, 0x39, 0x8E, 0xE3, 0x3F, 0x80, 0x07, 0, 0, 0x38, 0x04, 0, 0}));

    const Bytes viewer = Serialised(SyncOnlyViewerPoseMessage(engine::Pose::identity));
    // An identity pose takes 4 bytes of id, 12 of position and 16 of rotation as x, y, z, w. Only
    // w is non-zero: 1.0f is 0x3F800000, whose two upper bytes fall at 30 and 31.
    Bytes expected(32, 0);
    expected[0] = 3;
    expected[30] = 0x80;
    expected[31] = 0x3F;
    EXPECT_EQ(viewer, expected);

    const Bytes both = Serialised(SyncViewerAndTargetPoseMessage(engine::Pose::identity, engine::Pose::identity));
    // 4 + 2 * 28 = 60. The assertion stops the test before a shorter buffer makes end() - 4
    // invalid.
    ASSERT_EQ(both.size(), 60u);
    EXPECT_EQ(both[0], 2);
    EXPECT_EQ((Bytes(both.end() - 4, both.end())), (Bytes{0, 0, 0x80, 0x3F}));
    EXPECT_EQ(Serialised(StopSessionMessage()), (Bytes{6, 0, 0, 0}));
}

TEST(ThirdObserverMessages, SerializeRefusesShortRoomWithoutMovingTheIndex) {
    const SyncViewerAndTargetPoseMessage message(kSomePose, kOtherPose);
    Bytes buffer(70, 0xAA);
    int index = 11;  // 59 bytes left
    EXPECT_FALSE(message.Serialize(buffer, index));
    EXPECT_EQ(index, 11);
    EXPECT_EQ(buffer, Bytes(70, 0xAA));
    // 70 - 10 leaves exactly the 60 bytes needed, so the limit itself is accepted.
    index = 10;
    EXPECT_TRUE(message.Serialize(buffer, index));
    EXPECT_EQ(index, 70);
}

TEST(ThirdObserverMessages, RoundTripIgnoresThePayloadIdField) {
    Bytes camera = Serialised(SyncCameraParameterMessage(45.0f, 0.5f, 720, 1440));
    camera[0] = 9;  // the envelope already chose the class
    SyncCameraParameterMessage readCamera;
    int index = 0;
    ASSERT_TRUE(readCamera.Deserialize(camera, index));
    EXPECT_EQ(index, 20);
    EXPECT_EQ(readCamera.cameraFov, 45.0f);
    EXPECT_EQ(readCamera.cameraAspect, 0.5f);
    EXPECT_EQ(readCamera.resolutionX, 720);
    EXPECT_EQ(readCamera.resolutionY, 1440);

    const Bytes poses = Serialised(SyncViewerAndTargetPoseMessage(kSomePose, kOtherPose));
    SyncViewerAndTargetPoseMessage readPoses;
    index = 0;
    ASSERT_TRUE(readPoses.Deserialize(poses, index));
    EXPECT_EQ(index, 60);
    // Compared with a tolerance because reading a pose normalises its rotation, whereas the
    // camera's floats above must come back exactly.
    ExpectNear(readPoses.viewerPose, kSomePose);
    ExpectNear(readPoses.targetPose, kOtherPose);
}

TEST(ThirdObserverMessages, DropsShortPayloadsAndUnusablePoses) {
    const Bytes good = Serialised(SyncOnlyViewerPoseMessage(kSomePose));
    // Each case starts from a copy of the valid payload, so the rotation is its only defect. Its
    // floats start at 16, after the 4-byte id and three position floats.
    auto withRotation = [&](float x, float y, float z, float w) {
        Bytes bytes = good;
        SerializeHelper::GetBytes(bytes, 16, x);
        SerializeHelper::GetBytes(bytes, 20, y);
        SerializeHelper::GetBytes(bytes, 24, z);
        SerializeHelper::GetBytes(bytes, 28, w);
        return bytes;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    Bytes badPosition = good;
    SerializeHelper::GetBytes(badPosition, 8, inf);
    const std::vector<Bytes> refused = {
        Bytes(good.begin(), good.end() - 1),
        withRotation(nan, 0, 0, 1),
        withRotation(0, 0, 0, 0),
        withRotation(0, 0, 0, 2),
        badPosition,
    };
    for (std::size_t i = 0; i < refused.size(); ++i) {
        // Starting from another valid pose shows that a refused payload leaves no partly written
        // fields behind.
        SyncOnlyViewerPoseMessage message(kOtherPose);
        int index = 0;
        EXPECT_FALSE(message.Deserialize(refused[i], index)) << i;
        EXPECT_EQ(index, 0) << i;
        ExpectNear(message.viewerPose, kOtherPose);
    }

    SyncOnlyViewerPoseMessage nearlyUnit;
    int index = 0;
    // A length of 1.02 is accepted and scaled to 1, while the length 2 above is refused.
    ASSERT_TRUE(nearlyUnit.Deserialize(withRotation(0, 0, 0, 1.02f), index));
    EXPECT_FLOAT_EQ(nearlyUnit.viewerPose.rotation.w, 1.0f);

    SyncCameraParameterMessage camera;
    index = 0;
    // One byte short of the 20 the message needs; the 3-byte stop below is likewise one short of
    // its id.
    const Bytes shortCamera(19, 0);
    EXPECT_FALSE(camera.Deserialize(shortCamera, index));
    StopSessionMessage stop;
    const Bytes shortStop(3, 6);
    EXPECT_FALSE(stop.Deserialize(shortStop, index));
}

TEST(ThirdObserverPoseAlgebra, IdentitiesAndComposition) {
    ExpectNear(TransformUtil::GetBasePose(kSomePose, kSomePose), engine::Pose::identity);
    ExpectNear(TransformUtil::GetRelativePose(kSomePose, kSomePose), engine::Pose::identity);
    ExpectNear(TransformUtil::GetRelativePose(engine::Pose::identity, kSomePose), kSomePose);

    // The base pose carries lhs onto rhs; the inverse undoes a pose.
    const engine::Pose base = TransformUtil::GetBasePose(kSomePose, kOtherPose);
    ExpectNear(kSomePose.GetTransformedBy(base), kOtherPose);
    ExpectNear(kSomePose.GetTransformedBy(TransformUtil::InversePose(kSomePose)), engine::Pose::identity);
    // The relative pose placed in its frame gives the pose back.
    ExpectNear(TransformUtil::GetRelativePose(kSomePose, kOtherPose).GetTransformedBy(kSomePose), kOtherPose);

    // The observed head lands on the real head, and the viewer then sits where the wearer expects.
    const engine::Pose head{{0.0f, 1.6f, 0.0f}, engine::Quaternion::Normalize({0.0f, 0.38f, 0.0f, 0.92f})};
    const engine::Pose space = TransformUtil::GetBasePose(kOtherPose, head);
    const engine::Pose relative = TransformUtil::CalculateRelativeTargetPose(space, kSomePose, head);
    // Both sides give the viewer in the wearer's space: one through the head's frame, the other
    // through the transform that carries kOtherPose onto the head.
    ExpectNear(relative.GetTransformedBy(head), kSomePose.GetTransformedBy(space));
}

}  // namespace
}  // namespace dirudu::observer
