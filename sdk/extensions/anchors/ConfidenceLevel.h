#pragma once

namespace dirudu {

// How sure the map is of a feature point, best first.
enum class ConfidenceLevel { Nice = 0, Good = 1, Normal = 2, Poor = 3, Bad = 4, VeryBad = 5 };

}  // namespace dirudu
