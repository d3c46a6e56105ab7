#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/render/TextureFormat.h"

namespace dirudu {

// Atlas formats and the copy for sources whose format an atlas cannot take directly.
class TextureAtlasUtility {
public:
    // RGB24, ARGB32, RGBAHalf and RGBAFloat: atlases of these formats are copied into directly.
    static bool IsNotCompressionFormat(engine::TextureFormat format);
    // The format itself when it is one of those four, else RGBA32.
    static engine::TextureFormat GetAtlasFormat(engine::TextureFormat format);
    // Draws the source into a temporary render target and reads it back into the destination at
    // (dstX, dstY), upright, then uploads the destination. Without a drawing renderer (the null
    // one) the pixels are converted on the CPU instead. False when nothing was copied.
    static bool CopyTexture(const engine::Ref<engine::Texture2D>& src, const engine::Ref<engine::Texture2D>& dst,
                            int dstX, int dstY);
};

}  // namespace dirudu
