#pragma once

#include <cstdint>

#include "engine/render/QualitySettings.h"

namespace dirudu {

// The colour space the native library reads the SDK's textures in.
enum class NativeColorSpace : std::int32_t { COLOR_SPACE_LINEAR = 0, COLOR_SPACE_GAMMA = 1 };

// The project's own colour space, as the native modules are told it.
inline NativeColorSpace ProjectColorSpace() {
    return engine::QualitySettings::activeColorSpace() == engine::ColorSpace::Gamma ? NativeColorSpace::COLOR_SPACE_GAMMA
                                                                                    : NativeColorSpace::COLOR_SPACE_LINEAR;
}

}  // namespace dirudu
