// The HMD: the glasses' model, features and fixed geometry, from the model profile.
#include <cmath>

#include "zvapi/NativePose.h"
#include "zvapi/api/ApiEntry.h"

using zvsim::DeviceProfile;
using zvsim::detail::DeviceState;
using zvsim::detail::HmdObject;

namespace {

// The device behind an index: InvalidArgument outside 0..5, UnSupported where the model lacks it.
ZVResult FindDevice(const DeviceState& s, int32_t index, const DeviceProfile*& device) {
    // The range test comes first, so the profile is asked only for an index it can hold. With a
    // count of 6, index 5 passes and index 6 is an invalid argument.
    if (index < 0 || index >= zvsim::GlassesProfile::kDeviceCount) return ZV_INVALID_ARGUMENT;
    // A missing profile gives a null device, so a valid index then answers unsupported. OnProfile
    // differs here: it reports the glasses as disconnected.
    device = s.profile ? s.profile->Device(index) : nullptr;
    return device ? ZV_SUCCESS : ZV_UNSUPPORTED;
}

bool IsCamera(int32_t index) {
    return index == ZV_DEVICE_RGB_CAMERA || index == ZV_DEVICE_LEFT_GRAYSCALE_CAMERA ||
           index == ZV_DEVICE_RIGHT_GRAYSCALE_CAMERA;
}

// Runs `body(device)` on a device of the glasses behind an HMD handle.
template <class Body>
ZVResult OnDevice(zvsim::Simulator& sim, uint64_t hmd, int32_t index, Body&& body) {
    // The index is looked at only inside the handle's lookup, so the body runs with a device that
    // is known to exist. The bodies still have to test the optional parts, such as resolution and
    // field of view.
    return zvsim::detail::OnObject(sim, &DeviceState::hmds, hmd, [&](HmdObject&, DeviceState& s) -> ZVResult {
        const DeviceProfile* device = nullptr;
        if (ZVResult found = FindDevice(s, index, device); found != ZV_SUCCESS) return found;
        return body(*device);
    });
}

// Runs `body(profile)` on the glasses' model behind an HMD handle; none while unplugged.
template <class Body>
ZVResult OnProfile(zvsim::Simulator& sim, uint64_t hmd, Body&& body) {
    // The body returns nothing and just fills in the caller's output. Success is supplied here,
    // and on a missing profile the output stays untouched.
    return zvsim::detail::OnObject(sim, &DeviceState::hmds, hmd, [&](HmdObject&, DeviceState& s) {
        if (!s.profile) return ZV_GLASSES_DISCONNECT;
        body(*s.profile);
        return ZV_SUCCESS;
    });
}

}  // namespace

extern "C" {

ZVResult ZVHMDCreate(uint64_t* hmd_handle) {
    ZV_ENTER(0);
    return zvsim::detail::CreateObject(sim, &DeviceState::hmds, hmd_handle);
}

ZVResult ZVHMDPause(uint64_t hmd_handle) {
    ZV_ENTER(hmd_handle);
    // Pausing sets the flag without looking at the connection, whereas resuming refuses while the
    // glasses are unplugged and leaves the flag as it was.
    return zvsim::detail::SetObjectField(sim, &DeviceState::hmds, hmd_handle, &HmdObject::paused, true);
}

ZVResult ZVHMDResume(uint64_t hmd_handle) {
    ZV_ENTER(hmd_handle);
    return zvsim::detail::OnObject(sim, &DeviceState::hmds, hmd_handle, [](HmdObject& hmd, DeviceState& s) {
        if (zvsim::detail::Unplugged(s)) return ZV_GLASSES_DISCONNECT;
        hmd.paused = false;
        return ZV_SUCCESS;
    });
}

ZVResult ZVHMDDestroy(uint64_t hmd_handle) {
    ZV_ENTER(hmd_handle);
    return zvsim::detail::DestroyObject(sim, &DeviceState::hmds, hmd_handle);
}

ZVResult ZVHMDGetDeviceType(uint64_t hmd_handle, int32_t* device_type) {
    ZV_ENTER(hmd_handle);
    if (!device_type) return ZV_INVALID_ARGUMENT;
    return OnProfile(sim, hmd_handle, [&](const zvsim::GlassesProfile& profile) { *device_type = profile.deviceType; });
}

ZVResult ZVHMDIsFeatureSupported(uint64_t hmd_handle, int32_t feature, bool* supported) {
    ZV_ENTER(hmd_handle);
    // A feature number outside the known range is an error, not a false answer. False is kept for
    // a known feature that the model lacks.
    if (!supported || feature < ZV_FEATURE_TRACKING_6DOF || feature > ZV_FEATURE_RGB_CAMERA) return ZV_INVALID_ARGUMENT;
    return OnProfile(sim, hmd_handle,
                     [&](const zvsim::GlassesProfile& profile) { *supported = profile.Supports(feature); });
}

ZVResult ZVHMDGetEyeResolution(uint64_t hmd_handle, int32_t eye, ZVResolution* resolution) {
    ZV_ENTER(hmd_handle);
    if (!resolution) return ZV_INVALID_ARGUMENT;
    return OnDevice(sim, hmd_handle, eye, [&](const DeviceProfile& device) {
        // Resolution is optional per device. The test must precede the copy, which follows the
        // pointer or optional without checking it.
        if (!device.resolution) return ZV_UNSUPPORTED;
        *resolution = *device.resolution;
        return ZV_SUCCESS;
    });
}

ZVResult ZVHMDGetEyeFov(uint64_t hmd_handle, int32_t eye, ZVFov4f* fov) {
    ZV_ENTER(hmd_handle);
    if (!fov || eye < ZV_DEVICE_LEFT_DISPLAY || eye > ZV_DEVICE_RGB_CAMERA) return ZV_INVALID_ARGUMENT;
    return OnDevice(sim, hmd_handle, eye, [&](const DeviceProfile& device) {
        if (!device.fov) return ZV_UNSUPPORTED;
        // This variant gives magnitudes, dropping the signs the profile stores. Tangents of left
        // -0.4, right 0.5, top 0.3 and bottom -0.3 come out as 0.4, 0.5, 0.3 and 0.3.
        const ZVFov4f& f = *device.fov;
        *fov = {std::fabs(f.left_tan), std::fabs(f.right_tan), std::fabs(f.top_tan), std::fabs(f.bottom_tan)};
        return ZV_SUCCESS;
    });
}

// Gives the same four tangents with their signs kept, for callers that need to know on which side
// of the axis each edge lies.
ZVResult ZVHMDGetEyeFovInCoord(uint64_t hmd_handle, int32_t device_index, ZVFov4f* fov) {
    ZV_ENTER(hmd_handle);
    if (!fov) return ZV_INVALID_ARGUMENT;
    return OnDevice(sim, hmd_handle, device_index, [&](const DeviceProfile& device) {
        if (!device.fov) return ZV_UNSUPPORTED;
        *fov = *device.fov;
        return ZV_SUCCESS;
    });
}

ZVResult ZVHMDGetCameraIntrinsicMatrix(uint64_t hmd_handle, int32_t eye, ZVMat3f* intrinsic) {
    ZV_ENTER(hmd_handle);
    if (!intrinsic) return ZV_INVALID_ARGUMENT;
    return OnDevice(sim, hmd_handle, eye, [&](const DeviceProfile& device) {
        // Displays are refused even when they have a resolution and a field of view, because the
        // intrinsics are offered for the three cameras only.
        if (!IsCamera(eye) || !device.resolution || !device.fov) return ZV_UNSUPPORTED;
        // The pinhole model of the camera's field of view: focal lengths and principal point in
        // pixels, image y down from the top row.
        const ZVFov4f& f = *device.fov;
        const float w = static_cast<float>(device.resolution->width);
        const float h = static_cast<float>(device.resolution->height);
        // The signed tangents matter, since their difference is the full width of the view at
        // distance one. For 1280 pixels from -0.8 to 0.8, fx is 1280 / 1.6 = 800, and the
        // principal point lies at 0.8 * 800 = 640, the middle of the image.
        const float fx = w / (f.right_tan - f.left_tan);
        // Top minus bottom keeps fy positive with y up in the tangents. In the matrix each inner
        // brace is a column, so the principal point fills the third one.
        const float fy = h / (f.top_tan - f.bottom_tan);
        *intrinsic = {{fx, 0, 0}, {0, fy, 0}, {-f.left_tan * fx, f.top_tan * fy, 1}};
        return ZV_SUCCESS;
    });
}

ZVResult ZVHMDGetCameraDistortionParams(uint64_t hmd_handle, int32_t eye, ZVDistortionParams* params) {
    ZV_ENTER(hmd_handle);
    if (!params) return ZV_INVALID_ARGUMENT;
    return OnDevice(sim, hmd_handle, eye, [&](const DeviceProfile& device) {
        // Distortion needs its own test, as a camera may have a resolution and a field of view but
        // no distortion in its profile.
        if (!IsCamera(eye) || !device.distortion) return ZV_UNSUPPORTED;
        *params = *device.distortion;
        return ZV_SUCCESS;
    });
}

ZVResult ZVHMDGetEyePoseFromHead(uint64_t hmd_handle, int32_t device_index, ZVMat4f* pose) {
    ZV_ENTER(hmd_handle);
    if (!pose) return ZV_INVALID_ARGUMENT;
    // There is no unsupported case beyond a missing device, because the pose is a plain member of
    // each device profile. It is converted to the native matrix layout on the way out.
    return OnDevice(sim, hmd_handle, device_index, [&](const DeviceProfile& device) {
        *pose = zvsim::ToNativeMatrix(device.poseFromHead);
        return ZV_SUCCESS;
    });
}

}  // extern "C"
