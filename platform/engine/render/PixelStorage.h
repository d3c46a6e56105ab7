#pragma once

#include "engine/math/Color.h"
#include "engine/render/TextureFormat.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// CPU pixels of a texture: every mip level in one buffer, level 0 first, rows bottom to top.
// Plain formats convert to and from Color; compressed formats are kept as raw blocks only.
class PixelStorage {
public:
    PixelStorage() = default;
    PixelStorage(int width, int height, TextureFormat format, int mipCount);

    static int FullMipCount(int width, int height);

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    TextureFormat format() const { return m_Format; }
    int mipCount() const { return m_MipCount; }
    bool empty() const { return m_Bytes.empty(); }
    bool HasPixelAccess() const { return !TextureFormatInfo::IsCompressed(m_Format); }

    int LevelWidth(int mip) const;
    int LevelHeight(int mip) const;
    bool ValidMip(int mip) const { return mip >= 0 && mip < m_MipCount; }
    std::span<uint8_t> Level(int mip);
    std::span<const uint8_t> Level(int mip) const;
    std::span<uint8_t> Bytes() { return m_Bytes; }
    std::span<const uint8_t> Bytes() const { return m_Bytes; }
    static size_t TotalSize(int width, int height, TextureFormat format, int mipCount);
    // Trades the whole buffer for one of the same size, so a producer of whole pictures hands
    // them over without a copy; nothing is traded when the sizes differ.
    bool SwapBytes(std::vector<uint8_t>& bytes);

    // Coordinates must lie inside the level; plain formats only.
    Color GetPixel(int x, int y, int mip) const;
    void SetPixel(int x, int y, int mip, const Color& color);

    // Rebuilds levels 1.. from level 0 with a 2x2 box filter (plain formats only).
    void GenerateMips();

    static Color Decode(TextureFormat format, const uint8_t* pixel);
    static void Encode(TextureFormat format, const Color& color, uint8_t* pixel);

private:
    static int Unorm8Channels(TextureFormat format);
    void GenerateMipsUnorm8(int channels);
    size_t LevelOffset(int mip) const;

    int m_Width = 0;
    int m_Height = 0;
    TextureFormat m_Format = TextureFormat::RGBA32;
    int m_MipCount = 1;
    std::vector<uint8_t> m_Bytes;
};

} // namespace engine
