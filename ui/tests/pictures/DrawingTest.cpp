#include "ui/pictures/Drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "ui/pictures/Illustrations.h"

namespace dirudu {
namespace {

// Shapes fill their inside, leave their outside and smooth their edge; gradients run across them.
TEST(DrawingTest, ShapesCoverTheirInsideWithSmoothedEdgesAndGradientsRunAcrossThem) {
    Drawing d(40, 40);
    d.RoundedRect(10, 10, 20, 20, 6, Fill::Vertical(Ink::Of(0xff0000), Ink::Of(0x0000ff)));
    const struct {
        int x, y;
        bool covered;
    } cases[] = {{20, 20, true}, {10, 20, true}, {20, 29, true}, {5, 20, false}, {20, 35, false},
                 // The rounded corner is clear, the straight edge next to it is not.
                 {10, 10, false}, {16, 10, true}};
    for (const auto& c : cases) EXPECT_EQ(d.At(c.x, c.y).a > 0.5f, c.covered) << c.x << "," << c.y;
    EXPECT_GT(d.At(20, 11).r, d.At(20, 28).r) << "red at the top";
    EXPECT_LT(d.At(20, 11).b, d.At(20, 28).b) << "blue at the bottom";

    Drawing e(20, 20);
    e.Ellipse(10, 10, 6.3f, 6.3f, Fill::Solid(Ink::Of(0xffffff)));
    const float edge = e.At(16, 10).a;
    EXPECT_GT(edge, 0.0f);
    EXPECT_LT(edge, 1.0f) << "the edge pixel is partly covered";
    EXPECT_FLOAT_EQ(e.At(10, 10).a, 1.0f);
    EXPECT_FLOAT_EQ(e.At(1, 1).a, 0.0f);

    Drawing r(20, 20);
    r.Ring(10, 10, 9, 9, 2, Ink::Of(0xffffff));
    EXPECT_FLOAT_EQ(r.At(10, 10).a, 0.0f) << "a ring is open in the middle";
    EXPECT_GT(r.At(10, 2).a, 0.5f);
}

TEST(DrawingTest, LaterShapesGoOverEarlierOnesAndMasksStampTheirCoverage) {
    Drawing d(8, 8);
    d.Background(Fill::Solid(Ink::Of(0x000000)));
    d.Triangle(0, 0, 8, 0, 0, 8, Fill::Solid(Ink::Of(0xffffff, 0.5f)));
    EXPECT_NEAR(d.At(1, 1).r, 0.5f, 0.01f) << "half white over black";
    EXPECT_FLOAT_EQ(d.At(1, 1).a, 1.0f);
    EXPECT_FLOAT_EQ(d.At(7, 7).r, 0.0f) << "outside the triangle";
    const std::vector<std::uint8_t> mask = {255, 0, 0, 128};
    d.Mask(mask, 2, 2, 6, 6, Ink::Of(0x00ff00));
    EXPECT_FLOAT_EQ(d.At(6, 6).g, 1.0f);
    EXPECT_FLOAT_EQ(d.At(7, 6).g, 0.0f);
    EXPECT_NEAR(d.At(7, 7).g, 0.5f, 0.01f);
    d.Mask(mask, 2, 2, 7, 7, Ink::Of(0x00ff00));  // partly outside: clipped, no fault
    const std::vector<std::uint8_t> bytes = d.Rgba8();
    ASSERT_EQ(bytes.size(), 8u * 8u * 4u);
    EXPECT_EQ(bytes[(6 * 8 + 6) * 4 + 1], 255);
}

// The illustrations are pictures, not blocks: many colours, and the tutorial phone has its parts
// where it says they are.
TEST(DrawingTest, TheIllustrationsArePicturesWithTheirPartsWhereTheySay) {
    const Drawing welcome = Illustrations::Welcome(320, 160);
    const Drawing puzzle = Illustrations::Puzzle(320, 160);
    const Drawing phone = Illustrations::TutorialPhone(128, 256, Ink::Of(0x3d7bd9));
    for (const Drawing* d : {&welcome, &puzzle, &phone}) EXPECT_GT(d->DistinctColours(1000), 200);
    EXPECT_FLOAT_EQ(welcome.At(5, 5).a, 1.0f) << "the welcome picture is opaque";
    EXPECT_FLOAT_EQ(phone.At(0, 0).a, 0.0f) << "the phone's corners are round";
    const auto at = [&](const float* where) {
        return phone.At(static_cast<int>(128 * where[0]), static_cast<int>(256 * where[1]));
    };
    // The buttons are grey discs on the tinted screen; the touch area is lighter than the screen below it.
    for (const float* button : {Illustrations::BACK_BUTTON, Illustrations::HOME_BUTTON}) {
        const Ink ink = at(button);
        EXPECT_NEAR(ink.r, ink.b, 0.15f) << "grey, not the screen's blue";
    }
    const Ink pad = at(Illustrations::TOUCH_AREA);
    const Ink screen = phone.At(64, static_cast<int>(256 * 0.7f));
    EXPECT_GT(pad.r + pad.g + pad.b, screen.r + screen.g + screen.b);
}

// The catalogue's icons and banners and the laser lesson's sparks are pictures too, and no two
// kinds look alike (each kind's middle differs from every other's).
TEST(DrawingTest, TheCataloguePicturesAreDistinctPictures) {
    std::vector<Drawing> pictures;
    for (int kind = 1; kind <= Illustrations::CATALOGUE_ICONS; ++kind) pictures.push_back(Illustrations::CatalogueIcon(128, kind));
    for (int kind = 1; kind <= Illustrations::CATALOGUE_BANNERS; ++kind)
        pictures.push_back(Illustrations::CatalogueBanner(256, 128, kind));
    pictures.push_back(Illustrations::Sparks(128, Ink::Of(0x4db3ff)));
    for (const Drawing& d : pictures) EXPECT_GT(d.DistinctColours(1000), 200);
    EXPECT_FLOAT_EQ(pictures[0].At(0, 0).a, 0.0f) << "the icons' corners are round";
    EXPECT_FLOAT_EQ(pictures.back().At(0, 0).a, 0.0f) << "the sparks stand free";
    const auto differ = [](const Drawing& a, const Drawing& b) {
        float sum = 0;
        for (int y = a.height() / 4; y < a.height() * 3 / 4; y += 4)
            for (int x = a.width() / 4; x < a.width() * 3 / 4; x += 4) {
                const Ink p = a.At(x, y), q = b.At(x, y);
                sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            }
        return sum;
    };
    for (std::size_t i = 0; i < Illustrations::CATALOGUE_ICONS; ++i)
        for (std::size_t j = i + 1; j < Illustrations::CATALOGUE_ICONS; ++j)
            EXPECT_GT(differ(pictures[i], pictures[j]), 20.0f) << "icons " << i + 1 << " and " << j + 1;
}

// The films' posters and the media windows' covers: each a picture of many colours, and no two
// alike in their middles.
TEST(DrawingTest, ThePostersAndCoversAreDistinctPictures) {
    const struct {
        const char* name;
        Drawing drawing;
    } pictures[] = {
        {"harbour poster", Illustrations::FilmPoster(128, 192, 1)},
        {"comet poster", Illustrations::FilmPoster(128, 192, 2)},
        {"cellar poster", Illustrations::FilmPoster(128, 192, 3)},
        {"video cover", Illustrations::VideoCover(192, 108)},
        {"advert cover", Illustrations::AdvertCover(192, 108)},
    };
    const auto differ = [](const Drawing& a, const Drawing& b) {
        // Sampled at the same fractions of each, so pictures of other sizes compare too.
        float sum = 0;
        for (int j = 1; j < 16; ++j)
            for (int i = 1; i < 16; ++i) {
                const Ink p = a.At(a.width() * i / 16, a.height() * j / 16), q = b.At(b.width() * i / 16, b.height() * j / 16);
                sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            }
        return sum;
    };
    for (const auto& picture : pictures) {
        EXPECT_GT(picture.drawing.DistinctColours(1000), 150) << picture.name;
        EXPECT_FLOAT_EQ(picture.drawing.At(0, 0).a, 1.0f) << picture.name << " fills its rectangle";
    }
    for (std::size_t i = 0; i < std::size(pictures); ++i)
        for (std::size_t j = i + 1; j < std::size(pictures); ++j)
            EXPECT_GT(differ(pictures[i].drawing, pictures[j].drawing), 20.0f) << pictures[i].name << " and " << pictures[j].name;
}

}  // namespace
}  // namespace dirudu
