// The IMU and the magnetometer: one sample per data handle, on the library's sensor thread.
#include "zvapi/api/SensorStreamEntry.h"

using zvsim::detail::ImuSampleObject;
using zvsim::detail::MagneticSampleObject;
using zvsim::detail::SensorState;
using zvsim::detail::StreamKind;

#define ZV_FIND_IMU_SAMPLE(imuHandle, sampleHandle)                                                                            \
    auto lock = sim.Lock();                                                                                        \
    SensorState& sensors = sim.sensors().state();                                                                  \
    ImuSampleObject* found =                                                                                       \
        zvsim::detail::FindSample(sensors.imus, sensors.imuSamples, &ImuSampleObject::imu, imuHandle, sampleHandle);           \
    if (!found) return ZV_INVALID_ARGUMENT

#define ZV_FIND_MAGNETIC_SAMPLE(magneticHandle, sampleHandle)                                                                  \
    auto lock = sim.Lock();                                                                                        \
    SensorState& sensors = sim.sensors().state();                                                                  \
    MagneticSampleObject* found = zvsim::detail::FindSample(sensors.magnetics, sensors.magneticSamples,            \
                                                            &MagneticSampleObject::magnetic, magneticHandle, sampleHandle);    \
    if (!found) return ZV_INVALID_ARGUMENT

extern "C" {

ZVResult ZVImuCreate(uint64_t* imu_handle) {
    ZV_ENTER(0);
    if (!imu_handle) return ZV_INVALID_ARGUMENT;
    auto lock = sim.Lock();
    return zvsim::detail::CreateStream(sim, sim.sensors().state().imus, StreamKind::Imu, imu_handle);
}

ZVResult ZVImuSetCaptureCallback(uint64_t imu_handle, ZVImuCaptureCallback callback, uint64_t user_data) {
    ZV_ENTER(imu_handle);
    auto lock = sim.Lock();
    return zvsim::detail::SetStreamCallback(sim.sensors().state().imus, imu_handle, callback, user_data);
}

ZVResult ZVImuStartCapture(uint64_t imu_handle) {
    ZV_ENTER(imu_handle);
    auto lock = sim.Lock();
    SensorState& sensors = sim.sensors().state();
    return zvsim::detail::StartStream(sim, lock, sensors.imus, imu_handle, sensors.profile.imuRate);
}

ZVResult ZVImuStopCapture(uint64_t imu_handle) {
    ZV_ENTER(imu_handle);
    auto lock = sim.Lock();
    return zvsim::detail::StopStream(sim, lock, sim.sensors().state().imus, imu_handle);
}

ZVResult ZVImuDataGetHMDTimeNanos(uint64_t imu_handle, uint64_t imu_data_handle, uint64_t* time_nanos) {
    ZV_ENTER(imu_handle);
    if (!time_nanos) return ZV_INVALID_ARGUMENT;
    ZV_FIND_IMU_SAMPLE(imu_handle, imu_data_handle);
    *time_nanos = found->time;
    return ZV_SUCCESS;
}

ZVResult ZVImuDataGetGyroscope(uint64_t imu_handle, uint64_t imu_data_handle, ZVVector3f* gyroscope) {
    ZV_ENTER(imu_handle);
    if (!gyroscope) return ZV_INVALID_ARGUMENT;
    ZV_FIND_IMU_SAMPLE(imu_handle, imu_data_handle);
    *gyroscope = found->gyroscope;
    return ZV_SUCCESS;
}

ZVResult ZVImuDataGetAccelerometer(uint64_t imu_handle, uint64_t imu_data_handle, ZVVector3f* accelerometer) {
    ZV_ENTER(imu_handle);
    if (!accelerometer) return ZV_INVALID_ARGUMENT;
    ZV_FIND_IMU_SAMPLE(imu_handle, imu_data_handle);
    *accelerometer = found->accelerometer;
    return ZV_SUCCESS;
}

ZVResult ZVImuDataDestroy(uint64_t imu_handle, uint64_t imu_data_handle) {
    ZV_ENTER(imu_handle);
    ZV_FIND_IMU_SAMPLE(imu_handle, imu_data_handle);
    (void)found;
    sensors.imuSamples.Remove(imu_data_handle);
    return ZV_SUCCESS;
}

ZVResult ZVImuDestroy(uint64_t imu_handle) {
    ZV_ENTER(imu_handle);
    auto lock = sim.Lock();
    SensorState& sensors = sim.sensors().state();
    return zvsim::detail::DestroyStream(sim, lock, sensors.imus, sensors.imuSamples, &ImuSampleObject::imu,
                                        imu_handle);
}

ZVResult ZVGlassesMagneticCreate(uint64_t* magnetic_handle) {
    ZV_ENTER(0);
    if (!magnetic_handle) return ZV_INVALID_ARGUMENT;
    auto lock = sim.Lock();
    return zvsim::detail::CreateStream(sim, sim.sensors().state().magnetics, StreamKind::Magnetic, magnetic_handle);
}

ZVResult ZVGlassesMagneticSetCaptureCallback(uint64_t magnetic_handle, ZVGlassesMagneticCaptureCallback callback,
                                             uint64_t user_data) {
    ZV_ENTER(magnetic_handle);
    auto lock = sim.Lock();
    return zvsim::detail::SetStreamCallback(sim.sensors().state().magnetics, magnetic_handle, callback, user_data);
}

ZVResult ZVGlassesMagneticStartCapture(uint64_t magnetic_handle) {
    ZV_ENTER(magnetic_handle);
    auto lock = sim.Lock();
    SensorState& sensors = sim.sensors().state();
    return zvsim::detail::StartStream(sim, lock, sensors.magnetics, magnetic_handle, sensors.profile.magneticRate);
}

ZVResult ZVGlassesMagneticStopCapture(uint64_t magnetic_handle) {
    ZV_ENTER(magnetic_handle);
    auto lock = sim.Lock();
    return zvsim::detail::StopStream(sim, lock, sim.sensors().state().magnetics, magnetic_handle);
}

ZVResult ZVGlassesMagneticDataGetData(uint64_t magnetic_handle, uint64_t magnetic_data_handle, ZVVector3f* magnetic) {
    ZV_ENTER(magnetic_handle);
    if (!magnetic) return ZV_INVALID_ARGUMENT;
    ZV_FIND_MAGNETIC_SAMPLE(magnetic_handle, magnetic_data_handle);
    *magnetic = found->field;
    return ZV_SUCCESS;
}

ZVResult ZVGlassesMagneticDataGetHMDTimeNanos(uint64_t magnetic_handle, uint64_t magnetic_data_handle,
                                              uint64_t* time_nanos) {
    ZV_ENTER(magnetic_handle);
    if (!time_nanos) return ZV_INVALID_ARGUMENT;
    ZV_FIND_MAGNETIC_SAMPLE(magnetic_handle, magnetic_data_handle);
    *time_nanos = found->time;
    return ZV_SUCCESS;
}

ZVResult ZVGlassesMagneticDataDestroy(uint64_t magnetic_handle, uint64_t magnetic_data_handle) {
    ZV_ENTER(magnetic_handle);
    ZV_FIND_MAGNETIC_SAMPLE(magnetic_handle, magnetic_data_handle);
    (void)found;
    sensors.magneticSamples.Remove(magnetic_data_handle);
    return ZV_SUCCESS;
}

ZVResult ZVGlassesMagneticDestroy(uint64_t magnetic_handle) {
    ZV_ENTER(magnetic_handle);
    auto lock = sim.Lock();
    SensorState& sensors = sim.sensors().state();
    return zvsim::detail::DestroyStream(sim, lock, sensors.magnetics, sensors.magneticSamples,
                                        &MagneticSampleObject::magnetic, magnetic_handle);
}

}  // extern "C"
