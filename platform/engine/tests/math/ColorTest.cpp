/*
 * Checks Color and Color32 against known values: interpolation, grayscale, HSV, gamma, and the
 * conversion between float channels and bytes.
 */
#include "engine/math/Color.h"
#include "engine/math/Color32.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

TEST(Color, NamedLerpAndGrayscale)
{
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 3.0f), Color::white);
    EXPECT_FLOAT_EQ(Color::white.Grayscale(), 1.0f);
    EXPECT_FLOAT_EQ(Color::red.Grayscale(), 0.299f);
    EXPECT_EQ(Color::clear.a, 0.0f);
    EXPECT_EQ(Color(1, 0.5f, 0.25f).a, 1.0f);
}

TEST(Color, HsvRoundTrip)
{
    struct Case { Color rgb; float h, s, v; };
    // Hue is a fraction of a full turn, so 5/6 stands for 300 degrees. Gray has no hue or
    // saturation, and both are reported as 0.
    for (const Case& c : std::vector<Case>{{Color::red, 0.0f, 1.0f, 1.0f},
                                           {Color::green, 1.0f / 3.0f, 1.0f, 1.0f},
                                           {Color::blue, 2.0f / 3.0f, 1.0f, 1.0f},
                                           {Color(0.5f, 0.25f, 0.5f), 5.0f / 6.0f, 0.5f, 0.5f},
                                           {Color::gray, 0.0f, 0.0f, 0.5f}}) {
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c.rgb);
    }
}

TEST(Color, GammaAndBytes)
{
    Color mid(0.5f, 0.5f, 0.5f, 0.5f);
    Color lin = mid.Linear();
    EXPECT_NEAR(lin.r, 0.214041f, 1e-4f);
    // Gamma conversion touches the colour channels only; alpha passes through unchanged.
    EXPECT_EQ(lin.a, 0.5f);
    EXPECT_EQ(lin.Gamma(), mid);

    // Channels are clamped, then rounded: 0.5 * 255 = 127.5 becomes 128, -1 becomes 0 and 2
    // becomes 255.
    Color32 bytes = Color(1.0f, 0.5f, -1.0f, 2.0f);
    EXPECT_EQ(bytes, Color32(255, 128, 0, 255));
    Color back = Color32(255, 0, 51, 255);
    EXPECT_NEAR(back.b, 0.2f, 1e-6f);
    // Byte interpolation drops the fraction, unlike the conversion above: halfway to 255 is 127.5
    // and gives 127.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(200, 100, 50, 255), 0.5f), Color32(100, 50, 25, 127));
}
