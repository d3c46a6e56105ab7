#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"

namespace engine::testing {

// A square opaque PNG of random pixels: it does not compress, so it is well above any minimum
// file size a cache applies.
inline std::string NoisePng(int size, unsigned seed) {
    Ref<Texture2D> image = Object::New<Texture2D>(size, size, TextureFormat::RGBA32, false);
    std::mt19937 random(seed);
    std::vector<Color32> pixels(static_cast<std::size_t>(size) * size);
    for (Color32& pixel : pixels)
        pixel = Color32(static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                        static_cast<std::uint8_t>(random()), 255);
    image->SetPixels32(pixels);
    const std::vector<std::uint8_t> png = image->EncodeToPNG();
    Object::DestroyImmediate(image);
    return std::string(png.begin(), png.end());
}

}  // namespace engine::testing
