#pragma once
// A photo-like picture for the image benchmarks: smooth shading with some detail and a little
// sensor noise, compressing to about as many bytes as a 12-megapixel camera photo (a few MB).
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "imaging/ImageCodec.h"

namespace dirudu::bench {

inline const std::vector<std::uint8_t>& CameraPhotoJpeg() {
    static const std::vector<std::uint8_t> jpeg = [] {
        imaging::Image image;
        image.width = 4000;
        image.height = 3000;
        image.channels = 3;
        image.pixels.resize(image.Stride() * static_cast<std::size_t>(image.height));
        std::minstd_rand random(11);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                std::uint8_t* pixel = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 3];
                const int grain = static_cast<int>(random() % 5);
                const double detail = 40.0 * std::sin(x * 0.09 + 3.0 * std::sin(y * 0.021)) * std::cos(y * 0.07);
                pixel[0] = static_cast<std::uint8_t>(40 + x * 120 / image.width + detail + grain);
                pixel[1] = static_cast<std::uint8_t>(50 + y * 110 / image.height + detail / 2 + grain);
                pixel[2] = static_cast<std::uint8_t>(100 + 60 * std::sin(x * 0.01) * std::cos(y * 0.013) + grain);
            }
        }
        // Quality 85 encodes with 4:2:0 chroma, as phone cameras do.
        return *imaging::ImageCodec::EncodeJpeg(image, 85);
    }();
    return jpeg;
}

}  // namespace dirudu::bench
