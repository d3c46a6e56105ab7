/*
 * Reinterprets 32-bit patterns as floats and back, and joins floats into text.
 */
#include "sdk/core/math/ConvertUtility.h"

#include <bit>

#include "foundation/text/StringUtility.h"

namespace dirudu {

// The bits are kept, not the number: 1065353216 (0x3F800000) gives 1.0f.
float ConvertUtility::IntBitsToFloat(std::int32_t value) { return std::bit_cast<float>(value); }

std::int32_t ConvertUtility::FloatToRawIntBits(float value) { return std::bit_cast<std::int32_t>(value); }

std::string ConvertUtility::ToString(std::span<const float> data) {
    std::string text;
    for (float value : data) text += StringUtility::Format("{0} ", value);
    return text;
}

}  // namespace dirudu
