/*
 * Checks the conversions between the engine's frame and the native one, whose z axes point
 * opposite ways, and the frame with y reversed that computer vision uses. Poses are converted out
 * and back, and the matrix in between is also compared with one built by hand, because two wrong
 * signs that cancel would survive the round trip alone. Projections are compared with fixed
 * entries and with the engine's own frustum.
 */
#include "sdk/core/math/ConversionUtility.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dirudu {
namespace {

using sdk::ConversionUtility;

void ExpectPoseNear(const engine::Pose& actual, const engine::Pose& expected) {
    EXPECT_NEAR(actual.position.x, expected.position.x, 1e-5f);
    EXPECT_NEAR(actual.position.y, expected.position.y, 1e-5f);
    EXPECT_NEAR(actual.position.z, expected.position.z, 1e-5f);
    // A quaternion and its negation describe the same rotation, so the sign of the dot product is
    // dropped: both 1 and -1 pass.
    EXPECT_NEAR(std::fabs(engine::Quaternion::Dot(actual.rotation, expected.rotation)), 1.0f, 1e-5f);
}

TEST(ConversionUtilityTest, EnginePosesBecomeNativeMatricesWithZReversedAndBack) {
    const engine::Pose cases[] = {
        engine::Pose::identity,
        {{0.1f, 1.6f, 2.5f}, engine::Quaternion::Euler(10, 20, 30)},
        {{-3, 0, -1}, engine::Quaternion::Euler(-80, 170, 5)},
        {{0, 0, 0}, engine::Quaternion::Euler(0, 180, 0)},
    };
    for (const engine::Pose& pose : cases) {
        SCOPED_TRACE(&pose - cases);
        NativeMat4f api;
        ConversionUtility::EnginePoseToApiPose(pose, api);
        const engine::Quaternion q = pose.rotation;
        // Mirroring z negates the z position and the x and y parts of the quaternion, while z and
        // w stay. A position of (0.1, 1.6, 2.5) therefore has to arrive as (0.1, 1.6, -2.5).
        const engine::Matrix4x4 expected = engine::Matrix4x4::TRS(
            {pose.position.x, pose.position.y, -pose.position.z}, {-q.x, -q.y, q.z, q.w}, engine::Vector3::one);
        for (int i = 0; i < 16; ++i) EXPECT_NEAR(api.ToEngineMat4f()[i], expected[i], 1e-5f) << i;

        engine::Pose back;
        ConversionUtility::ApiPoseToEnginePose(api, back);
        ExpectPoseNear(back, pose);
    }
    NativeMat4f identity;
    ConversionUtility::EnginePoseToApiPose(engine::Pose::identity, identity);
    EXPECT_EQ(identity.ToEngineMat4f(), engine::Matrix4x4::identity);
}

TEST(ConversionUtilityTest, ProjectionFromTangents) {
    // The tangents are given as left, right, top, bottom. With -1 and 1 the horizontal scale is 2
    // / (1 - -1) = 1, and the off-centre terms in column 2 vanish because the opposite edges add
    // up to zero.
    const NativeMat4f symmetric = ConversionUtility::GetProjectionMatrixFromFov({-1, 1, 1, -1}, 0.1f, 100.0f);
    EXPECT_EQ(symmetric.column2.X, 0.0f);
    EXPECT_EQ(symmetric.column2.Y, 0.0f);
    EXPECT_EQ(symmetric.column0.X, 1.0f);
    EXPECT_EQ(symmetric.column1.Y, 1.0f);
    EXPECT_EQ(symmetric.column2.W, -1.0f);
    EXPECT_EQ(symmetric.column3.W, 0.0f);

    // An off-centre frustum is the engine's own for the same edges at the near plane.
    const float n = 0.3f, f = 50.0f;
    const NativeFov4f fov(-0.4f, 0.6f, 0.5f, -0.2f);
    // A tangent times the near distance gives the edge on the near plane, here -0.4 * 0.3 = -0.12
    // on the left.
    const engine::Matrix4x4 engine = engine::Matrix4x4::Frustum(fov.left_tan * n, fov.right_tan * n,
                                                                fov.bottom_tan * n, fov.top_tan * n, n, f);
    const engine::Matrix4x4 ours = ConversionUtility::GetProjectionMatrixFromFov(fov, n, f).ToEngineMat4f();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(ours[i], engine[i], 1e-4f) << i;
}

TEST(ConversionUtilityTest, RotationsComeBackFromTheLookOfColumnsTwoAndOne) {
    const engine::Quaternion rotation = engine::Quaternion::Euler(25, -40, 12);
    const engine::Matrix4x4 scaled = ConversionUtility::GetTMatrix({1, 2, 3}, rotation, {2, 3, 4});
    EXPECT_EQ(ConversionUtility::GetPositionFromTMatrix(scaled), (engine::Vector3{1, 2, 3}));
    EXPECT_NEAR(std::fabs(engine::Quaternion::Dot(ConversionUtility::GetRotationFromTMatrix(scaled), rotation)), 1.0f,
                1e-5f)
        << "the scale drops out";
    // Straight up, projected on the floor: no forward left.
    EXPECT_EQ(ConversionUtility::GetRotationFromTMatrix(engine::Matrix4x4::zero), engine::Quaternion::identity);

    EXPECT_EQ(ConversionUtility::ConvertPosition({1, 2, 3}), (engine::Vector3{1, 2, -3}));
    const engine::Quaternion q = ConversionUtility::ConvertOrientation({0.1f, 0.2f, 0.3f, 0.9f});
    // Compared part by part as a vector, so a quaternion with all four signs flipped fails here,
    // unlike in the dot product checks.
    EXPECT_EQ((engine::Vector4{q.x, q.y, q.z, q.w}), (engine::Vector4{-0.1f, -0.2f, 0.3f, 0.9f}));
}

TEST(ConversionUtilityTest, ComputerVisionMatricesReverseY) {
    const engine::Pose pose{{1, 2, 3}, engine::Quaternion::Euler(0, 90, 0)};
    const engine::Matrix4x4 cv = ConversionUtility::EnginePoseToCVMatrix(pose);
    EXPECT_EQ(cv.GetPosition(), (engine::Vector3{1, -2, 3}));
    // A point one metre ahead of the pose and one above it in the y-down frame.
    const engine::Vector3 ahead = cv.MultiplyPoint({0, 1, 1});
    // The yaw of 90 turns the step ahead into +x, giving 1 + 1 = 2. In y the result is -2 + 1 =
    // -1, which shows that y is reversed on the point going in as well as on the result; reversing
    // the result alone would give -(2 + 1) = -3.
    EXPECT_NEAR(ahead.x, 2.0f, 1e-5f);
    EXPECT_NEAR(ahead.y, -1.0f, 1e-5f);
    EXPECT_NEAR(ahead.z, 3.0f, 1e-5f);
    EXPECT_EQ(ConversionUtility::EngineMatrixToCVMatrix(ConversionUtility::GetTMatrix(pose)), cv);
}

}  // namespace
}  // namespace dirudu
