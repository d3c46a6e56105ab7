#pragma once
// QR codes drawn for the tests of the scanners.
#include <cstdint>
#include <string>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include "imaging/ImageCodec.h"

namespace imaging::testing {

// A black-on-white QR code of the text, size × size pixels with a quiet zone, rows from the top.
inline Image QrImage(const std::string& text, int size, int channels = 3) {
    const ZXing::BitMatrix bits = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).setMargin(4).encode(text, size, size);
    Image image;
    image.width = size;
    image.height = size;
    image.channels = channels;
    image.pixels.assign(static_cast<std::size_t>(size) * size * channels, 255);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (bits.get(x, y))
                for (int c = 0; c < channels; ++c)
                    image.pixels[(static_cast<std::size_t>(y) * size + x) * channels + c] = c == 3 ? 255 : 0;
    return image;
}

}  // namespace imaging::testing
