#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"

namespace dirudu {

// The frame a camera view shows: what the camera told of the capture and the texture it is in.
struct CameraTextureFrame {
    std::uint64_t timeStamp = 0;
    std::uint32_t gain = 0;
    std::uint32_t exposureTime = 0;
    engine::Ref<engine::Texture2D> texture;
};

}  // namespace dirudu
