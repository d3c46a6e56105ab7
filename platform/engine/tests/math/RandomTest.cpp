/*
 * Checks that seeding the engine's random generator makes its integer draws repeatable, and that
 * integer and float ranges keep to their bounds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Random.h"

namespace engine {
namespace {

std::vector<int> Draws(int count) {
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) draws.push_back(Random::Range(0, 33));
    return draws;
}

TEST(RandomTest, AFixedSeedRepeatsItsDrawsWithinTheirRanges) {
    Random::InitState(7);
    const std::vector<int> first = Draws(64);
    Random::InitState(7);
    EXPECT_EQ(Draws(64), first);
    Random::InitState(8);
    EXPECT_NE(Draws(64), first);
    for (int draw : first) {
        EXPECT_GE(draw, 0);
        EXPECT_LT(draw, 33);
    }
    for (int i = 0; i < 64; ++i) {
        // The upper bound differs by overload: the integer draws above must stay below 33, while a
        // float may equal 0.75.
        const float value = Random::Range(0.5f, 0.75f);
        EXPECT_GE(value, 0.5f);
        EXPECT_LE(value, 0.75f);
    }
    EXPECT_EQ(Random::Range(4, 4), 4) << "an empty range gives its start";
    EXPECT_EQ(Random::Range(1.5f, 1.0f), 1.5f);
}

}  // namespace
}  // namespace engine
