#include "sdk/core/sensors/NativeIMUCalibration.h"

#include "sdk/core/errors/NativeErrorListener.h"
#include "sdk/core/session/NativeInterface.h"
#include "zvapi/zv_api.h"

namespace dirudu {

NativeIMUCalibration::NativeIMUCalibration(std::shared_ptr<NativeInterface> nativeInterface)
    : m_NativeInterface(std::move(nativeInterface)) {}

std::uint64_t NativeIMUCalibration::TrackingHandle() const {
    return m_NativeInterface ? m_NativeInterface->TrackingHandle.load() : 0;
}

bool NativeIMUCalibration::StartImuCalibration(float delta_degress, float last_time) {
    const NativeResult result = ResultOf(::ZVImuCalibrationStart(TrackingHandle(), delta_degress, last_time));
    NativeErrorListener::Check(result, this, "StartImuCalibration", false);
    return result == NativeResult::Success;
}

bool NativeIMUCalibration::StartPhaseImuCalibration(float pitch_degree) {
    const NativeResult result = ResultOf(::ZVImuCalibrationPhaseStart(TrackingHandle(), pitch_degree));
    NativeErrorListener::Check(result, this, "StartPhaseImuCalibration", false);
    return result == NativeResult::Success;
}

int NativeIMUCalibration::PhaseQueryRateImuCalibration() {
    std::int32_t rate = 0;
    const NativeResult result = ResultOf(::ZVImuCalibrationPhaseQueryRate(TrackingHandle(), &rate));
    NativeErrorListener::Check(result, this, "PhaseQueryRateImuCalibration", false);
    return result == NativeResult::Success ? rate : 0;
}

float NativeIMUCalibration::QueryPitchImuCalibration() {
    float pitch = 0;
    const NativeResult result = ResultOf(::ZVImuCalibrationQueryPitch(TrackingHandle(), &pitch));
    NativeErrorListener::Check(result, this, "QueryPitchImuCalibration", false);
    return result == NativeResult::Success ? pitch : 0;
}

bool NativeIMUCalibration::StopImuCalibration(ZVCalibrationResult calibrat_result) {
    const NativeResult result =
        ResultOf(::ZVImuCalibrationStop(TrackingHandle(), static_cast<std::int32_t>(calibrat_result)));
    NativeErrorListener::Check(result, this, "StopImuCalibration", false);
    return result == NativeResult::Success;
}

}  // namespace dirudu
