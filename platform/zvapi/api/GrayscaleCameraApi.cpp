// The gray cameras: one capture of both eyes per image handle, on the library's sensor thread.
#include "zvapi/api/SensorStreamEntry.h"

using zvsim::detail::GrayImageObject;
using zvsim::detail::SensorState;
using zvsim::detail::StreamKind;

namespace {

bool IsGrayEye(int32_t eye) { return eye == ZV_DEVICE_LEFT_GRAYSCALE_CAMERA || eye == ZV_DEVICE_RIGHT_GRAYSCALE_CAMERA; }

}  // namespace

#define ZV_FIND_IMAGE(cameraHandle, imageHandle)                                                                             \
    auto lock = sim.Lock();                                                                                      \
    SensorState& sensors = sim.sensors().state();                                                                \
    GrayImageObject* found =                                                                                     \
        zvsim::detail::FindSample(sensors.grayCameras, sensors.grayImages, &GrayImageObject::camera, cameraHandle, imageHandle); \
    if (!found) return ZV_INVALID_ARGUMENT

extern "C" {

ZVResult ZVGrayscaleCameraCreate(uint64_t* camera_handle) {
    ZV_ENTER(0);
    if (!camera_handle) return ZV_INVALID_ARGUMENT;
    auto lock = sim.Lock();
    SensorState& sensors = sim.sensors().state();
    if (zvsim::detail::Unplugged(sim.state())) return ZV_GLASSES_DISCONNECT;
    if (!sensors.profile.hasGrayCamera) return ZV_UNSUPPORTED;
    if (!sim.sensors().LoadGrayFrames()) return ZV_FAILURE;
    return zvsim::detail::CreateStream(sim, sensors.grayCameras, StreamKind::GrayCamera, camera_handle);
}

ZVResult ZVGrayscaleCameraSetCaptureCallback(uint64_t camera_handle, ZVGrayscaleCameraCaptureCallback callback,
                                             uint64_t user_data) {
    ZV_ENTER(camera_handle);
    auto lock = sim.Lock();
    return zvsim::detail::SetStreamCallback(sim.sensors().state().grayCameras, camera_handle, callback, user_data);
}

ZVResult ZVGrayscaleCameraStartCapture(uint64_t camera_handle) {
    ZV_ENTER(camera_handle);
    auto lock = sim.Lock();
    SensorState& sensors = sim.sensors().state();
    return zvsim::detail::StartStream(sim, lock, sensors.grayCameras, camera_handle, sensors.profile.grayRate);
}

ZVResult ZVGrayscaleCameraStopCapture(uint64_t camera_handle) {
    ZV_ENTER(camera_handle);
    auto lock = sim.Lock();
    return zvsim::detail::StopStream(sim, lock, sim.sensors().state().grayCameras, camera_handle);
}

ZVResult ZVGrayscaleCameraImageGetData(uint64_t camera_handle, uint64_t image_handle, int32_t eye, const void** data,
                                       uint32_t* width, uint32_t* height) {
    ZV_ENTER(camera_handle);
    if (!data || !width || !height || !IsGrayEye(eye)) return ZV_INVALID_ARGUMENT;
    ZV_FIND_IMAGE(camera_handle, image_handle);
    const auto& pixels = eye == ZV_DEVICE_LEFT_GRAYSCALE_CAMERA ? found->left : found->right;
    *data = pixels->data();
    *width = found->width;
    *height = found->height;
    return ZV_SUCCESS;
}

ZVResult ZVGrayscaleCameraImageGetTime(uint64_t camera_handle, uint64_t image_handle, int32_t eye,
                                       uint64_t* time_nanos) {
    ZV_ENTER(camera_handle);
    if (!time_nanos || !IsGrayEye(eye)) return ZV_INVALID_ARGUMENT;
    ZV_FIND_IMAGE(camera_handle, image_handle);
    *time_nanos = found->time;
    return ZV_SUCCESS;
}

ZVResult ZVGrayscaleCameraImageGetExposureTime(uint64_t camera_handle, uint64_t image_handle, int32_t eye,
                                               uint32_t* exposure_time) {
    ZV_ENTER(camera_handle);
    if (!exposure_time || !IsGrayEye(eye)) return ZV_INVALID_ARGUMENT;
    ZV_FIND_IMAGE(camera_handle, image_handle);
    *exposure_time = found->exposure;
    return ZV_SUCCESS;
}

ZVResult ZVGrayscaleCameraImageGetGain(uint64_t camera_handle, uint64_t image_handle, int32_t eye, uint32_t* gain) {
    ZV_ENTER(camera_handle);
    if (!gain || !IsGrayEye(eye)) return ZV_INVALID_ARGUMENT;
    ZV_FIND_IMAGE(camera_handle, image_handle);
    *gain = found->gain;
    return ZV_SUCCESS;
}

ZVResult ZVGrayscaleCameraImageDestroy(uint64_t camera_handle, uint64_t image_handle) {
    ZV_ENTER(camera_handle);
    ZV_FIND_IMAGE(camera_handle, image_handle);
    (void)found;
    sensors.grayImages.Remove(image_handle);
    return ZV_SUCCESS;
}

ZVResult ZVGrayscaleCameraDestroy(uint64_t camera_handle) {
    ZV_ENTER(camera_handle);
    auto lock = sim.Lock();
    SensorState& sensors = sim.sensors().state();
    return zvsim::detail::DestroyStream(sim, lock, sensors.grayCameras, sensors.grayImages, &GrayImageObject::camera,
                                        camera_handle);
}

}  // extern "C"
