#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Pose.h"
#include "sdk/core/errors/NativeResult.h"

namespace dirudu {

class NativeHeadTracking;

// Eye poses and projection matrices straight from the native head tracking.
class NativeHeadTrackingExtension {
public:
    // The eyes' poses from the head, as engine poses when the call succeeds; the result is logged
    // at Info in every case.
    static NativeResult GetEyePose(const NativeHeadTracking& headTracking, engine::Pose& leftEyePose,
                                   engine::Pose& rightEyePose);
    // Both eyes' projections; true only when both calls succeed.
    static bool GetProjectionMatrix(const NativeHeadTracking& headTracking, engine::Matrix4x4& leftProjection,
                                    engine::Matrix4x4& rightProjection);
};

}  // namespace dirudu
