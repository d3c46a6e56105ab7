// The gray cameras: one capture of both eyes per image handle, on the library's sensor thread.
#include "zvapi/api/SensorStreamEntry.h"

using zvsim::detail::GrayImageObject;
using zvsim::detail::SensorState;
using zvsim::detail::kGrayCameraTables;
using zvsim::detail::OnSample;
using zvsim::detail::ReadSample;
using zvsim::detail::SensorProfile;
using zvsim::detail::StreamKind;

namespace {

// The image getters use this to turn away a device value that is not one of the two gray cameras.
bool IsGrayEye(int32_t eye) { return eye == ZV_DEVICE_LEFT_GRAYSCALE_CAMERA || eye == ZV_DEVICE_RIGHT_GRAYSCALE_CAMERA; }

}  // namespace

extern "C" {

ZVResult ZVGrayscaleCameraCreate(uint64_t* camera_handle) {
    ZV_ENTER(0);
    if (!camera_handle) return ZV_INVALID_ARGUMENT;
    // Held to the end, so the checks, the loading of the frames and CreateStream all see the same
    // state. CreateStream is thus called with the lock taken, unlike the helpers in the functions
    // below.
    auto lock = sim.Lock();
    SensorState& sensors = sim.sensors().state();
    // The order sets the answer: missing glasses come before a missing camera, because the profile
    // says nothing useful about glasses that are not there.
    if (zvsim::detail::Unplugged(sim.state())) return ZV_GLASSES_DISCONNECT;
    if (!sensors.profile.hasGrayCamera) return ZV_UNSUPPORTED;
    // The frames must be there before a stream exists; if they cannot be loaded, the call fails
    // without creating a camera.
    if (!sim.sensors().LoadGrayFrames()) return ZV_FAILURE;
    return zvsim::detail::CreateStream(sim, sensors.grayCameras, StreamKind::GrayCamera, camera_handle);
}

ZVResult ZVGrayscaleCameraSetCaptureCallback(uint64_t camera_handle, ZVGrayscaleCameraCaptureCallback callback,
                                             uint64_t user_data) {
    ZV_ENTER(camera_handle);
    return zvsim::detail::SetSensorCallback(sim, kGrayCameraTables, camera_handle, callback, user_data);
}

ZVResult ZVGrayscaleCameraStartCapture(uint64_t camera_handle) {
    ZV_ENTER(camera_handle);
    // The member pointer tells the shared helper which rate of the profile to run this stream at.
    return zvsim::detail::StartSensor(sim, kGrayCameraTables, camera_handle, &SensorProfile::grayRate);
}

ZVResult ZVGrayscaleCameraStopCapture(uint64_t camera_handle) {
    ZV_ENTER(camera_handle);
    return zvsim::detail::StopSensor(sim, kGrayCameraTables, camera_handle);
}

ZVResult ZVGrayscaleCameraImageGetData(uint64_t camera_handle, uint64_t image_handle, int32_t eye, const void** data,
                                       uint32_t* width, uint32_t* height) {
    ZV_ENTER(camera_handle);
    // The eye is checked here because the lambda below takes whatever is not left as right.
    if (!data || !width || !height || !IsGrayEye(eye)) return ZV_INVALID_ARGUMENT;
    return OnSample(sim, kGrayCameraTables, camera_handle, image_handle, [&](GrayImageObject& found) {
        // No pixels are copied: the caller gets a pointer into the buffer the image refers to, so
        // finish with it before destroying the image. Width and height are the same for both eyes.
        const auto& pixels = eye == ZV_DEVICE_LEFT_GRAYSCALE_CAMERA ? found.left : found.right;
        *data = pixels->data();
        *width = found.width;
        *height = found.height;
    });
}

ZVResult ZVGrayscaleCameraImageGetTime(uint64_t camera_handle, uint64_t image_handle, int32_t eye,
                                       uint64_t* time_nanos) {
    ZV_ENTER(camera_handle);
    // The eye is checked but does not change the answer: both eyes belong to one capture and share
    // its time.
    if (!IsGrayEye(eye)) return ZV_INVALID_ARGUMENT;
    return ReadSample(sim, kGrayCameraTables, camera_handle, image_handle, &GrayImageObject::time, time_nanos);
}

ZVResult ZVGrayscaleCameraImageGetExposureTime(uint64_t camera_handle, uint64_t image_handle, int32_t eye,
                                               uint32_t* exposure_time) {
    ZV_ENTER(camera_handle);
    // One exposure is stored per capture, so left and right give the same value.
    if (!IsGrayEye(eye)) return ZV_INVALID_ARGUMENT;
    return ReadSample(sim, kGrayCameraTables, camera_handle, image_handle, &GrayImageObject::exposure, exposure_time);
}

ZVResult ZVGrayscaleCameraImageGetGain(uint64_t camera_handle, uint64_t image_handle, int32_t eye, uint32_t* gain) {
    ZV_ENTER(camera_handle);
    // The gain is likewise shared by the pair, and a wrong eye is still refused.
    if (!IsGrayEye(eye)) return ZV_INVALID_ARGUMENT;
    return ReadSample(sim, kGrayCameraTables, camera_handle, image_handle, &GrayImageObject::gain, gain);
}

// Takes both handles, since an image is looked up through its camera. It releases the capture of
// both eyes together; there is no destroying of one eye.
ZVResult ZVGrayscaleCameraImageDestroy(uint64_t camera_handle, uint64_t image_handle) {
    ZV_ENTER(camera_handle);
    return zvsim::detail::RemoveSample(sim, kGrayCameraTables, camera_handle, image_handle);
}

ZVResult ZVGrayscaleCameraDestroy(uint64_t camera_handle) {
    ZV_ENTER(camera_handle);
    return zvsim::detail::DestroySensor(sim, kGrayCameraTables, camera_handle);
}

}  // extern "C"
