#pragma once

#include "engine/core/Ref.h"
#include "engine/render/PixelStorage.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureFormat.h"

namespace engine {

// Colour formats of render targets, with the engine's numbering.
enum class RenderTextureFormat {
    ARGB32 = 0,
    Depth = 1,
    ARGBHalf = 2,
    RGB565 = 4,
    ARGB4444 = 5,
    Default = 7,
    DefaultHDR = 9,
    ARGBFloat = 11,
    RGFloat = 12,
    RGHalf = 13,
    RFloat = 14,
    RHalf = 15,
    R8 = 16,
    BGRA32 = 20,
    RG16 = 25,
    R16 = 28,
};

// Default follows the project's colour space, which renders in gamma here.
enum class RenderTextureReadWrite { Default = 0, Linear = 1, sRGB = 2 };

// A render target. While created it holds a CPU copy of its colour buffer (rows bottom to top),
// which the renderer fills and ReadPixels / region copies read.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::Default,
                  RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default);
    ~RenderTexture() override;

    int depth() const { return m_Depth; }
    RenderTextureFormat format() const { return m_Format; }
    // The texture format the colour buffer is kept in.
    TextureFormat colorFormat() const { return m_ColorFormat; }
    bool sRGB() const { return m_ReadWrite == RenderTextureReadWrite::sRGB; }
    int antiAliasing() const { return m_AntiAliasing; }
    // 1, 2, 4 or 8 samples; refused while created, as the engine does.
    void SetAntiAliasing(int samples);

    bool Create();
    void Release();
    bool IsCreated() const { return m_Created; }

    // The render target that drawing and ReadPixels use; none means the screen.
    static Ref<RenderTexture> active();
    // Making a texture active creates it when needed.
    static void SetActive(const Ref<RenderTexture>& target);

    static Ref<RenderTexture> GetTemporary(int width, int height, int depth = 0,
                                           RenderTextureFormat format = RenderTextureFormat::Default,
                                           RenderTextureReadWrite readWrite = RenderTextureReadWrite::Default,
                                           int antiAliasing = 1);
    static void ReleaseTemporary(const Ref<RenderTexture>& temporary);

    // The CPU copy; when the renderer has drawn into the texture since the last read, the GPU's
    // pixels are fetched first.
    PixelStorage* cpuPixels() override;
    const PixelStorage* cpuPixels() const override;
    // The CPU copy exists (cpuPixels makes it, all zero, on first use).
    bool hasCpuPixels() const { return m_Created && !m_Pixels.empty(); }

    // Renderer side: the GPU copy is newer than the CPU copy (it was drawn into).
    void MarkGpuNewer() { m_GpuNewer = true; }
    bool gpuNewer() const { return m_GpuNewer; }
    // Where the GPU pixels come from; set by the running renderer, cleared when it stops.
    using Download = bool (*)(RenderTexture& texture, PixelStorage& into, void* user);
    static void SetDownload(Download download, void* user);

    static TextureFormat ColorFormatOf(RenderTextureFormat format);

protected:
    void OnObjectDestroyed() override;

private:
    int m_Depth = 0;
    RenderTextureFormat m_Format = RenderTextureFormat::Default;
    TextureFormat m_ColorFormat = TextureFormat::RGBA32;
    RenderTextureReadWrite m_ReadWrite = RenderTextureReadWrite::Default;
    int m_AntiAliasing = 1;
    bool m_Created = false;
    mutable bool m_GpuNewer = false;
    mutable PixelStorage m_Pixels;
};

} // namespace engine
