#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/math/NativeMat4f.h"
#include "sdk/core/math/NativeVector3f.h"
#include "sdk/core/rendering/RenderingTypes.h"

namespace dirudu {

// One frame as the renderer hands it to the native library: the eye textures' native pointers,
// the head pose the frame was rendered with, its focus plane in head space, the pose's time
// stamp, what changed, and the native frame it belongs to.
struct FrameInfo {
    std::uint64_t leftTex = 0;
    std::uint64_t rightTex = 0;
    NativeMat4f headPose;
    NativeVector3f focusPosition;
    NativeVector3f normalPosition;
    std::uint64_t presentTime = 0;
    ZVFrameFlags changeFlag = ZVFrameFlags::FRAME_CHANGED_NONE;
    ZVTextureType textureType = ZVTextureType::TEXTURE_2D;
    std::uint64_t frameHandle = 0;

    // "lefttex:{0} righttex:{1} headPose:{2} presentTime:{3} changeFlag:{4}, frameHandle:{5}".
    std::string ToString() const;
};

}  // namespace dirudu
