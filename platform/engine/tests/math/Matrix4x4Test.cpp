/*
 * Checks Matrix4x4 from its storage layout up to the transforms built on it. Vectors are columns,
 * so translation sits in column 3 and in a product the rightmost matrix acts first. The later
 * tests take matrices apart again, through the inverse, the rotation and the scale, and compare
 * with the parts that went in, allowing for float error.
 */
#include "engine/math/Matrix4x4.h"

#include "MathTestUtil.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Matrix4x4, StorageIsColumnMajor)
{
    Matrix4x4 m = Matrix4x4::Translate(Vector3(1, 2, 3));
    EXPECT_EQ(m.m03, 1.0f);
    // Element 12 is column 3 * 4 + row 0. Named fields and the two-argument form give the row
    // first, so m(1, 3) is the y translation.
    EXPECT_EQ(m[12], 1.0f);
    EXPECT_EQ(m(1, 3), 2.0f);
    EXPECT_EQ(m.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(m.GetRow(2), Vector4(0, 0, 1, 3));
    m.SetColumn(0, Vector4(5, 6, 7, 8));
    EXPECT_EQ(m.m10, 6.0f);
    EXPECT_EQ(m.m30, 8.0f);
    EXPECT_EQ(m.Transpose().m03, 8.0f);
}

TEST(Matrix4x4, TrsAppliesScaleThenRotationThenTranslation)
{
    Quaternion q = Quaternion::Euler(0, 90, 0);
    Matrix4x4 m = Matrix4x4::TRS(Vector3(10, 0, 0), q, Vector3(2, 2, 2));
    // Forward is scaled to length 2, turned to (2, 0, 0), then moved by 10 to x = 12.
    // MultiplyVector leaves the move out and gives 2.
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::forward), Vector3(12, 0, 0)));
    EXPECT_TRUE(Near(m.MultiplyPoint(Vector3::forward), Vector3(12, 0, 0)));
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward), Vector3(2, 0, 0)));
    EXPECT_TRUE(m == Matrix4x4::Translate(Vector3(10, 0, 0)) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(Vector3(2, 2, 2)));
}

TEST(Matrix4x4, TrsTimesInverseIsIdentity)
{
    Matrix4x4 m = Matrix4x4::TRS(Vector3(1, -2, 3), Quaternion::Euler(10, 20, 30), Vector3(1, 2, 0.5f));
    EXPECT_TRUE(m * m.Inverse() == Matrix4x4::identity);
    EXPECT_TRUE(m.Inverse() * m == Matrix4x4::identity);
    EXPECT_TRUE(Near(m.Inverse().MultiplyPoint(m.MultiplyPoint(Vector3(4, 5, 6))), Vector3(4, 5, 6)));
    // The determinant is the product of the scales, 1 * 2 * 0.5; rotation and translation don't
    // change it.
    EXPECT_NEAR(m.Determinant(), 1.0f, 1e-4f);
    // A scale of zero flattens an axis and can't be undone, so the inverse is the zero matrix.
    // Callers can detect a singular input by that.
    EXPECT_TRUE(Matrix4x4::Scale(Vector3(0, 1, 1)).Inverse() == Matrix4x4::zero);
    EXPECT_TRUE(Matrix4x4::identity.IsIdentity());
    EXPECT_FALSE(m.IsIdentity());
}

TEST(Matrix4x4, RotationAndLossyScaleExtraction)
{
    Quaternion q = Quaternion::Euler(15, 70, -20);
    Matrix4x4 m = Matrix4x4::TRS(Vector3(1, 2, 3), q, Vector3(2, 3, 4));
    EXPECT_EQ(m.Rotation(), q);
    EXPECT_TRUE(Near(m.LossyScale(), Vector3(2, 3, 4)));
    EXPECT_TRUE(Near(m.GetPosition(), Vector3(1, 2, 3)));
    EXPECT_TRUE(m.ValidTRS());
    // A mirrored matrix has to report a negative scale, which column lengths alone would lose.
    EXPECT_TRUE(Near(Matrix4x4::Scale(Vector3(-1, 1, 1)).LossyScale(), Vector3(-1, 1, 1)));
}

TEST(Matrix4x4, ProjectionsMapTheFrustumToClipSpace)
{
    // With a 90 degree vertical field of view and aspect 2, the view at distance 1 is 1 high and 2
    // wide on either side of the axis, so (2, 1, -1) is a near corner. The camera looks along
    // negative z, and depth runs from -1 at the near plane to 1 at the far plane after the divide
    // by w.
    Matrix4x4 p = Matrix4x4::Perspective(90, 2.0f, 1.0f, 10.0f);
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(0, 0, -1)), Vector3(0, 0, -1)));
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(0, 0, -10)), Vector3(0, 0, 1)));
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(2, 1, -1)), Vector3(1, 1, -1)));

    Matrix4x4 o = Matrix4x4::Ortho(0, 100, 0, 50, -1, 1);
    // The corners of the given box go to -1 and 1; z = 0 is midway between the depth limits and
    // stays 0.
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(0, 0, 0)), Vector3(-1, -1, 0)));
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(100, 50, 0)), Vector3(1, 1, 0)));
}

TEST(Matrix4x4, LookAtPlacesTheObject)
{
    Matrix4x4 m = Matrix4x4::LookAt(Vector3(1, 0, 0), Vector3(1, 0, 5), Vector3::up);
    // The result places an object at the first point, facing the second; it is not a view matrix,
    // which would be the inverse. Here the target lies straight ahead, so only the translation
    // remains.
    EXPECT_TRUE(m == Matrix4x4::Translate(Vector3(1, 0, 0)));
    Matrix4x4 side = Matrix4x4::LookAt(Vector3::zero, Vector3(3, 0, 0), Vector3::up);
    EXPECT_TRUE(Near(side.MultiplyVector(Vector3::forward), Vector3::right));
    EXPECT_EQ(side.Rotation(), Quaternion::Euler(0, 90, 0));
}
