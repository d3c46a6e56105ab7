#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "sdk/core/math/NativeFov4f.h"
#include "sdk/extensions/compositor/SwapchainEnums.h"

namespace dirudu {

// One buffer viewport of a layer: which part of the layer's texture goes to which eye, and where.
struct ViewPort {
    std::int32_t layerID = 0;
    // Its place in the frame's viewport list; -1 until placed.
    std::int32_t index = -1;
    engine::Rect sourceUV;
    LayerSide targetDisplay = LayerSide::Left;
    // A flat layer's pose in the eye camera's space (not used by a 3D layer).
    engine::Matrix4x4 transform;
    // The field of view a 3D layer covers.
    NativeFov4f fov;
    ZVReprojectionType reprojection = ZVReprojectionType::ZV_REPROJECTION_TYPE_FULL;
    bool is3DLayer = false;
    // The native buffer viewport; 0 when none.
    std::uint64_t nativeHandler = 0;

    // "[layerID:{0} targetEye:{1} reprojection:{2} index:{3}]".
    std::string ToString() const;
};

}  // namespace dirudu
