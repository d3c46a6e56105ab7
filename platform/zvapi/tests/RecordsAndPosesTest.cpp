/*
 * Checks the memory layout of the records that cross the C interface, and the conversion between
 * engine poses and native matrices. The conversion is tried first in memory, with ToNativeMatrix
 * and FromNativeMatrix as a round trip, and then through the library's tracking and HMD calls. One
 * rule ties the pose tests together: position z changes sign between the two sides, while x and y
 * keep theirs.
 */
#include <cstddef>

#include "SimulatorTestSupport.h"

namespace zvsim::testing {
namespace {

TEST(RecordsTest, FieldsSitWhereTheNativeLayoutPutsThem) {
    EXPECT_EQ(sizeof(ZVVector2f), 8u);
    EXPECT_EQ(sizeof(ZVVector3f), 12u);
    EXPECT_EQ(sizeof(ZVVector4f), 16u);
    EXPECT_EQ(sizeof(ZVMat3f), 36u);
    EXPECT_EQ(sizeof(ZVMat4f), 64u);
    EXPECT_EQ(sizeof(ZVFov4f), 16u);
    EXPECT_EQ(sizeof(ZVResolution), 8u);
    EXPECT_EQ(sizeof(ZVDistortionParams), 32u);
    // Three columns of four 4-byte floats come first: 3 x 16 = 48.
    EXPECT_EQ(offsetof(ZVMat4f, column3), 48u);
    EXPECT_EQ(offsetof(ZVMat3f, column2), 24u);
    EXPECT_EQ(offsetof(ZVFov4f, top_tan), 8u);
    EXPECT_EQ(offsetof(ZVFov4f, bottom_tan), 12u);
    EXPECT_EQ(offsetof(ZVDistortionParams, distortParams7), 28u);
    // Column-major: the 16 floats of column k are entries 4k .. 4k+3.
    ZVMat4f m = ToNativeMatrix(engine::Pose({1, 2, 3}, engine::Quaternion::identity));
    // Reading 16 floats on from column0.X relies on the columns being packed without gaps, as the
    // size of 64 and the offset of 48 above confirm.
    const float* floats = &m.column0.X;
    EXPECT_FLOAT_EQ(floats[12], 1);
    EXPECT_FLOAT_EQ(floats[13], 2);
    EXPECT_FLOAT_EQ(floats[14], -3);
    EXPECT_FLOAT_EQ(floats[15], 1);
}

TEST(NativePoseTest, EnginePosesCrossWithZAndTheRotationMirrored) {
    const engine::Pose poses[] = {
        engine::Pose::identity,
        {{0.1f, -0.2f, 0.3f}, engine::Quaternion::Euler(10, 20, 30)},
        {{-1, 2, 5}, engine::Quaternion::Euler(-80, 170, 5)},
        {{0, 0, -2}, engine::Quaternion::Euler(0, 180, 0)},
    };
    for (const engine::Pose& pose : poses) {
        const ZVMat4f m = ToNativeMatrix(pose);
        EXPECT_FLOAT_EQ(m.column3.Z, -pose.position.z);
        // The native rotation is (-x, -y, z, w): engine forward (0, 0, 1) maps to the mirror
        // of the engine's rotated forward.
        const engine::Vector3 forward = pose.rotation * engine::Vector3::forward;
        // Column 2 is where the native +z axis goes. For the half turn in the list the engine's
        // forward becomes (0, 0, -1), so the column is (0, 0, -1) too.
        EXPECT_NEAR(m.column2.X, -forward.x, 1e-5f);
        EXPECT_NEAR(m.column2.Y, -forward.y, 1e-5f);
        EXPECT_NEAR(m.column2.Z, forward.z, 1e-5f);
        ExpectPoseNear(FromNativeMatrix(m), pose);
    }
}

class PoseBoundaryTest : public SimulatorTest {};

TEST_F(PoseBoundaryTest, AScriptedPoseComesBackMirroredThroughTheLibrary) {
    const engine::Pose pose({0.25f, 1.5f, -0.75f}, engine::Quaternion::Euler(15, -40, 5));
    // The keyframe and the request below use the same time, so the pose that comes back is the
    // scripted one itself.
    sim().AddPoseKeyframe(Simulator::kClockStart, pose);
    const Tracking t = StartTracking();
    uint64_t handle = 0;
    ASSERT_EQ(ZVHeadTrackingAcquireTrackingPose(t.tracking, t.head, Simulator::kClockStart, &handle), ZV_SUCCESS);
    ZVMat4f matrix{};
    ASSERT_EQ(ZVTrackingPoseGetPose(t.tracking, handle, &matrix), ZV_SUCCESS);
    EXPECT_FLOAT_EQ(matrix.column3.X, 0.25f);
    EXPECT_FLOAT_EQ(matrix.column3.Y, 1.5f);
    EXPECT_FLOAT_EQ(matrix.column3.Z, 0.75f);
    ExpectPoseNear(FromNativeMatrix(matrix), pose);
    EXPECT_EQ(ZVTrackingPoseDestroy(t.tracking, handle), ZV_SUCCESS);
}

TEST_F(PoseBoundaryTest, TheLeftDisplaySitsLeftOfTheHead) {
    uint64_t hmd = 0;
    ASSERT_EQ(ZVHMDCreate(&hmd), ZV_SUCCESS);
    ZVMat4f left{}, camera{};
    ASSERT_EQ(ZVHMDGetEyePoseFromHead(hmd, ZV_DEVICE_LEFT_DISPLAY, &left), ZV_SUCCESS);
    ASSERT_EQ(ZVHMDGetEyePoseFromHead(hmd, ZV_DEVICE_RGB_CAMERA, &camera), ZV_SUCCESS);
    EXPECT_FLOAT_EQ(left.column3.X, -0.032f);
    // The RGB camera is 2 cm in front of the head: native z is negative.
    EXPECT_FLOAT_EQ(camera.column3.Z, -0.02f);
    // Converting back turns -0.02 into +0.02, in front of the head for the engine.
    ExpectPoseNear(FromNativeMatrix(camera), engine::Pose({0, 0.025f, 0.02f}, engine::Quaternion::identity));
}

}  // namespace
}  // namespace zvsim::testing
