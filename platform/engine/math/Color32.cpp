/*
 * Narrows float colours to bytes and blends byte colours channel by channel.
 */
#include "engine/math/Color32.h"

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
// Clamping comes first because converting an out-of-range float to uint8_t is undefined. 0.5 gives
// 127.5, which rounds to the even 128.
uint8_t ToByte(float f) { return static_cast<uint8_t>(Mathf::Round(Mathf::Clamp01(f) * 255.0f)); }
} // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(const Color32& x, const Color32& y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

Color32 Color32::LerpUnclamped(const Color32& x, const Color32& y, float t)
{
    auto mix = [t](uint8_t p, uint8_t q) {
        // The bytes promote to int, so q - p may be negative.
        float v = p + (q - p) * t;
        return static_cast<uint8_t>(Mathf::Clamp(v, 0.0f, 255.0f));
    };
    return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
}

} // namespace engine
