#pragma once

#include <atomic>
#include <cstdint>

#include "engine/math/Pose.h"
#include "sdk/core/ZVDeviceType.h"
#include "sdk/core/device/EyeProjectMatrixData.h"
#include "sdk/core/device/NativeDevice.h"
#include "sdk/core/device/ZVSupportedFeature.h"
#include "sdk/core/math/NativeFov4f.h"
#include "sdk/core/math/NativeMat3f.h"
#include "sdk/core/math/NativeResolution.h"
#include "sdk/core/math/ZVDistortionParams.h"
#include "sdk/core/native/NativeEye.h"

namespace dirudu {

// The native HMD object: the attached glasses' fixed geometry. Failures are never raised: the
// lifecycle, the resolution and the projections log them; the other queries answer their preset
// (model ZelvoKestrel, feature unsupported, 1920 x 1080, zero fields of view, identity pose, the
// caller's records unchanged). No lock: the handle is atomic, the library locks inside.
class NativeHMD {
public:
    std::uint64_t HmdHandle() const { return m_HmdHandle.load(); }

    // True on success. Destroy keeps the handle's value.
    bool Create();
    bool Pause();
    bool Resume();
    bool Destroy();

    ZVDeviceType GetDeviceType() const;
    bool IsFeatureSupported(ZVSupportedFeature feature) const;
    NativeResolution GetEyeResolution(int eye) const;
    // The magnitudes of the four tangents.
    NativeFov4f GetEyeFov(NativeEye eye) const;
    // The tangents as signed edges in the head's frame.
    NativeFov4f GetEyeFovInCoord(NativeDevice device) const;
    bool GetCameraIntrinsicMatrix(int eye, NativeMat3f& matrix) const;
    bool GetCameraDistortion(int eye, ZVDistortionParams& params) const;
    // The device's pose relative to the head in the engine's frame.
    engine::Pose GetDevicePoseFromHead(NativeDevice device) const;
    engine::Pose GetDevicePoseFromHead(int device) const;
    // The projections of both displays and the RGB camera from one field-of-view record reused
    // for the three reads, so that a failed read repeats the matrix before it (the first is built
    // from zeros). True only when all three reads succeeded.
    bool GetProjectionMatrix(EyeProjectMatrixData& data, float znear, float zfar) const;

private:
    std::atomic<std::uint64_t> m_HmdHandle{0};
};

}  // namespace dirudu
