#pragma once

#include "engine/math/Pose.h"
#include "sdk/core/native/NativeHMD.h"
#include "sdk/core/sensors/NativeGrayEye.h"

namespace dirudu {

// The HMD's answers for the gray cameras.
class NativeHMDExtension {
public:
    // The gray camera's pose relative to the head, in the engine's frame.
    static engine::Pose GetEyePoseFromHead(const NativeHMD& nativehmd, NativeGrayEye eye) {
        return nativehmd.GetDevicePoseFromHead(static_cast<int>(eye));
    }
};

}  // namespace dirudu
