#pragma once

#include <optional>
#include <vector>

namespace dirudu {

// Stateless geometry and grid helpers of the UI kit.
class MathUtility {
public:
    // A mapWidth x mapHeight grid, indexed [x][y], holding ineffectiveVal everywhere except
    // effectiveCount distinct cells, chosen uniformly at random, that hold effectiveVal. Null,
    // with a logged error, when the grid has fewer cells than effectiveCount. Negative sizes and
    // counts count as 0.
    static std::optional<std::vector<std::vector<int>>> GetRandomMap(int effectiveVal, int ineffectiveVal,
                                                                     int effectiveCount, int mapWidth, int mapHeight);
};

}  // namespace dirudu
