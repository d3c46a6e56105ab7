#pragma once

#include "engine/core/Object.h"

#include <cstdint>

namespace engine {

class PixelStorage;

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };
enum class TextureDimension { Tex2D = 2 };

// Base of engine textures: size, sampling state and a handle the renderer knows it by.
class Texture : public Object {
public:
    ~Texture() override;

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    TextureDimension dimension() const { return TextureDimension::Tex2D; }
    FilterMode filterMode() const { return m_FilterMode; }
    void SetFilterMode(FilterMode mode);
    TextureWrapMode wrapMode() const { return m_WrapMode; }
    void SetWrapMode(TextureWrapMode mode);
    int anisoLevel() const { return m_AnisoLevel; }
    void SetAnisoLevel(int level);
    virtual int mipmapCount() const { return 1; }
    virtual bool isReadable() const { return false; }

    // A process-unique, non-zero handle for this texture; the renderer maps it to its GPU object.
    uintptr_t GetNativeTexturePtr() const { return m_NativeHandle; }
    // Grows whenever the GPU copy must be refreshed from the CPU pixels.
    uint64_t updateCount() const { return m_UpdateCount; }
    void IncrementUpdateCount() { ++m_UpdateCount; }

    // The CPU copy of the pixels, whatever isReadable says (the renderer uploads from it, region
    // copies work on it); nullptr when the texture holds none.
    virtual PixelStorage* cpuPixels() { return nullptr; }
    virtual const PixelStorage* cpuPixels() const { return nullptr; }

protected:
    Texture(int width, int height);
    void SetSize(int width, int height);

private:
    int m_Width = 0;
    int m_Height = 0;
    FilterMode m_FilterMode = FilterMode::Bilinear;
    TextureWrapMode m_WrapMode = TextureWrapMode::Repeat;
    int m_AnisoLevel = 1;
    uintptr_t m_NativeHandle = 0;
    uint64_t m_UpdateCount = 0;
};

} // namespace engine
