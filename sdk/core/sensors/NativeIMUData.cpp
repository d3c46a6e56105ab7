#include "sdk/core/sensors/NativeIMUData.h"

#include "sdk/core/errors/NativeErrorListener.h"
#include "zvapi/zv_api.h"

namespace dirudu {

bool NativeIMUData::Create() {
    std::uint64_t handle = 0;
    const NativeResult result = ResultOf(::ZVImuCreate(&handle));
    m_IMUHandle.store(result == NativeResult::Success ? handle : 0);
    NativeErrorListener::Check(result, this, "Create", false);
    return result == NativeResult::Success;
}

bool NativeIMUData::RegistCallback(IMUDataCallback callback, std::uint64_t userdata) {
    return ::ZVImuSetCaptureCallback(IMUHandle(), callback, userdata) == ZV_SUCCESS;
}

IMUDataFrame NativeIMUData::GetFrame(std::uint64_t imu_data_handle, IMUDataFrame& frame) {
    const std::uint64_t handle = IMUHandle();
    std::uint64_t time = frame.timeStamp;
    if (::ZVImuDataGetHMDTimeNanos(handle, imu_data_handle, &time) == ZV_SUCCESS) frame.timeStamp = time;
    ZVVector3f value{frame.gyroscope.X, frame.gyroscope.Y, frame.gyroscope.Z};
    if (::ZVImuDataGetGyroscope(handle, imu_data_handle, &value) == ZV_SUCCESS) frame.gyroscope = {value.X, value.Y, value.Z};
    value = {frame.accelerometer.X, frame.accelerometer.Y, frame.accelerometer.Z};
    if (::ZVImuDataGetAccelerometer(handle, imu_data_handle, &value) == ZV_SUCCESS)
        frame.accelerometer = {value.X, value.Y, value.Z};
    ::ZVImuDataDestroy(handle, imu_data_handle);
    return frame;
}

bool NativeIMUData::StartCapture() { return ::ZVImuStartCapture(IMUHandle()) == ZV_SUCCESS; }

bool NativeIMUData::StopCapture() { return ::ZVImuStopCapture(IMUHandle()) == ZV_SUCCESS; }

bool NativeIMUData::Destroy() {
    const NativeResult result = ResultOf(::ZVImuDestroy(IMUHandle()));
    NativeErrorListener::Check(result, this, "Destroy", false);
    return result == NativeResult::Success;
}

}  // namespace dirudu
