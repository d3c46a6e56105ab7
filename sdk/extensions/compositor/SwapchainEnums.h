#pragma once

#include <cstdint>
#include <string>

namespace dirudu {

// The compositor's enumerations; their values cross the native boundary as 32-bit integers.
enum class ZVColorFormat : std::int32_t {
    ZV_COLOR_FORMAT_RGB = 0,
    ZV_COLOR_FORMAT_RGBA_8888 = 1,
    ZV_COLOR_FORMAT_RGB_565 = 2,
    ZV_COLOR_FORMAT_A8 = 3,
};

enum class ZVDepthStencilFormat : std::int32_t {
    ZV_DEPTH_STENCIL_FORMAT_NONE = 255,
    ZV_DEPTH_STENCIL_FORMAT_DEPTH_16 = 0,
    ZV_DEPTH_STENCIL_FORMAT_DEPTH_24 = 1,
    ZV_DEPTH_STENCIL_FORMAT_DEPTH_24_STENCIL_8 = 2,
    ZV_DEPTH_STENCIL_FORMAT_DEPTH_32_F = 3,
    ZV_DEPTH_STENCIL_FORMAT_DEPTH_32_F_STENCIL_8 = 4,
    ZV_DEPTH_STENCIL_FORMAT_STENCIL_8 = 5,
};

enum class ZVReprojectionType : std::int32_t {
    ZV_REPROJECTION_TYPE_FULL = 0,
    ZV_REPROJECTION_TYPE_CONTROLLER = 1,
    ZV_REPROJECTION_TYPE_NONE = 2,
    ZV_REPROJECTION_TYPE_COUNT = 3,
};

// Bits.
enum ZVSwapchainFlags : std::int32_t {
    ZV_SWAPCHAIN_NONE = 0,
    ZV_SWAPCHAIN_MULTI_THREAD_RENDERING = 1,
    ZV_SWAPCHAIN_LAYER_DYNAMIC_TEXTURE = 2,
    ZV_SWAPCHAIN_EXTERNAL_SURFACE = 4,
};

// Bits.
enum ZVExternalSurfaceFlags : std::int32_t {
    ZV_EXTERNAL_SURFACE_FLAG_PROTECTED = 1,
    ZV_EXTERNAL_SURFACE_FLAG_SYNCHRONOUS = 2,
    ZV_EXTERNAL_SURFACE_FLAG_USE_TIMESTAMPS = 4,
};

// The native eye.
enum class DisplayType : std::int32_t { Left = 0, Right = 1 };

enum class LayerSide : std::int32_t { Left = 0, Right = 1, Both = 2, Count = 2 };

// Left is eye 0, any other side eye 1.
inline DisplayType ToDisplayType(LayerSide side) { return side == LayerSide::Left ? DisplayType::Left : DisplayType::Right; }

// The member names ("Both" for the value Both and Count share).
std::string ToString(LayerSide side);
std::string ToString(ZVReprojectionType type);

}  // namespace dirudu
