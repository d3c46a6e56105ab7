/*
 * Pins the conventions of the engine's vector types with small worked inputs: the direction of the
 * axes, the tolerance inside ==, the results for zero-length input, and the conversions between
 * two, three and four components. The tests share no state, so they can be read in any order.
 * Results of trigonometry and of repeated steps are compared through Near, the rest directly.
 */
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include "MathTestUtil.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Vector3, LeftHandedAxesAndCross)
{
    // By components (1,0,0) x (0,1,0) = (0,0,1), so forward is +z. Swapping the operands flips the
    // sign, which is why up x right gives back.
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
    EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::right), Vector3::back);
    EXPECT_EQ(-Vector3::left, Vector3::right);
    EXPECT_EQ(Vector3::down + Vector3::up, Vector3::zero);
}

TEST(Vector3, EqualityUsesTheEngineTolerance)
{
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1.000001f, 2, 3));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1.0001f, 2, 3));
}

TEST(Vector3, NormalizeMagnitudeAndTinyVectors)
{
    Vector3 v(3, 0, 4);
    EXPECT_FLOAT_EQ(v.Magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(v.SqrMagnitude(), 25.0f);
    EXPECT_EQ(v.Normalized(), Vector3(0.6f, 0, 0.8f));
    // A length of 1e-6 counts as no direction at all, so the result is zero and not (1,0,0).
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::zero);
    EXPECT_FLOAT_EQ(Vector3::Distance(Vector3::zero, v), 5.0f);
    v.Normalize();
    EXPECT_FLOAT_EQ(v.Magnitude(), 1.0f);
}

TEST(Vector3, AnglesProjectionsAndClamp)
{
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::forward), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::left), 180.0f);
    // A zero vector has no direction; the angle is defined as 0 instead of the NaN a division by
    // its length would give.
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::zero, Vector3::left), 0.0f);
    // Turning forward to right is clockwise seen from above: positive about up.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f);

    // The length of the second vector cancels out: the dot product 15 over the squared length 25
    // is 0.6, and 0.6 * (0,5,0) = (0,3,0).
    EXPECT_EQ(Vector3::Project(Vector3(2, 3, 4), Vector3(0, 5, 0)), Vector3(0, 3, 0));
    EXPECT_EQ(Vector3::Project(Vector3(2, 3, 4), Vector3::zero), Vector3::zero);
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(2, 3, 4), Vector3::up), Vector3(2, 0, 4));
    // A zero normal describes no plane, so nothing is taken away from the input.
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3(2, 3, 4), Vector3::zero), Vector3(2, 3, 4));
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 0, 10), 2), Vector3(0, 0, 2));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 0, 1), 2), Vector3(0, 0, 1));
    EXPECT_EQ(Vector3::Scale(Vector3(1, 2, 3), Vector3(2, 3, 4)), Vector3(2, 6, 12));
    EXPECT_EQ(Vector3::Min(Vector3(1, 5, 3), Vector3(2, 3, 4)), Vector3(1, 3, 3));
    EXPECT_EQ(Vector3::Max(Vector3(1, 5, 3), Vector3(2, 3, 4)), Vector3(2, 5, 4));
}

TEST(Vector3, InterpolationAndMovement)
{
    Vector3 a(0, 0, 0), b(10, 0, 0);
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), Vector3(20, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(a, b, 4.0f), Vector3(4, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(a, b, 40.0f), b);
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::forward, Vector3::right, 0.5f),
                     Vector3(0.70710678f, 0, 0.70710678f)));
    // The angle limit is in radians: a quarter of pi is half of the 90 degree turn, hence the same
    // vector as Slerp at 0.5.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward, Vector3::right, 3.14159265f / 4.0f, 0.0f),
                     Vector3(0.70710678f, 0, 0.70710678f)));

    Vector3 pos = a, velocity;
    // velocity carries over from call to call, so it must live outside the loop. 200 steps of 1/60
    // s are about 3.3 s, many times the 0.2 s smoothing time.
    for (int i = 0; i < 200; ++i) pos = Vector3::SmoothDamp(pos, Vector3(1, 2, 3), velocity, 0.2f, 1e9f, 1.0f / 60.0f);
    EXPECT_TRUE(Near(pos, Vector3(1, 2, 3), 1e-3f));
}

TEST(Vector2, BasicsAndConversions)
{
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2::right), Vector2::up);
    EXPECT_EQ(Vector2(3, 4).Normalized(), Vector2(0.6f, 0.8f));
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero, Vector2(0, 10), 1), Vector2(0, 1));
    Vector3 widened = Vector2(1, 2);
    EXPECT_EQ(widened, Vector3(1, 2, 0));
    EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
    // Halves go to the even neighbour: 2.5 becomes 2, while 3.5 becomes 4.
    EXPECT_EQ(Vector2Int::RoundToInt(Vector2(2.5f, 3.5f)), Vector2Int(2, 4));
    Vector4 v4 = Vector3(1, 2, 3);
    EXPECT_EQ(v4, Vector4(1, 2, 3, 0));
    EXPECT_FLOAT_EQ(Vector4(1, 1, 1, 1).Magnitude(), 2.0f);
}
