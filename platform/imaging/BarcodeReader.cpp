// Checks a raw pixel buffer against its stated size, lets ZXing look for a QR code in it without
// copying the pixels, and turns bad sizes, unread codes and standard exceptions into an empty
// result; ZX_USE_UTF8 has to be defined before the ZXing header to take effect there.
#define ZX_USE_UTF8 1
#include "BarcodeReader.h"

#include <exception>

#include <ZXing/ReadBarcode.h>

namespace imaging {

std::optional<BarcodeReader::Result> BarcodeReader::Decode(std::span<const std::uint8_t> pixels, int width, int height,
                                                           int channels, bool bottomUp) {
    if (width <= 0 || height <= 0) return std::nullopt;
    ZXing::ImageFormat format;
    switch (channels) {
        case 1: format = ZXing::ImageFormat::Lum; break;
        case 3: format = ZXing::ImageFormat::RGB; break;
        // The fourth byte is skipped, so alpha plays no part in the reading.
        case 4: format = ZXing::ImageFormat::RGBX; break;
        default: return std::nullopt;
    }
    const std::size_t stride = static_cast<std::size_t>(width) * static_cast<std::size_t>(channels);
    // Rows must follow each other without padding: 640x480 RGB needs 1920 * 480 = 921600 bytes.
    // Surplus bytes at the end are ignored.
    if (pixels.size() < stride * static_cast<std::size_t>(height)) return std::nullopt;
    try {
        // A bottom-up picture is read from its last row with a negative row stride.
        const std::uint8_t* first = bottomUp ? pixels.data() + stride * static_cast<std::size_t>(height - 1) : pixels.data();
        const int rowStride = bottomUp ? -static_cast<int>(stride) : static_cast<int>(stride);
        ZXing::DecodeHints hints;
        hints.setFormats(ZXing::BarcodeFormat::QRCode);
        hints.setTryHarder(true);
        const ZXing::Result result = ZXing::ReadBarcode(ZXing::ImageView(first, width, height, format, rowStride), hints);
        if (!result.isValid()) return std::nullopt;
        return Result{result.text()};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace imaging
