#pragma once
// What a rendering module's frame carries besides its textures: the head pose it was drawn for,
// the focus plane, when it is to be shown and how it was made.
#include <cstdint>

#include "zvapi/zv_api.h"

namespace zvsim {

struct FrameSettings {
    ZVMat4f pose{};
    ZVVector3f focusPoint{0, 0, 0};
    ZVVector3f focusNormal{0, 0, 0};
    std::uint64_t presentTime = 0;
    int flag = ZV_FRAME_CHANGED_NONE;
    int textureType = ZV_TEXTURE_2D;
};

}  // namespace zvsim
