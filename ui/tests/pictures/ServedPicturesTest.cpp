#include "ui/pictures/ServedPictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <DiruduSourceDir.h>

#include "engine/host/Host.h"
#include "engine/tests/support/EngineTestSupport.h"
#include "ui/pictures/IconAtlas.h"

namespace dirudu {
namespace {

engine::HostOptions WithAssets() {
    engine::HostOptions options;
    options.assetsFolder = std::string(DIRUDU_SOURCE_DIR) + "/assets";
    return options;
}

class ServedPicturesTest : public ::testing::Test {
protected:
    GlyphMasker Masker() {
        return [](const std::string& glyph, int size, std::vector<std::uint8_t>& alpha) {
            return IconAtlas::Current() != nullptr && IconAtlas::Current()->GlyphMask(glyph, size, alpha);
        };
    }

    engine::Host m_Host{WithAssets()};
    engine::testing::LogCapture m_Log;
};

// How far two drawings' middles are apart.
float Difference(const Drawing& a, const Drawing& b) {
    float sum = 0;
    for (int j = 1; j < 12; ++j)
        for (int i = 1; i < 12; ++i) {
            const Ink p = a.At(a.width() * i / 12, a.height() * j / 12), q = b.At(b.width() * i / 12, b.height() * j / 12);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    return sum;
}

// Every picture the build serves draws (the phone's icons with the icon font's glyphs), under a
// file of its own, as a picture of many colours and no solid block.
TEST_F(ServedPicturesTest, EveryServedPictureDrawsUnderItsOwnFile) {
    std::set<std::string> paths;
    for (const ServedPicture& picture : ServedPictures::All()) {
        SCOPED_TRACE(picture.path);
        EXPECT_TRUE(paths.insert(picture.path).second) << "a file is drawn twice";
        EXPECT_EQ(std::filesystem::path(picture.path).extension(), ".png");
        EXPECT_FALSE(picture.source.empty());
        Drawing drawing(1, 1);
        ASSERT_TRUE(picture.draw(Masker(), drawing)) << picture.source;
        EXPECT_GT(drawing.width(), 32);
        EXPECT_GT(drawing.DistinctColours(1000), 60) << picture.source << " is no solid block";
    }
}

// Each phone package the default phone lists with an icon has its icon drawn, and no two of the
// drawn icons look alike: each has a glyph of its own and its own colours.
TEST_F(ServedPicturesTest, EveryPhonePackageHasADistinctIcon) {
    std::ifstream in(std::filesystem::path(DIRUDU_SOURCE_DIR) / "data" / "phone" / "packages.json");
    const nlohmann::json packages = nlohmann::json::parse(in).at("packages");
    std::set<std::string> drawn;
    for (const ServedPicture& picture : ServedPictures::All()) drawn.insert(picture.path);
    int listed = 0;
    for (const nlohmann::json& package : packages) {
        const std::string icon = package.value("icon", "");
        if (icon.empty()) continue;
        ++listed;
        EXPECT_TRUE(drawn.count("phone/" + icon)) << package.value("packageName", "") << "'s icon " << icon << " is drawn by nothing";
    }
    EXPECT_GT(listed, 20);

    std::set<std::string_view> glyphs;
    std::vector<Drawing> icons;
    const int glyphSize = ServedPictures::PHONE_ICON_SIZE * 3 / 5;
    for (const PhoneAppIconKind& kind : ServedPictures::PhoneAppIcons()) {
        SCOPED_TRACE(std::string(kind.package));
        EXPECT_TRUE(glyphs.insert(kind.glyph).second) << "another icon has the glyph " << kind.glyph;
        std::vector<std::uint8_t> glyph;
        ASSERT_TRUE(Masker()(std::string(kind.glyph), glyphSize, glyph)) << "the icon font lacks " << kind.glyph;
        icons.push_back(ServedPictures::PhoneAppIcon(ServedPictures::PHONE_ICON_SIZE, kind, glyph, glyphSize));
        // The glyph stands white in the middle of the tile; the tile's corners are round.
        const Drawing& d = icons.back();
        int white = 0;
        for (int y = d.height() / 5; y < d.height() * 4 / 5; ++y)
            for (int x = d.width() / 5; x < d.width() * 4 / 5; ++x)
                if (d.At(x, y).r > 0.95f && d.At(x, y).g > 0.95f && d.At(x, y).b > 0.95f) ++white;
        EXPECT_GT(white, d.width() * d.height() / 40) << "the glyph shows";
        EXPECT_FLOAT_EQ(d.At(0, 0).a, 0.0f);
    }
    for (std::size_t i = 0; i < icons.size(); ++i)
        for (std::size_t j = i + 1; j < icons.size(); ++j)
            EXPECT_GT(Difference(icons[i], icons[j]), 3.0f)
                << ServedPictures::PhoneAppIcons()[i].package << " and " << ServedPictures::PhoneAppIcons()[j].package;
}

}  // namespace
}  // namespace dirudu
