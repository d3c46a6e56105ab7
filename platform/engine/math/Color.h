/*
 * Defines a four-channel float colour with component-wise arithmetic that does not clamp, so sums
 * and products may leave 0..1. A Color32 widens to it implicitly, and the forward declaration
 * keeps that header out of this one.
 */
#pragma once

#include "engine/math/Vector4.h"

namespace engine {

struct Color32;

// Linear floating-point colour, channels nominally 0..1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default colour is transparent black, whereas the constructor given three channels sets
    // alpha to 1.
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    Color(const Color32& c); // NOLINT: byte colour widens implicitly like the engine's
    explicit operator Vector4() const { return {r, g, b, a}; }

    static const Color red, green, blue, white, black, yellow, cyan, magenta, gray, grey, clear;

    // An index other than 0, 1 or 2 reaches alpha; there is no range check.
    float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

    // The weights add up to 1, so white gives 1. Alpha plays no part.
    float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float MaxColorComponent() const;
    Color Linear() const;
    Color Gamma() const;

    static Color Lerp(const Color& a, const Color& b, float t);
    // With t outside 0..1 this extrapolates: t = 2 goes as far beyond b as b is from a.
    static Color LerpUnclamped(const Color& a, const Color& b, float t);
    // h, s, v in 0..1.
    static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
    // With hdr true, a v above 1 yields channels above 1.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
};

constexpr Color operator+(const Color& x, const Color& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(const Color& x, const Color& y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
// Alpha is scaled too: multiplying an opaque colour by 0.5 halves its opacity along with its
// brightness.
constexpr Color operator*(const Color& c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
constexpr Color operator*(float s, const Color& c) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
constexpr Color operator/(const Color& c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }
bool operator==(const Color& x, const Color& y);
inline bool operator!=(const Color& x, const Color& y) { return !(x == y); }

} // namespace engine
