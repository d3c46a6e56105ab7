#pragma once

#include <cstdint>

namespace dirudu {

// The Android side's GL texture utility ("ai.zelvo.zvwebview.DisplayProxyHelper"). Calls are made on
// the engine's main thread, which owns the GL context the textures are shared with.
class NativeGLHelper {
public:
    static std::int32_t CreateTexture();
    static std::int32_t CreateOESTexture();
    static void DestroyOESTexture(std::int32_t textureId);
};

}  // namespace dirudu
