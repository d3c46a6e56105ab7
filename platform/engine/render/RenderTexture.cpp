/*
 * Tracks a render target's life on the CPU side: whether it is created, whether the GPU holds
 * newer pixels, and the copy that readers get. The renderer marks a target after drawing into it,
 * and the next cpuPixels call fetches the pixels through the registered download callback. Release
 * drops the copy and returns the target to its uncreated state, from which Create can start it
 * again. The active target is shared by the whole process and is cleared when that texture is
 * destroyed.
 */
#include "engine/render/RenderTexture.h"

#include "engine/app/Debug.h"
#include "engine/render/Texture2D.h"

#include <string>

namespace engine {

namespace {
Ref<RenderTexture> s_Active;
// The same object unchecked, so a texture freed without the destroy callback (host shutdown)
// still takes itself off.
const RenderTexture* s_ActiveObject = nullptr;
// Without a callback cpuPixels fetches nothing and hands out the copy as it stands.
RenderTexture::Download s_Download = nullptr;
void* s_DownloadUser = nullptr;
} // namespace

void RenderTexture::SetDownload(Download download, void* user)
{
    s_Download = download;
    s_DownloadUser = user;
}

PixelStorage* RenderTexture::cpuPixels()
{
    return const_cast<PixelStorage*>(static_cast<const RenderTexture*>(this)->cpuPixels());
}

const PixelStorage* RenderTexture::cpuPixels() const
{
    // Callers must expect null for a target that was not created or has been released.
    if (!m_Created) return nullptr;
    // Made on first use: a target nobody reads back keeps no CPU copy.
    if (m_Pixels.empty()) m_Pixels = PixelStorage(width(), height(), m_ColorFormat, 1);
    if (m_GpuNewer) {
        // Cleared before the callback runs, so a callback that itself asks for this texture's
        // pixels gets the copy and doesn't start a second download.
        m_GpuNewer = false;
        if (s_Download) s_Download(const_cast<RenderTexture&>(*this), m_Pixels, s_DownloadUser);
    }
    // Points into the texture itself. Release empties this storage, so the pointer should not be
    // kept across it.
    return &m_Pixels;
}

TextureFormat RenderTexture::ColorFormatOf(RenderTextureFormat format)
{
    // Several formats share a storage format: Depth is kept as a single float channel like RFloat,
    // and DefaultHDR as four floats like ARGBFloat.
    switch (format) {
    case RenderTextureFormat::ARGBHalf: return TextureFormat::RGBAHalf;
    case RenderTextureFormat::RGB565: return TextureFormat::RGB565;
    case RenderTextureFormat::ARGB4444: return TextureFormat::ARGB4444;
    case RenderTextureFormat::DefaultHDR:
    case RenderTextureFormat::ARGBFloat: return TextureFormat::RGBAFloat;
    case RenderTextureFormat::RGFloat: return TextureFormat::RGFloat;
    case RenderTextureFormat::RGHalf: return TextureFormat::RGHalf;
    case RenderTextureFormat::RFloat:
    case RenderTextureFormat::Depth: return TextureFormat::RFloat;
    case RenderTextureFormat::RHalf: return TextureFormat::RHalf;
    case RenderTextureFormat::R8: return TextureFormat::R8;
    case RenderTextureFormat::BGRA32: return TextureFormat::BGRA32;
    case RenderTextureFormat::RG16: return TextureFormat::RG16;
    case RenderTextureFormat::R16: return TextureFormat::R16;
    case RenderTextureFormat::ARGB32:
    // These two leave the switch for the RGBA32 below, which also answers for a number cast to the
    // enum that matches no case.
    case RenderTextureFormat::Default: break;
    }
    return TextureFormat::RGBA32;
}

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format,
                             RenderTextureReadWrite readWrite)
    : Texture(width, height), m_Depth(depth), m_Format(format), m_ColorFormat(ColorFormatOf(format)),
      m_ReadWrite(readWrite)
{
    SetWrapMode(TextureWrapMode::Clamp);
}

RenderTexture::~RenderTexture()
{
    if (s_ActiveObject == this) {
        s_Active = nullptr;
        s_ActiveObject = nullptr;
    }
}

void RenderTexture::SetAntiAliasing(int samples)
{
    if (m_Created) {
        Debug::LogError("Setting anti-aliasing of already created render texture is not supported!");
        return;
    }
    if (samples != 1 && samples != 2 && samples != 4 && samples != 8) {
        Debug::LogError("RenderTexture: anti-aliasing must be 1, 2, 4 or 8, not " + std::to_string(samples));
        return;
    }
    m_AntiAliasing = samples;
}

bool RenderTexture::Create()
{
    if (m_Created) return true;
    // Both sides must lie in 1..kMaxSize, with kMaxSize itself allowed.
    if (width() <= 0 || height() <= 0 || width() > Texture2D::kMaxSize || height() > Texture2D::kMaxSize) {
        Debug::LogError("RenderTexture.Create failed: invalid size " + std::to_string(width()) + "x" +
                        std::to_string(height()));
        return false;
    }
    // No pixel memory is taken here. The update count rises only on a real creation, since a
    // repeated call has already returned true above.
    m_Created = true;
    IncrementUpdateCount();
    return true;
}

void RenderTexture::Release()
{
    if (!m_Created) return;
    m_Pixels = PixelStorage();
    m_Created = false;
    m_GpuNewer = false;
}

Ref<RenderTexture> RenderTexture::active() { return s_Active; }

void RenderTexture::SetActive(const Ref<RenderTexture>& target)
{
    if (target && !target->IsCreated()) target->Create();
    // The reference and the raw pointer change together, as the destructor and OnObjectDestroyed
    // decide by the raw one. A null target clears both.
    s_Active = target;
    s_ActiveObject = target.Get();
}

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth, RenderTextureFormat format,
                                               RenderTextureReadWrite readWrite, int antiAliasing)
{
    // Each call makes a new object; there is no pool behind it.
    Ref<RenderTexture> temporary = Object::New<RenderTexture>(width, height, depth, format, readWrite);
    if (!temporary) return temporary;
    temporary->SetName("TempBuffer");
    // Must come before Create, because SetAntiAliasing refuses a created texture.
    if (antiAliasing != 1) temporary->SetAntiAliasing(antiAliasing);
    temporary->Create();
    return temporary;
}

void RenderTexture::ReleaseTemporary(const Ref<RenderTexture>& temporary)
{
    if (!temporary) return;
    // Frees the CPU copy right away, whenever the object itself goes.
    temporary->Release();
    Object::Destroy(temporary);
}

void RenderTexture::OnObjectDestroyed()
{
    // Gives up the active slot first, so the released texture is not left as the current target.
    if (s_ActiveObject == this) {
        s_Active = nullptr;
        s_ActiveObject = nullptr;
    }
    Release();
}

} // namespace engine
