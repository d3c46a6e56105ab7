/*
 * Answers size and trait questions about texture formats from plain switch tables.
 * Block-compressed formats get a size from BlockBytes and plain ones from BytesPerPixel, and no
 * format is in both. IsCompressed, IsSupported and LevelSize are worked out from those two, so a
 * new format needs an entry in one of them, besides HasAlpha and Name. There is no state and no
 * order of calls.
 */
#include "engine/render/TextureFormat.h"

namespace engine {

namespace {
// Bytes of one 4x4 block. The 0 for other formats is the mark by which IsCompressed and LevelSize
// tell the two groups apart.
int BlockBytes(TextureFormat format)
{
    switch (format) {
    case TextureFormat::DXT1:
    case TextureFormat::ETC_RGB4:
    case TextureFormat::ETC2_RGB: return 8;
    case TextureFormat::DXT5:
    case TextureFormat::ETC2_RGBA8:
    case TextureFormat::ASTC_4x4: return 16;
    default: return 0;
    }
}
} // namespace

int TextureFormatInfo::BytesPerPixel(TextureFormat format)
{
    switch (format) {
    case TextureFormat::Alpha8:
    case TextureFormat::R8: return 1;
    case TextureFormat::ARGB4444:
    case TextureFormat::RGBA4444:
    case TextureFormat::RGB565:
    case TextureFormat::R16:
    case TextureFormat::RHalf:
    case TextureFormat::RG16: return 2;
    case TextureFormat::RGB24: return 3;
    case TextureFormat::RGBA32:
    case TextureFormat::ARGB32:
    case TextureFormat::BGRA32:
    case TextureFormat::RGHalf:
    case TextureFormat::RFloat: return 4;
    case TextureFormat::RGBAHalf:
    case TextureFormat::RGFloat: return 8;
    case TextureFormat::RGBAFloat: return 16;
    default: return 0;
    }
}

bool TextureFormatInfo::IsCompressed(TextureFormat format) { return BlockBytes(format) > 0; }

bool TextureFormatInfo::IsSupported(TextureFormat format) { return BytesPerPixel(format) > 0 || IsCompressed(format); }

// Formats not listed here, DXT1 among them, count as having no alpha.
bool TextureFormatInfo::HasAlpha(TextureFormat format)
{
    switch (format) {
    case TextureFormat::Alpha8:
    case TextureFormat::ARGB4444:
    case TextureFormat::RGBA4444:
    case TextureFormat::RGBA32:
    case TextureFormat::ARGB32:
    case TextureFormat::BGRA32:
    case TextureFormat::RGBAHalf:
    case TextureFormat::RGBAFloat:
    case TextureFormat::DXT5:
    case TextureFormat::ETC2_RGBA8:
    case TextureFormat::ASTC_4x4: return true;
    default: return false;
    }
}

size_t TextureFormatInfo::LevelSize(TextureFormat format, int width, int height)
{
    // Must come before the casts below, where a negative size would turn into a huge unsigned one.
    if (width <= 0 || height <= 0) return 0;
    if (int block = BlockBytes(format)) {
        // Partial blocks count whole: a 5x5 DXT1 level takes 2 * 2 * 8 = 32 bytes, and a 1x1 mip
        // still takes 8.
        return static_cast<size_t>((width + 3) / 4) * static_cast<size_t>((height + 3) / 4) * static_cast<size_t>(block);
    }
    // Widened before multiplying, since 16384 x 16384 in RGBAFloat is 4 GiB, beyond an int. An
    // unsupported format gives 0.
    return static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(BytesPerPixel(format));
}

const char* TextureFormatInfo::Name(TextureFormat format)
{
    // Without a default label a compiler can warn about a format left out; values outside the enum
    // reach the return below.
    switch (format) {
    case TextureFormat::Alpha8: return "Alpha8";
    case TextureFormat::ARGB4444: return "ARGB4444";
    case TextureFormat::RGB24: return "RGB24";
    case TextureFormat::RGBA32: return "RGBA32";
    case TextureFormat::ARGB32: return "ARGB32";
    case TextureFormat::RGB565: return "RGB565";
    case TextureFormat::R16: return "R16";
    case TextureFormat::DXT1: return "DXT1";
    case TextureFormat::DXT5: return "DXT5";
    case TextureFormat::RGBA4444: return "RGBA4444";
    case TextureFormat::BGRA32: return "BGRA32";
    case TextureFormat::RHalf: return "RHalf";
    case TextureFormat::RGHalf: return "RGHalf";
    case TextureFormat::RGBAHalf: return "RGBAHalf";
    case TextureFormat::RFloat: return "RFloat";
    case TextureFormat::RGFloat: return "RGFloat";
    case TextureFormat::RGBAFloat: return "RGBAFloat";
    case TextureFormat::ETC_RGB4: return "ETC_RGB4";
    case TextureFormat::ETC2_RGB: return "ETC2_RGB";
    case TextureFormat::ETC2_RGBA8: return "ETC2_RGBA8";
    case TextureFormat::ASTC_4x4: return "ASTC_4x4";
    case TextureFormat::RG16: return "RG16";
    case TextureFormat::R8: return "R8";
    }
    return "Unknown";
}

} // namespace engine
