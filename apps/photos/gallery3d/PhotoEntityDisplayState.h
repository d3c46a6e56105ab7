#pragma once

#include "apps/photos/gallery3d/PhotoInfo.h"
#include "engine/math/Vector3.h"

namespace dirudu::gallery {

// How a clicked photo is shown in front of the gallery.
class PhotoEntityDisplayState {
public:
    static constexpr float MAX_WIDTH = 1280.0f;
    static constexpr float MAX_HEIGHT = 720.0f;

    // The shown size in list-canvas units: an entity wider than 16:9 keeps the photo's width (at
    // most 1280), any other its height (at most 720), the other side from the photo's aspect;
    // z stays. A photo of unknown size keeps the original scale.
    static engine::Vector3 CalcDisplayScale(const PhotoInfo& photo, const engine::Vector3& originalScale);
};

}  // namespace dirudu::gallery
