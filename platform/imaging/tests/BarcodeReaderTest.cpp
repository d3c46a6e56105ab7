/*
 * Draws QR codes in memory and checks that the reader returns their text for each pixel layout,
 * and nothing for pixels it cannot use.
 */
#include "imaging/BarcodeReader.h"

#include <gtest/gtest.h>

#include "imaging/tests/QrImages.h"

namespace imaging {
namespace {

TEST(BarcodeReaderTest, ReadsACodeInEveryChannelLayoutAndRowOrder) {
    for (int channels : {1, 3, 4}) {
        for (bool bottomUp : {false, true}) {
            SCOPED_TRACE(::testing::Message() << channels << (bottomUp ? " bottom-up" : " top-down"));
            Image image = testing::QrImage("HTTPS://example.com/a?b=1", 200, channels);
            // The flip reverses the rows in memory, so passing bottomUp as true describes the same
            // upright code.
            if (bottomUp) ImageCodec::FlipVertically(image);
            const auto result = BarcodeReader::Decode(image.pixels, image.width, image.height, channels, bottomUp);
            ASSERT_TRUE(result.has_value());
            EXPECT_EQ(result->text, "HTTPS://example.com/a?b=1");
        }
    }
}

TEST(BarcodeReaderTest, APictureWithoutACodeOrTooFewPixelsGivesNothing) {
    const Image blank{64, 64, 3, std::vector<uint8_t>(64 * 64 * 3, 255)};
    EXPECT_FALSE(BarcodeReader::Decode(blank.pixels, 64, 64, 3).has_value());
    const Image code = testing::QrImage("text", 100);
    // 100 x 100 pixels of 3 channels need 30000 bytes, and this span holds 100.
    EXPECT_FALSE(BarcodeReader::Decode(std::span(code.pixels).first(100), 100, 100, 3).has_value());
    EXPECT_FALSE(BarcodeReader::Decode(code.pixels, 100, 100, 2).has_value());
    EXPECT_FALSE(BarcodeReader::Decode(code.pixels, 0, 100, 3).has_value());
}

}  // namespace
}  // namespace imaging
