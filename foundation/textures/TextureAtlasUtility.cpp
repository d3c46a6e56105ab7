/*
 * Chooses the format of an atlas and copies sources of other formats into it by drawing them.
 * TextureAtlasManager uses the format choice to open and match atlases, and TextureAtlas uses the
 * format test to pick between a direct copy and the drawn one.
 */
#include "foundation/textures/TextureAtlasUtility.h"

#include "engine/math/Rect.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace dirudu {

bool TextureAtlasUtility::IsNotCompressionFormat(engine::TextureFormat format) {
    switch (format) {
    case engine::TextureFormat::RGB24:
    case engine::TextureFormat::ARGB32:
    case engine::TextureFormat::RGBAHalf:
    case engine::TextureFormat::RGBAFloat: return true;
    default: return false;
    }
}

engine::TextureFormat TextureAtlasUtility::GetAtlasFormat(engine::TextureFormat format) {
    // An RGBA32 source also takes the second branch: its atlas has its own format, yet is filled
    // through CopyTexture below.
    return IsNotCompressionFormat(format) ? format : engine::TextureFormat::RGBA32;
}

bool TextureAtlasUtility::CopyTexture(const engine::Ref<engine::Texture2D>& src,
                                      const engine::Ref<engine::Texture2D>& dst, int dstX, int dstY) {
    if (!src || !dst) return false;
    const int width = src->width();
    const int height = src->height();
    engine::RenderSystem* renderer = engine::RenderSystem::Current();
    if (!renderer || renderer->isNull()) {
        return engine::Graphics::CopyTexture(src, 0, 0, 0, 0, width, height, dst, 0, 0, dstX, dstY);
    }
    engine::Ref<engine::RenderTexture> target = engine::RenderTexture::GetTemporary(width, height, 32);
    // ReadPixels reads from the active render target, so the target must stay active from the Blit
    // until the read is done.
    engine::RenderTexture::SetActive(target);
    engine::Graphics::Blit(src, target);
    const bool read = dst->ReadPixels(engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), dstX,
                                      dstY, false);
    if (read) dst->Apply(false);
    // Deactivated before it goes back to the pool, on a failed read as well.
    engine::RenderTexture::SetActive(nullptr);
    engine::RenderTexture::ReleaseTemporary(target);
    return read;
}

}  // namespace dirudu
