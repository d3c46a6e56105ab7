/*
 * Checks random cell maps by their results: how many cells carry the asked value, whether repeated
 * maps reach each cell, and that an impossible request yields no map and an error in the log. Maps
 * are indexed column first, map[x][y].
 */
#include "ui/math/MathUtility.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/host/Host.h"
#include "engine/tests/support/EngineTestSupport.h"

namespace dirudu {
namespace {

int Count(const std::vector<std::vector<int>>& map, int value) {
    int count = 0;
    for (const auto& column : map)
        for (int cell : column) count += cell == value ? 1 : 0;
    return count;
}

TEST(MathUtilityTest, ARandomMapMarksExactlyTheAskedCells) {
    engine::Host host;
    struct Case {
        int count, width, height;
    };
    // For 5 cells in a 4 by 4 map, 16 - 5 = 11 must hold the filler -1. A 0 by 0 map with no cells
    // asked is a valid request and has no columns.
    for (const Case& c : std::vector<Case>{{6, 2, 3}, {0, 2, 3}, {5, 4, 4}, {1, 1, 1}, {0, 0, 0}}) {
        const auto map = MathUtility::GetRandomMap(7, -1, c.count, c.width, c.height);
        ASSERT_TRUE(map) << c.count;
        ASSERT_EQ(static_cast<int>(map->size()), c.width);
        for (const auto& column : *map) EXPECT_EQ(static_cast<int>(column.size()), c.height);
        EXPECT_EQ(Count(*map, 7), c.count);
        EXPECT_EQ(Count(*map, -1), c.width * c.height - c.count);
    }
}

TEST(MathUtilityTest, ARandomMapReachesEveryCell) {
    engine::Host host;
    std::vector<int> hits(6, 0);
    // With even odds, a given cell of the six stays unmarked through 200 runs with a chance of
    // (5/6)^200, about 1e-16.
    for (int run = 0; run < 200; ++run) {
        const auto map = MathUtility::GetRandomMap(1, 0, 1, 3, 2);
        ASSERT_TRUE(map);
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 2; ++y) hits[y * 3 + x] += (*map)[x][y];
    }
    for (int cell = 0; cell < 6; ++cell) EXPECT_GT(hits[cell], 0) << cell;
}

TEST(MathUtilityTest, ARandomMapTooSmallForItsCellsIsRefused) {
    engine::Host host;
    engine::testing::LogCapture log;
    // Seven values exceed 2 * 3 = 6 cells; below, one value exceeds -2 * 3 = -6.
    EXPECT_FALSE(MathUtility::GetRandomMap(1, 0, 7, 2, 3));
    EXPECT_FALSE(MathUtility::GetRandomMap(1, 0, 1, -2, 3));
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Create map failed! Effective value count exceeds map size !"));
}

}  // namespace
}  // namespace dirudu
