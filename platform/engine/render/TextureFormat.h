#pragma once

#include <cstddef>

namespace engine {

// Pixel formats of textures, with the engine's numbering.
enum class TextureFormat {
    Alpha8 = 1,
    ARGB4444 = 2,
    RGB24 = 3,
    RGBA32 = 4,
    ARGB32 = 5,
    RGB565 = 7,
    R16 = 9,
    DXT1 = 10,
    DXT5 = 12,
    RGBA4444 = 13,
    BGRA32 = 14,
    RHalf = 15,
    RGHalf = 16,
    RGBAHalf = 17,
    RFloat = 18,
    RGFloat = 19,
    RGBAFloat = 20,
    ETC_RGB4 = 34,
    ETC2_RGB = 45,
    ETC2_RGBA8 = 47,
    ASTC_4x4 = 48,
    RG16 = 62,
    R8 = 63,
};

struct TextureFormatInfo {
    // Bytes of one pixel for plain formats, 0 for block-compressed ones.
    static int BytesPerPixel(TextureFormat format);
    static bool IsCompressed(TextureFormat format);
    static bool IsSupported(TextureFormat format);
    static bool HasAlpha(TextureFormat format);
    // Bytes of one level of the given size (whole 4x4 blocks for compressed formats).
    static size_t LevelSize(TextureFormat format, int width, int height);
    static const char* Name(TextureFormat format);
};

} // namespace engine
