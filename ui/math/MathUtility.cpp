#include "ui/math/MathUtility.h"

#include <algorithm>
#include <numeric>

#include "engine/app/Debug.h"
#include "foundation/text/RandomHelper.h"

namespace dirudu {

std::optional<std::vector<std::vector<int>>> MathUtility::GetRandomMap(int effectiveVal, int ineffectiveVal,
                                                                       int effectiveCount, int mapWidth,
                                                                       int mapHeight) {
    mapWidth = std::max(mapWidth, 0);
    mapHeight = std::max(mapHeight, 0);
    effectiveCount = std::max(effectiveCount, 0);
    const long long cells = static_cast<long long>(mapWidth) * mapHeight;
    if (cells < effectiveCount) {
        engine::Debug::LogError("Create map failed! Effective value count exceeds map size !");
        return std::nullopt;
    }
    std::vector<std::vector<int>> map(mapWidth, std::vector<int>(mapHeight, ineffectiveVal));
    std::vector<int> unpicked(static_cast<size_t>(cells));
    std::iota(unpicked.begin(), unpicked.end(), 0);
    static RandomHelper random;
    for (int i = 0; i < effectiveCount; ++i) {
        // Swap-remove keeps the draw uniform over the numbers not yet picked.
        const int at = random.GetRandomInt(0, static_cast<int>(unpicked.size()));
        const int number = unpicked[at];
        unpicked[at] = unpicked.back();
        unpicked.pop_back();
        map[number % mapWidth][number / mapWidth] = effectiveVal;
    }
    return map;
}

}  // namespace dirudu
