#pragma once

#include <cstdint>

namespace engine {

// The engine's one source of chance for what a scene does (which pet hatches, where a shake
// starts): drawn from the system's entropy unless InitState fixes the seed, so that a scripted
// run repeats exactly. Main thread only, like the scene objects that ask it. Not for secrets.
class Random {
public:
    static void InitState(std::uint32_t seed);
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A number in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
};

}  // namespace engine
