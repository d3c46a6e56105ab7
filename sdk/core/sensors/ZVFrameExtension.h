#pragma once

#include "engine/math/Pose.h"
#include "sdk/core/math/NativeMat3f.h"
#include "sdk/core/math/NativeResolution.h"
#include "sdk/core/math/ZVDistortionParams.h"
#include "sdk/core/sensors/GrayEyePoseData.h"
#include "sdk/core/sensors/NativeGrayEye.h"

namespace dirudu {

// The gray cameras' and the magnetometer's geometry, read through the frame queries. The poses are
// read only while the session runs and kept: before that they are zero, afterwards the last read.
// The device queries throw "Device is not available." as the frame's do. Main thread.
class ZVFrameExtension {
public:
    static const GrayEyePoseData& GrayEyePoseFromHead();
    static const engine::Pose& MagneticPoseFromHead();
    static NativeMat3f GetGrayCameraIntrinsicMatrix(NativeGrayEye eye);
    static ZVDistortionParams GetGrayCameraDistortion(NativeGrayEye eye);
    static NativeResolution GetGrayCameraResolution(NativeGrayEye eye);

    // Zero poses again, as at process start: for fixtures that run many sessions in one process.
    static void Reset();
};

}  // namespace dirudu
