#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace dirudu {

// Bit casts between 32-bit integers and floats (NaN payloads survive), and float lists as text.
class ConvertUtility {
public:
    static float IntBitsToFloat(std::int32_t value);
    static std::int32_t FloatToRawIntBits(float value);
    // Each float's default text followed by one blank ("1 2 " for [1, 2]; "" for none).
    static std::string ToString(std::span<const float> data);
};

}  // namespace dirudu
