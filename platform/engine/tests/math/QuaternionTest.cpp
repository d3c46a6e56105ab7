/*
 * Checks rotations in three ways: against other ways of building the same rotation, by what they
 * do to known vectors, and by reading angles or an axis back out. Comparisons between quaternions
 * rely on their own equality, which treats q and -q as the same rotation, as the last test shows.
 * That matters because two correct results may differ in sign. Vectors and angles are compared
 * with the tolerant helpers from MathTestUtil.h.
 */
#include "engine/math/Quaternion.h"

#include "MathTestUtil.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

TEST(Quaternion, EulerRotatesZThenXThenY)
{
    Quaternion q = Quaternion::Euler(30, 45, 60);
    // The rightmost factor acts first, so this product applies the z turn, then x, then y.
    // Swapping factors would give another rotation for these angles.
    Quaternion composed = Quaternion::AngleAxis(45, Vector3::up) * Quaternion::AngleAxis(30, Vector3::right) *
                          Quaternion::AngleAxis(60, Vector3::forward);
    EXPECT_EQ(q, composed);
}

TEST(Quaternion, RotatingVectorsFollowsTheLeftHandedConvention)
{
    struct Case { Vector3 euler; Vector3 in; Vector3 out; };
    // The rows with two angles depend on the order. For {90, 90, 0} the pitch takes forward to
    // down and the yaw leaves it there; yaw first would give right, which the pitch would not
    // move.
    for (const Case& c : std::vector<Case>{
             {{0, 90, 0}, Vector3::forward, Vector3::right},
             {{0, -90, 0}, Vector3::forward, Vector3::left},
             {{90, 0, 0}, Vector3::forward, Vector3::down},
             {{-90, 0, 0}, Vector3::forward, Vector3::up},
             {{0, 0, 90}, Vector3::right, Vector3::up},
             {{0, 180, 0}, Vector3::right, Vector3::left},
             {{90, 90, 0}, Vector3::forward, Vector3::down},
             {{0, 90, 90}, Vector3::right, Vector3::up},
         }) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.in, c.out)) << c.euler;
    }
}

TEST(Quaternion, EulerAnglesReadBackInZeroTo360)
{
    struct Case { Vector3 in; Vector3 out; };
    // Pitch has only a quarter turn to either side, so 120 about x comes back as 60 with yaw and
    // roll of 180, the same rotation. At a pitch of 90 or 270, yaw and roll turn about one axis
    // and can't be told apart; the whole turn is then reported as yaw.
    for (const Case& c : std::vector<Case>{
             {{0, 0, 0}, {0, 0, 0}},
             {{30, 45, 60}, {30, 45, 60}},
             {{10, 200, 300}, {10, 200, 300}},
             {{0, -90, 0}, {0, 270, 0}},
             {{-30, 0, 0}, {330, 0, 0}},
             {{0, 0, -45}, {0, 0, 315}},
             {{0, 450, 0}, {0, 90, 0}},
             {{120, 0, 0}, {60, 180, 180}},
             {{90, 30, 0}, {90, 30, 0}},
             {{270, 30, 0}, {270, 30, 0}},
         }) {
        Vector3 back = Quaternion::Euler(c.in).EulerAngles();
        EXPECT_TRUE(NearAngles(back, c.out)) << c.in;
        // The range is half open: 360 itself must come back as 0, and negative angles must be
        // lifted.
        EXPECT_GE(back.x, 0.0f);
        EXPECT_LT(back.x, 360.0f);
        EXPECT_GE(back.y, 0.0f);
        EXPECT_LT(back.y, 360.0f);
        EXPECT_GE(back.z, 0.0f);
        EXPECT_LT(back.z, 360.0f);
        // Different angles can describe one rotation, so the rotations themselves are compared as
        // well.
        EXPECT_EQ(Quaternion::Euler(back), Quaternion::Euler(c.in)) << c.in;
    }
}

TEST(Quaternion, LookRotation)
{
    EXPECT_EQ(Quaternion::LookRotation(Vector3::forward), Quaternion::identity);
    EXPECT_EQ(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(Quaternion::LookRotation(Vector3::back), Quaternion::Euler(0, 180, 0));
    // Looking straight down needs an explicit up hint, because the default one is parallel to the
    // view direction and would leave the roll undefined.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::down, Vector3::forward), Quaternion::Euler(90, 0, 0));
    // Degenerate input: zero forward, forward parallel to up, zero up.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    EXPECT_EQ(Quaternion::LookRotation(Vector3::up), Quaternion::identity);
    EXPECT_EQ(Quaternion::LookRotation(Vector3(0, -3, 0)), Quaternion::identity);
    EXPECT_EQ(Quaternion::LookRotation(Vector3::right, Vector3::zero), Quaternion::identity);

    // Forward is exact; up is only a hint in the forward/up plane.
    Vector3 f(1, 1, 2);
    Quaternion q = Quaternion::LookRotation(f, Vector3::up);
    EXPECT_TRUE(Near(q * Vector3::forward, f.Normalized()));
    Vector3 up = q * Vector3::up;
    // The real up is the hint with its part along f removed, so it is perpendicular to f while
    // still leaning upwards. A level right axis confirms that no roll crept in.
    EXPECT_NEAR(Vector3::Dot(up, f), 0.0f, 1e-5f);
    EXPECT_GT(up.y, 0.0f);
    EXPECT_NEAR(Vector3::Dot(q * Vector3::right, Vector3::up), 0.0f, 1e-5f);
}

TEST(Quaternion, AngleAxisAndBack)
{
    Quaternion q = Quaternion::AngleAxis(90, Vector3::up);
    EXPECT_EQ(q, Quaternion::Euler(0, 90, 0));
    float angle = 0;
    Vector3 axis;
    // The axis needn't have unit length: (0, 0, 2) is normalised and reads back as forward.
    Quaternion::AngleAxis(40, Vector3(0, 0, 2)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 40.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3::forward));
    Quaternion::identity.ToAngleAxis(angle, axis);
    // Only the angle is checked, since an identity rotation has no particular axis.
    EXPECT_NEAR(angle, 0.0f, 1e-3f);
    EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::zero), Quaternion::identity);
}

TEST(Quaternion, FromToRotationIncludingOppositeVectors)
{
    struct Case { Vector3 from, to; };
    // For opposite vectors the cross product is zero and any perpendicular axis would do, so the
    // loop checks where the vector ends up and not which quaternion was chosen.
    for (const Case& c : std::vector<Case>{{Vector3::forward, Vector3::right},
                                           {Vector3(1, 2, 3), Vector3(-2, 0.5f, 1)},
                                           {Vector3::up, Vector3::up},
                                           {Vector3::forward, Vector3::back},
                                           {Vector3::right, Vector3::left},
                                           {Vector3::up, Vector3::down}}) {
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Near(q * c.from.Normalized(), c.to.Normalized())) << c.from << " -> " << c.to;
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::forward, Vector3::right), Quaternion::Euler(0, 90, 0));
}

TEST(Quaternion, SlerpAngleAndRotateTowards)
{
    Quaternion a = Quaternion::identity;
    Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    // Slerp clamps t to 1 and stops at b; the unclamped form goes on past it, twice 90 giving 180.
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b);
    EXPECT_EQ(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0));
    // At the halfway point normalised linear and spherical interpolation agree by symmetry;
    // elsewhere they may differ.
    EXPECT_EQ(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    // The angle is that of the shorter way round: a yaw of 270 is 90 the other way.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Euler(0, 270, 0)), 90.0f, 1e-3f);
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 30.0f), Quaternion::Euler(0, 30, 0));
    // A step larger than the 90 degrees left ends exactly at b.
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 300.0f), b);

    // Slerp takes the short way even when b is stored with the opposite sign.
    Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    // The dot product of a and negB is negative, about -0.707. Without flipping one of them, the
    // path would run the long way, through 270 degrees.
    EXPECT_EQ(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0));
}

TEST(Quaternion, EqualityInverseAndComposition)
{
    Quaternion q = Quaternion::Euler(10, 20, 30);
    Quaternion neg{-q.x, -q.y, -q.z, -q.w};
    EXPECT_EQ(q, neg);
    // One degree of roll must still count as different, which bounds how loose the equality may
    // be.
    EXPECT_NE(q, Quaternion::Euler(10, 20, 31));
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity);
    Vector3 v(1, 2, 3);
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * v), v));
    // A zero quaternion has no length to divide by, so it becomes the identity instead of NaN.
    EXPECT_EQ(Quaternion::Normalize(Quaternion(0, 0, 0, 0)), Quaternion::identity);
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-6f);
}
