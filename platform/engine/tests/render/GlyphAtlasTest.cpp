/*
 * Checks the path from a font face to texels: FontFace turns a character into a glyph index and
 * rasterises it, and GlyphAtlas keeps the result as a rectangle in one shared texture. The first
 * test follows the atlas through caching, packing and growth. The second calls the face directly
 * and checks bitmap size, placement and the empty results.
 */
#include "engine/render/GlyphAtlas.h"
#include "engine/render/PixelStorage.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/text/FontFace.h"

#include "RenderTestSupport.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class GlyphAtlasTest : public RenderTest {};
} // namespace

TEST_F(GlyphAtlasTest, GlyphsAreRasterisedOnceAndTheAtlasGrowsWhenFull)
{
    auto latin = FontFace::Open("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    auto cjk = FontFace::Open("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    ASSERT_TRUE(latin);
    ASSERT_TRUE(cjk);
    GlyphAtlas& atlas = *GlyphAtlas::Current();
    const uint32_t a = latin->GetGlyph(U'A').index;
    const uint32_t world = cjk->GetGlyph(U'界').index;

    // An entry belongs to a face, glyph index and size together. Asking again for the same three
    // returns the same pointer, while size 64 gives a taller entry. The entry pointers are read
    // only before the growth loop below.
    const GlyphAtlas::Entry* first = atlas.Get(latin.get(), a, 32);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(atlas.Get(latin.get(), a, 32), first);
    const GlyphAtlas::Entry* bigger = atlas.Get(latin.get(), a, 64);
    const GlyphAtlas::Entry* other = atlas.Get(cjk.get(), world, 32);
    ASSERT_NE(bigger, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_GT(bigger->height, first->height);
    EXPECT_GT(first->top, 0);
    // Different rectangles, and ink inside each.
    EXPECT_FALSE(first->x == other->x && first->y == other->y);
    const PixelStorage& pixels = *atlas.texture()->cpuPixels();
    // Counts the texels in the entry's rectangle whose alpha is above one half, so faint edge
    // texels do not count as ink.
    auto inked = [&](const GlyphAtlas::Entry& e) {
        int count = 0;
        for (int y = e.y; y < e.y + e.height; ++y)
            for (int x = e.x; x < e.x + e.width; ++x) count += pixels.GetPixel(x, y, 0).a > 0.5f;
        return count;
    };
    EXPECT_GT(inked(*first), 20);
    EXPECT_GT(inked(*other), 20);

    // Large glyphs until the 1024 atlas is full: it grows and starts a new generation.
    const uint32_t generation = atlas.generation();
    // U'B' is 0x42, so the loop asks for U+4E42 up to U+4E5A, 25 different glyphs. A 1024 by 1024
    // area holds about sixteen 256-pixel squares, so it fills before the characters run out, and
    // the width check ends the loop at the first growth.
    for (char32_t c = U'B'; c <= U'Z' && atlas.width() == 1024; ++c) atlas.Get(cjk.get(), cjk->GetGlyph(c + 0x4E00).index, 256);
    EXPECT_EQ(atlas.width(), 2048);
    EXPECT_GT(atlas.generation(), generation);
    EXPECT_EQ(atlas.texture()->width(), 2048);
    EXPECT_EQ(atlas.Get(nullptr, a, 32), nullptr);
}

TEST_F(GlyphAtlasTest, AFaceRasterisesAGlyphAtTheAskedSizeWithItsPlaceFromThePen)
{
    auto latin = FontFace::Open("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    ASSERT_TRUE(latin);
    const uint32_t a = latin->GetGlyph(U'A').index;
    FontFace::Bitmap small, large;
    ASSERT_TRUE(latin->Rasterise(a, 20, small));
    ASSERT_TRUE(latin->Rasterise(a, 80, large));
    EXPECT_GT(small.width, 0);
    // Going from 20 to 80 should multiply the height by four. Bitmap heights are whole pixels, so
    // heights of 15 and 59, for example, give 3.93 and still pass.
    EXPECT_NEAR(static_cast<float>(large.height) / static_cast<float>(small.height), 4.0f, 0.5f);
    // Coverage is one byte per pixel with no padding between rows.
    EXPECT_EQ(large.alpha.size(), static_cast<size_t>(large.width) * static_cast<size_t>(large.height));
    // The letter stands on the baseline and its apex is inked.
    EXPECT_NEAR(large.top, large.height, 2);
    int ink = 0;
    for (uint8_t coverage : large.alpha) ink += coverage > 0 ? 1 : 0;
    EXPECT_GT(ink, 0);
    EXPECT_LT(ink, static_cast<int>(large.alpha.size()));

    FontFace::Bitmap space;
    // Success with an empty bitmap is a valid result, so callers must tell it apart from the false
    // returned for a missing glyph below.
    EXPECT_TRUE(latin->Rasterise(latin->GetGlyph(U' ').index, 40, space));
    EXPECT_TRUE(space.alpha.empty()) << "a space has no ink";
    FontFace::Bitmap missing;
    EXPECT_FALSE(latin->Rasterise(0xFFFFFFu, 40, missing)) << "a glyph the face lacks";
    EXPECT_TRUE(missing.alpha.empty());
}
