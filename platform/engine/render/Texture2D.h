#pragma once

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/render/PixelStorage.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureFormat.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A 2D texture with CPU pixels (row 0 at the bottom). Changes reach the GPU copy on Apply,
// which raises updateCount(); LoadImage and region copies raise it themselves.
// Bad input (wrong sizes, out-of-range blocks, unreadable or compressed pixels) is logged and refused.
class Texture2D : public Texture {
public:
    static constexpr int kMaxSize = 16384;

    // RGBA32 with a full mip chain.
    Texture2D(int width, int height);
    Texture2D(int width, int height, TextureFormat format, bool mipChain, bool linear = false);

    TextureFormat format() const { return m_Pixels.format(); }
    int mipmapCount() const override { return m_Pixels.mipCount(); }
    bool isReadable() const override { return m_Readable; }
    bool isDataSRGB() const { return !m_Linear; }

    // Coordinates outside the texture wrap or clamp as the wrap mode says.
    Color GetPixel(int x, int y, int mipLevel = 0) const;
    void SetPixel(int x, int y, const Color& color, int mipLevel = 0);
    // The bilinear blend of the four pixels around (u, v) in 0..1 (pixel centres at (i + 0.5) / size),
    // outside the texture as the wrap mode says.
    Color GetPixelBilinear(float u, float v, int mipLevel = 0) const;
    std::vector<Color> GetPixels(int mipLevel = 0) const;
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight, int mipLevel = 0) const;
    bool SetPixels(std::span<const Color> colors, int mipLevel = 0);
    bool SetPixels(int x, int y, int blockWidth, int blockHeight, std::span<const Color> colors, int mipLevel = 0);
    std::vector<Color32> GetPixels32(int mipLevel = 0) const;
    bool SetPixels32(std::span<const Color32> colors, int mipLevel = 0);
    bool SetPixels32(int x, int y, int blockWidth, int blockHeight, std::span<const Color32> colors,
                     int mipLevel = 0);

    // Every mip level in the texture's format; empty when not readable. The view lasts until
    // the texture is changed in size or format, or its data is swapped.
    std::span<const uint8_t> GetRawTextureData() const;
    // Needs exactly the size of the whole mip chain.
    bool LoadRawTextureData(std::span<const uint8_t> data);
    // As LoadRawTextureData, but the texture takes the caller's buffer and gives its earlier
    // one back in it: a whole picture a frame then costs no copy.
    bool SwapRawTextureData(std::vector<uint8_t>& data);

    // Decodes PNG (the texture becomes RGBA32) or JPEG (RGB24) and takes the image's size; the
    // mip chain is kept when the texture had one. On failure the texture is left as it was.
    bool LoadImage(std::span<const uint8_t> bytes, bool markNonReadable = false);
    // Empty when the texture is not readable or compressed.
    std::vector<uint8_t> EncodeToPNG() const;
    std::vector<uint8_t> EncodeToJPG(int quality = 75) const;

    // New size (and format); the pixels are cleared.
    bool Reinitialize(int width, int height);
    bool Reinitialize(int width, int height, TextureFormat format, bool hasMipMap);
    // The engine's older names for Reinitialize.
    bool Resize(int width, int height) { return Reinitialize(width, height); }
    bool Resize(int width, int height, TextureFormat format, bool hasMipMap)
    {
        return Reinitialize(width, height, format, hasMipMap);
    }

    // Marks the GPU copy for upload; optionally rebuilds the mips and drops CPU access.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);

    // Copies the source rectangle of the active render texture (pixel coordinates, origin at the
    // bottom left) to (destX, destY) of this texture's CPU pixels. Apply to upload them.
    bool ReadPixels(const Rect& source, int destX, int destY, bool recalculateMipMaps = true);

    // A texture over a GL texture made elsewhere (a display's picture): the renderer samples that
    // texture as it is and never uploads to it. The CPU pixels stay empty of content.
    static Ref<Texture2D> CreateExternalTexture(int width, int height, TextureFormat format, bool mipChain,
                                                bool linear, uintptr_t nativeTexture);
    void UpdateExternalTexture(uintptr_t nativeTexture);
    uintptr_t externalTexture() const { return m_External; }
    // The external texture is a GL_TEXTURE_EXTERNAL_OES one.
    bool externalOES() const { return m_ExternalOES; }
    void SetExternalOES(bool oes) { m_ExternalOES = oes; }

    // Resources::Load<Texture2D>(path) reads PNG and JPEG assets.
    static std::vector<std::string> ResourceExtensions();
    static Ref<Object> LoadResource(const std::string& path, std::vector<uint8_t> bytes);

    PixelStorage* cpuPixels() override { return &m_Pixels; }
    const PixelStorage* cpuPixels() const override { return &m_Pixels; }

private:
    bool CheckPixelAccess(const char* what, int mipLevel) const;
    bool CheckRawTextureSize(const char* caller, size_t size) const;
    bool CheckBlock(const char* what, int x, int y, int w, int h, int mipLevel) const;
    int Wrap(int coordinate, int size) const;
    void Allocate(int width, int height, TextureFormat format, bool mipChain);

    PixelStorage m_Pixels;
    bool m_Readable = true;
    bool m_Linear = false;
    uintptr_t m_External = 0;
    bool m_ExternalOES = false;
};

} // namespace engine
