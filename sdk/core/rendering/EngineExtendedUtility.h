#pragma once

#include "engine/core/Ref.h"
#include "engine/render/RenderTexture.h"

namespace dirudu {

// The SDK's render-texture factory, which the renderer, capture, overlays and streaming share.
class EngineExtendedUtility {
public:
    // A created render texture of that size, depth-buffer bits and colour format, read as sRGB
    // when the project renders in linear space, clamped at its edges, with the project's
    // anti-aliasing when usequaAnti is true and the project has any. Null (logged) when the
    // texture cannot be created.
    static engine::Ref<engine::RenderTexture> CreateRenderTexture(int width, int height, int depth,
                                                                  engine::RenderTextureFormat format,
                                                                  bool usequaAnti);
};

}  // namespace dirudu
