/*
 * Pins the scalar helpers to values worked out by hand, with weight on the edges where an obvious
 * implementation would differ: ties in rounding, the sign of zero, empty ranges, negative inputs
 * and angles across the 0/360 seam. The functions keep no state between calls; SmoothDamp, the one
 * that needs a history, has the caller hold its velocity.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Mathf;

TEST(Mathf, RoundsHalfToEven)
{
    // A tie goes to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2. Other values
    // go to the nearest integer.
    struct Case { float in; float out; };
    for (const Case& c : std::vector<Case>{{0.5f, 0.0f}, {1.5f, 2.0f}, {2.5f, 2.0f}, {-0.5f, -0.0f}, {-1.5f, -2.0f},
                                           {-2.5f, -2.0f}, {2.4f, 2.0f}, {2.6f, 3.0f}, {-2.6f, -3.0f}}) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
    // Floor goes towards negative infinity, where an integer cast would cut -0.5 to 0.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    EXPECT_EQ(Mathf::CeilToInt(1.01f), 2);
}

TEST(Mathf, SignOfZeroIsOne)
{
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
}

TEST(Mathf, InterpolationClampsWhereTheNameSaysSo)
{
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // An empty range would divide by zero; the answer is defined as 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 0.5f), 0.5f);
    // t * t * (3 - 2t) at 0.25 is 0.0625 * 2.5 = 0.15625.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    // Only 1 remains and the step is 3, so the result stops at the target.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
}

TEST(Mathf, AnglesWrapTheShortWay)
{
    struct Case { float current, target, delta; };
    // Differences land above -180 and up to 180: 0 to 270 is -90, while exactly half a turn stays
    // positive.
    for (const Case& c : std::vector<Case>{{0, 90, 90}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, 270, -90},
                                           {720, 0, 0}, {-30, 30, 60}}) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.delta, 1e-4f) << c.current << " -> " << c.target;
    }
    // The result is not wrapped: half of the 20 degree difference on top of 350 is 360, not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
    // A step larger than the remaining 20 degrees returns the target as it was passed in, 10 and
    // not 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f, 1e-4f);
}

TEST(Mathf, RepeatAndPingPong)
{
    EXPECT_FLOAT_EQ(Mathf::Repeat(5.5f, 2.0f), 1.5f);
    // Negative input wraps upwards: -0.5 + 2 = 1.5, where fmod would keep -0.5. The length itself
    // wraps to 0.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-0.5f, 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(4.0f, 2.0f), 0.0f);
    // The pattern repeats every twice the length, here 4. At 3 it is on its way back down, 2 - 1 =
    // 1, and 4.5 is 0.5 into the next round.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.5f, 2.0f), 1.5f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.5f, 2.0f), 0.5f);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershootAndRespectsMaxSpeed)
{
    float value = 0.0f, velocity = 0.0f;
    float previous = value;
    for (int frame = 0; frame < 120; ++frame) {
        // SmoothDamp reads and updates velocity, so the same variable must be carried from frame
        // to frame. The 120 steps span 2 seconds, over 13 smooth times, enough to settle within
        // the tolerance.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.15f, Mathf::Infinity, 1.0f / 60.0f);
        EXPECT_LE(value, 10.0f);
        EXPECT_GE(value, previous);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);

    // First step of the critically damped formula, worked by hand: omega = 2 / 0.5 = 4, x = 0.4.
    velocity = 0.0f;
    float first = Mathf::SmoothDamp(0.0f, 1.0f, velocity, 0.5f, Mathf::Infinity, 0.1f);
    // An approximation of e^-x in which 0.16 and 0.064 are x squared and x cubed.
    float exp = 1.0f / (1.0f + 0.4f + 0.48f * 0.16f + 0.235f * 0.064f);
    // The start is 1 below the target and x adds 0.4 to that offset, so 1.4 * exp of it remains.
    // The velocity is omega * 0.4 * exp = 1.6 * exp.
    EXPECT_NEAR(first, 1.0f - 1.4f * exp, 1e-5f);
    EXPECT_NEAR(velocity, 1.6f * exp, 1e-5f);

    // Speed limit: the change per smooth time never exceeds maxSpeed * smoothTime.
    velocity = 0.0f;
    float limited = Mathf::SmoothDamp(0.0f, 100.0f, velocity, 1.0f, 2.0f, 0.1f);
    // At a top speed of 2, a step of 0.1 can cover at most 0.2, although the target is 100 away.
    EXPECT_LT(limited, 0.2f + 1e-4f);
    EXPECT_GT(limited, 0.0f);

    // A zero step leaves the value where it is.
    velocity = 1.0f;
    EXPECT_EQ(Mathf::SmoothDamp(3.0f, 5.0f, velocity, 0.1f, Mathf::Infinity, 0.0f), 3.0f);
}

TEST(Mathf, PowersOfTwoAndApproximately)
{
    EXPECT_EQ(Mathf::NextPowerOfTwo(1), 1);
    EXPECT_EQ(Mathf::NextPowerOfTwo(5), 8);
    EXPECT_EQ(Mathf::NextPowerOfTwo(1024), 1024);
    EXPECT_EQ(Mathf::NextPowerOfTwo(1025), 2048);
    // 700 is 188 above 512 and 324 below 1024, so the lower power wins.
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(700), 512);
    EXPECT_TRUE(Mathf::IsPowerOfTwo(64));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(65));
    // Zero needs its own exclusion, since the usual x & (x - 1) test would accept it.
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    // Adding 1e-7 to 1.0f lands on the very next float, a difference that must count as rounding
    // noise.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(Mathf::Log(8.0f, 2.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(-2.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
}
