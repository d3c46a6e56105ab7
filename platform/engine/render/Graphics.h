#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Texture;

// Texture copies between CPU pixel copies. Plain formats convert as needed; compressed textures
// copy only into the same format, whole levels at a time. Elements are 0 for 2D textures.
// Each copy marks the destination for upload; bad arguments are logged and refused.
class Graphics {
public:
    static bool CopyTexture(const Ref<Texture>& src, const Ref<Texture>& dst);
    static bool CopyTexture(const Ref<Texture>& src, int srcElement, const Ref<Texture>& dst, int dstElement);
    static bool CopyTexture(const Ref<Texture>& src, int srcElement, int srcMip, const Ref<Texture>& dst,
                            int dstElement, int dstMip);
    static bool CopyTexture(const Ref<Texture>& src, int srcElement, int srcMip, int srcX, int srcY, int srcWidth,
                            int srcHeight, const Ref<Texture>& dst, int dstElement, int dstMip, int dstX, int dstY);
};

} // namespace engine
