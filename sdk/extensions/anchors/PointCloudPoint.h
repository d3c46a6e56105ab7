#pragma once

#include <cstdint>
#include <string>

#include "sdk/core/math/NativeVector3f.h"
#include "sdk/extensions/anchors/ConfidenceLevel.h"

namespace dirudu {

// One feature point as the native tracking library exchanges it: 24 bytes, id, position and
// confidence (the wrapper has already negated z into the engine's frame).
struct PointCloudPoint {
    std::int64_t Id = 0;
    NativeVector3f Position;
    float Confidence = 0.0f;

    // The confidence truncated toward zero, as a level.
    ConfidenceLevel confidenceLevel() const;
    static ConfidenceLevel ParaseToConfidenceLevel(int val);
    // "id:{0} pos:{1} confidence:{2}".
    std::string ToString() const;
};
static_assert(sizeof(PointCloudPoint) == 24, "PointCloudPoint is the native record");

}  // namespace dirudu
