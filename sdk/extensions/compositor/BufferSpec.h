#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/math/NativeResolution.h"
#include "sdk/extensions/compositor/SwapchainEnums.h"

namespace dirudu {

// What a layer's buffers look like.
struct BufferSpec {
    NativeResolution size;
    ZVColorFormat colorFormat = ZVColorFormat::ZV_COLOR_FORMAT_RGB;
    ZVDepthStencilFormat depthFormat = ZVDepthStencilFormat::ZV_DEPTH_STENCIL_FORMAT_DEPTH_16;
    // Fed through an Android surface instead of textures.
    bool useExternalSurface = false;
    // ZVExternalSurfaceFlags bits.
    std::int32_t surfaceFlag = 0;
    std::int32_t samples = 0;
    std::int32_t bufferCount = 0;

    // All seven fields of another spec.
    void Copy(const BufferSpec& other) { *this = other; }
    // "[{size} bufferCount:{1} useExternalSurface:{2} surfaceFlag:{3}]".
    std::string ToString() const;
};

}  // namespace dirudu
