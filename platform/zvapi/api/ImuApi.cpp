// The IMU and the magnetometer: one sample per data handle, on the library's sensor thread.
#include "zvapi/api/SensorStreamEntry.h"

using zvsim::detail::ImuSampleObject;
using zvsim::detail::MagneticSampleObject;
using zvsim::detail::SensorState;
using zvsim::detail::kImuTables;
using zvsim::detail::kMagneticTables;
using zvsim::detail::ReadSample;
using zvsim::detail::SensorProfile;
using zvsim::detail::StreamKind;

extern "C" {

ZVResult ZVImuCreate(uint64_t* imu_handle) {
    ZV_ENTER(0);
    if (!imu_handle) return ZV_INVALID_ARGUMENT;
    // The stream is added to a table reached by reference, so the lock is taken before that table
    // is touched and held until the new handle has been written.
    auto lock = sim.Lock();
    return zvsim::detail::CreateStream(sim, sim.sensors().state().imus, StreamKind::Imu, imu_handle);
}

ZVResult ZVImuSetCaptureCallback(uint64_t imu_handle, ZVImuCaptureCallback callback, uint64_t user_data) {
    ZV_ENTER(imu_handle);
    // The table bundle chooses the kind of sensor, and the shared template does the work. The
    // magnetometer calls below differ only in the bundle and the fields they name, so a change to
    // a template reaches both sensors.
    return zvsim::detail::SetSensorCallback(sim, kImuTables, imu_handle, callback, user_data);
}

ZVResult ZVImuStartCapture(uint64_t imu_handle) {
    ZV_ENTER(imu_handle);
    // The pointer to member tells the shared start code which rate of the sensor profile applies.
    // The wrong member would still compile if both rates have the same type, so it must match the
    // table bundle.
    return zvsim::detail::StartSensor(sim, kImuTables, imu_handle, &SensorProfile::imuRate);
}

ZVResult ZVImuStopCapture(uint64_t imu_handle) {
    ZV_ENTER(imu_handle);
    return zvsim::detail::StopSensor(sim, kImuTables, imu_handle);
}

// A sample is named by two handles, the sensor's and its own. The entry macro is given the
// sensor's handle, as in the other sample calls.
ZVResult ZVImuDataGetHMDTimeNanos(uint64_t imu_handle, uint64_t imu_data_handle, uint64_t* time_nanos) {
    ZV_ENTER(imu_handle);
    return ReadSample(sim, kImuTables, imu_handle, imu_data_handle, &ImuSampleObject::time, time_nanos);
}

ZVResult ZVImuDataGetGyroscope(uint64_t imu_handle, uint64_t imu_data_handle, ZVVector3f* gyroscope) {
    ZV_ENTER(imu_handle);
    // The member pointer picks the field to copy, and the type of the output pointer has to agree
    // with it. The pointer is not tested for null at this level.
    return ReadSample(sim, kImuTables, imu_handle, imu_data_handle, &ImuSampleObject::gyroscope, gyroscope);
}

ZVResult ZVImuDataGetAccelerometer(uint64_t imu_handle, uint64_t imu_data_handle, ZVVector3f* accelerometer) {
    ZV_ENTER(imu_handle);
    return ReadSample(sim, kImuTables, imu_handle, imu_data_handle, &ImuSampleObject::accelerometer, accelerometer);
}

// Removes a single sample, which again takes both handles. The sensor itself stays until its own
// destroy call.
ZVResult ZVImuDataDestroy(uint64_t imu_handle, uint64_t imu_data_handle) {
    ZV_ENTER(imu_handle);
    return zvsim::detail::RemoveSample(sim, kImuTables, imu_handle, imu_data_handle);
}

ZVResult ZVImuDestroy(uint64_t imu_handle) {
    ZV_ENTER(imu_handle);
    return zvsim::detail::DestroySensor(sim, kImuTables, imu_handle);
}

ZVResult ZVGlassesMagneticCreate(uint64_t* magnetic_handle) {
    ZV_ENTER(0);
    // The null test comes before the lock and before the stream is made, so a refused call leaves
    // no stream behind that nobody has a handle to.
    if (!magnetic_handle) return ZV_INVALID_ARGUMENT;
    auto lock = sim.Lock();
    return zvsim::detail::CreateStream(sim, sim.sensors().state().magnetics, StreamKind::Magnetic, magnetic_handle);
}

ZVResult ZVGlassesMagneticSetCaptureCallback(uint64_t magnetic_handle, ZVGlassesMagneticCaptureCallback callback,
                                             uint64_t user_data) {
    ZV_ENTER(magnetic_handle);
    return zvsim::detail::SetSensorCallback(sim, kMagneticTables, magnetic_handle, callback, user_data);
}

ZVResult ZVGlassesMagneticStartCapture(uint64_t magnetic_handle) {
    ZV_ENTER(magnetic_handle);
    // Uses the magnetometer's own rate from the profile, so both sensors can run at different
    // speeds.
    return zvsim::detail::StartSensor(sim, kMagneticTables, magnetic_handle, &SensorProfile::magneticRate);
}

ZVResult ZVGlassesMagneticStopCapture(uint64_t magnetic_handle) {
    ZV_ENTER(magnetic_handle);
    return zvsim::detail::StopSensor(sim, kMagneticTables, magnetic_handle);
}

ZVResult ZVGlassesMagneticDataGetData(uint64_t magnetic_handle, uint64_t magnetic_data_handle, ZVVector3f* magnetic) {
    ZV_ENTER(magnetic_handle);
    // Samples of the magnetometer have one vector and a time, each read by its own call with the
    // same pair of handles.
    return ReadSample(sim, kMagneticTables, magnetic_handle, magnetic_data_handle, &MagneticSampleObject::field,
                      magnetic);
}

ZVResult ZVGlassesMagneticDataGetHMDTimeNanos(uint64_t magnetic_handle, uint64_t magnetic_data_handle,
                                              uint64_t* time_nanos) {
    ZV_ENTER(magnetic_handle);
    return ReadSample(sim, kMagneticTables, magnetic_handle, magnetic_data_handle, &MagneticSampleObject::time,
                      time_nanos);
}

ZVResult ZVGlassesMagneticDataDestroy(uint64_t magnetic_handle, uint64_t magnetic_data_handle) {
    ZV_ENTER(magnetic_handle);
    return zvsim::detail::RemoveSample(sim, kMagneticTables, magnetic_handle, magnetic_data_handle);
}

ZVResult ZVGlassesMagneticDestroy(uint64_t magnetic_handle) {
    ZV_ENTER(magnetic_handle);
    return zvsim::detail::DestroySensor(sim, kMagneticTables, magnetic_handle);
}

}  // extern "C"
