/*
 * Implements the colour constants, widening from bytes, colour-space conversion, blending and the
 * conversion to and from HSV. Linear and Gamma run red, green and blue through the Mathf curves
 * and pass alpha through, while blending treats all four channels alike. RGBToHSV picks the
 * dominant channel and leaves the arithmetic to HsvHelper; HSVToRGB goes back by splitting the hue
 * circle into six sectors.
 */
#include "engine/math/Color.h"

#include "engine/math/Color32.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

const Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
const Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
const Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
const Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
const Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
// Not the pure 1, 1, 0: the values equal bytes 255, 235 and 4 divided by 255.
const Color Color::yellow{1.0f, 0.921568632f, 0.0156862754f, 1.0f};
const Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
const Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
const Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
const Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
const Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

Color::Color(const Color32& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

float Color::MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

Color Color::Linear() const
{
    return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a};
}

Color Color::Gamma() const
{
    return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a};
}

Color Color::Lerp(const Color& x, const Color& y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

Color Color::LerpUnclamped(const Color& x, const Color& y, float t)
{
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

namespace {
// Offset places the dominant channel on a hue circle of six units: red 0, green 2, blue 4. The
// difference of the other two channels shifts the hue by at most one unit either way.
void HsvHelper(float offset, float dominant, float one, float two, float& h, float& s, float& v)
{
    v = dominant;
    // Black has neither hue nor saturation, and leaving here avoids dividing by v.
    if (v == 0.0f) {
        s = 0.0f;
        h = 0.0f;
        return;
    }
    float smallest = one > two ? two : one;
    float diff = v - smallest;
    if (diff != 0.0f) {
        s = diff / v;
        h = offset + (one - two) / diff;
    } else {
        // All channels are equal here, so one - two is 0 as well; RGBToHSV sends greys to the red
        // case, which gives hue 0.
        s = 0.0f;
        h = offset + (one - two);
    }
    h /= 6.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 / 6, about -0.083, which
    // wraps to 0.917.
    if (h < 0.0f) h += 1.0f;
}
} // namespace

void Color::RGBToHSV(const Color& c, float& h, float& s, float& v)
{
    // Blue must be strictly largest, so ties fall to a later case: cyan (0, 1, 1) is handled as
    // green and gives (2 + 1) / 6 = 0.5.
    if (c.b > c.g && c.b > c.r) HsvHelper(4.0f, c.b, c.r, c.g, h, s, v);
    else if (c.g > c.r) HsvHelper(2.0f, c.g, c.b, c.r, h, s, v);
    else HsvHelper(0.0f, c.r, c.g, c.b, h, s, v);
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr)
{
    Color result = white;
    if (s == 0.0f) {
        result.r = result.g = result.b = v;
    } else if (v == 0.0f) {
        result.r = result.g = result.b = 0.0f;
    } else {
        float hue = h * 6.0f;
        int sector = static_cast<int>(std::floor(hue));
        // Position within the sector, 0 to 1. Of the values below, p is the weakest channel, q
        // falls from v to p across a sector and t rises from p to v.
        float f = hue - static_cast<float>(sector);
        float p = v * (1.0f - s);
        float q = v * (1.0f - s * f);
        float t = v * (1.0f - s * (1.0f - f));
        // The remainder keeps the sign in C++, so 6 is added and the remainder taken again: sector
        // -1 becomes 5, and hue 1 (sector 6) lands on red like hue 0.
        switch (((sector % 6) + 6) % 6) {
        case 0: result = {v, t, p}; break;
        case 1: result = {q, v, p}; break;
        case 2: result = {p, v, t}; break;
        case 3: result = {p, q, v}; break;
        case 4: result = {t, p, v}; break;
        default: result = {v, p, q}; break;
        }
        if (!hdr) {
            result.r = Mathf::Clamp01(result.r);
            result.g = Mathf::Clamp01(result.g);
            result.b = Mathf::Clamp01(result.b);
        }
    }
    result.a = 1.0f;
    return result;
}

bool operator==(const Color& x, const Color& y) { return static_cast<Vector4>(x) == static_cast<Vector4>(y); }

} // namespace engine
