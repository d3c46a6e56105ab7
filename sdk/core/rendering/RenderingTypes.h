#pragma once

#include <cstdint>

namespace dirudu {

// The stereo renderer's lifecycle.
enum class RendererState : std::int32_t { UnInitialized = 0, Initialized = 1, Running = 2, Paused = 3, Destroyed = 4 };

enum class Eyes : std::int32_t { Left = 0, Right = 1, Count = 2 };

// The native library's own names of these values (ZV_FRAME_CHANGED_NONE, ...) are macros of its C
// header, so the enumerators go without the prefix.

// What changed in a frame, as the native library is told.
enum class ZVFrameFlags : std::int32_t { FRAME_CHANGED_NONE = 0, FRAME_CHANGED_FOCUS_PLANE = 1 };

enum class ZVTextureType : std::int32_t { TEXTURE_2D = 0, TEXTURE_2D_ARRAY = 1, TEXTURE_TYPE_NUM = 2 };

enum class ZVRenderingFlags : std::int32_t { RENDERING_FLAGS_NONE = 0, RENDERING_FLAGS_MULTI_THREAD = 1 };

}  // namespace dirudu
