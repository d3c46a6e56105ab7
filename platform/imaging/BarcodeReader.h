#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace imaging {

// Reads a QR code from a picture (zxing-cpp underneath). Never throws: a picture without a
// readable code, or pixels that do not fill the given size, give nothing.
class BarcodeReader {
public:
    struct Result {
        std::string text;
    };

    // 8-bit pixels with 1 (gray), 3 (RGB) or 4 (RGBA) channels, rows from the top unless
    // bottomUp (the engine's read-back order).
    static std::optional<Result> Decode(std::span<const std::uint8_t> pixels, int width, int height, int channels,
                                        bool bottomUp = false);
};

}  // namespace imaging
