// The RGB camera: one image per capture in the camera's format, on the library's sensor thread.
#include "zvapi/SimEnterprise.h"
#include "zvapi/api/SensorStreamEntry.h"

using zvsim::detail::RgbImageObject;
using zvsim::detail::SensorState;
using zvsim::detail::kRgbCameraTables;
using zvsim::detail::StreamKind;
using zvsim::detail::StreamObject;

extern "C" {

// Creates the stream object behind a camera handle. The checks run from connection to model
// support to frame loading, so unplugged glasses are reported as disconnected even when their
// model has no RGB camera, and `camera_handle` is written only on success.
ZVResult ZVRGBCameraCreate(uint64_t* camera_handle) {
    ZV_ENTER(0);
    if (!camera_handle) return ZV_INVALID_ARGUMENT;
    auto lock = sim.Lock();
    SensorState& sensors = sim.sensors().state();
    if (zvsim::detail::Unplugged(sim.state())) return ZV_GLASSES_DISCONNECT;
    const auto& profile = sim.state().profile;
    if (!profile || !profile->Supports(ZV_FEATURE_RGB_CAMERA) || !sensors.profile.hasRgbCamera) return ZV_UNSUPPORTED;
    // The frames are loaded before the stream is added, so a failed load leaves no stream in the
    // table.
    if (!sim.sensors().LoadRgbFrames()) return ZV_FAILURE;
    return zvsim::detail::CreateStream(sim, sensors.rgbCameras, StreamKind::RgbCamera, camera_handle);
}

ZVResult ZVRGBCameraSetCaptureCallback(uint64_t camera_handle, ZVRGBCameraCaptureCallback callback,
                                       uint64_t user_data) {
    ZV_ENTER(camera_handle);
    return zvsim::detail::SetSensorCallback(sim, kRgbCameraTables, camera_handle, callback, user_data);
}

ZVResult ZVRGBCameraSetImageFormat(uint64_t camera_handle, int32_t format) {
    ZV_ENTER(camera_handle);
    if (format != ZV_RGB_CAMERA_FORMAT_RGB_888 && format != ZV_RGB_CAMERA_FORMAT_YUV_420_888) return ZV_INVALID_ARGUMENT;
    auto lock = sim.Lock();
    StreamObject* stream = sim.sensors().state().rgbCameras.Find(camera_handle);
    if (!stream) return ZV_INVALID_ARGUMENT;
    // Only the stream's field changes: images already in the table stay untouched, and a capture
    // in progress is not restarted.
    stream->format = format;
    return ZV_SUCCESS;
}

ZVResult ZVRGBCameraStartCapture(uint64_t camera_handle) {
    ZV_ENTER(camera_handle);
    auto lock = sim.Lock();
    SensorState& sensors = sim.sensors().state();
    if (!sensors.rgbCameras.Find(camera_handle)) return ZV_INVALID_ARGUMENT;
    // Checked after the handle, so a wrong handle still gives ZV_INVALID_ARGUMENT while the camera
    // is not enabled.
    if (!sim.enterprise().RgbCameraEnabled()) return ZV_RGB_CAMERA_DEVICE_NOT_FIND;
    return zvsim::detail::StartStream(sim, lock, sensors.rgbCameras, camera_handle, sensors.profile.rgbRate);
}

ZVResult ZVRGBCameraStopCapture(uint64_t camera_handle) {
    ZV_ENTER(camera_handle);
    return zvsim::detail::StopSensor(sim, kRgbCameraTables, camera_handle);
}

// Hands out a pointer into the image's own buffer instead of a copy. The lock ends with the call
// and no hold on the pixels is taken, so the caller must be done with `data` before it destroys
// the image or the camera.
ZVResult ZVRGBCameraImageGetRawData(uint64_t camera_handle, uint64_t image_handle, int32_t eye, const void** data,
                                    int32_t* size) {
    ZV_ENTER(camera_handle);
    if (!data || !size || eye != ZV_DEVICE_RGB_CAMERA) return ZV_INVALID_ARGUMENT;
    return zvsim::detail::OnSample(sim, kRgbCameraTables, camera_handle, image_handle, [&](RgbImageObject& found) {
        *data = found.pixels->data();
        *size = static_cast<int32_t>(found.pixels->size());
    });
}

ZVResult ZVRGBCameraImageGetHMDTimeNanos(uint64_t camera_handle, uint64_t image_handle, int32_t eye,
                                         uint64_t* time_nanos) {
    ZV_ENTER(camera_handle);
    if (eye != ZV_DEVICE_RGB_CAMERA) return ZV_INVALID_ARGUMENT;
    return zvsim::detail::ReadSample(sim, kRgbCameraTables, camera_handle, image_handle, &RgbImageObject::time,
                                     time_nanos);
}

// Needs a live camera that owns the image, so images are destroyed before the camera or left to
// ZVRGBCameraDestroy, which removes them itself.
ZVResult ZVRGBCameraImageDestroy(uint64_t camera_handle, uint64_t image_handle) {
    ZV_ENTER(camera_handle);
    return zvsim::detail::RemoveSample(sim, kRgbCameraTables, camera_handle, image_handle);
}

ZVResult ZVRGBCameraDestroy(uint64_t camera_handle) {
    ZV_ENTER(camera_handle);
    return zvsim::detail::DestroySensor(sim, kRgbCameraTables, camera_handle);
}

}  // extern "C"
