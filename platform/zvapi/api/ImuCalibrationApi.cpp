// IMU calibration: runs on a tracking, phases judged by the head's pitch held near a target.
#include <algorithm>
#include <cmath>

#include "zvapi/SensorState.h"
#include "zvapi/SimSensors.h"
#include "zvapi/api/ApiEntry.h"

using zvsim::detail::CalibrationRun;
using zvsim::detail::DeviceState;

namespace {

// The head's pitch in degrees, up positive: the elevation of its forward axis.
float PitchAt(const DeviceState& s, uint64_t time) {
    // Scripted keyframes take precedence over the live pose, the same choice the hand-tracking
    // entry points make for the head.
    const engine::Pose head = s.motion.hasKeyframes() ? s.motion.Sample(time) : s.livePose;
    const engine::Vector3 forward = head.rotation * engine::Vector3(0, 0, 1);
    // Rounding can push the component a little past 1, where asin would give NaN, hence the clamp.
    // A forward y of 0.5 gives 30 degrees.
    return std::asin(std::clamp(forward.y, -1.0f, 1.0f)) * (180.0f / 3.14159265358979f);
}

// Brings the phase up to the pitch now: the hold starts when the pitch comes within the tolerance,
// ends when it leaves, and completes the phase once it lasted the hold time.
int UpdatePhase(CalibrationRun& run, float pitch, uint64_t now) {
    if (!run.phaseRunning) return 0;
    // Completion is latched: once reached, the phase stays at 100 even if the head moves away,
    // until a new phase is started.
    if (run.phaseComplete) return 100;
    // The edge counts as inside. With a target of 20 and a tolerance of 5, a pitch of 25 holds and
    // 25.1 breaks the hold.
    if (std::fabs(pitch - run.targetDegree) > run.deltaDegree) {
        // Leaving the tolerance throws away the time held so far, so the next hold starts from
        // zero.
        run.holdSince.reset();
        return 0;
    }
    if (!run.holdSince) run.holdSince = now;
    const uint64_t held = now - *run.holdSince;
    // Converts seconds to nanoseconds in double, as a float has too few digits for this range. 1.5
    // becomes 1500000000.
    const auto needed = static_cast<uint64_t>(std::llround(static_cast<double>(run.lastTime) * 1e9));
    // A hold time of zero completes here at once, which also keeps the division below from ever
    // seeing a zero.
    if (held >= needed) {
        run.phaseComplete = true;
        return 100;
    }
    // 99 is the ceiling, so 100 always means complete. Holding 0.75 of 1.5 seconds gives 50.
    return std::clamp(static_cast<int>(held * 100 / needed), 0, 99);
}

}  // namespace

// Declares its names in the calling function, so the lock lasts until that function returns and
// `run` stays valid under it. An unknown tracking is an invalid argument, while a tracking with no
// calibration started is a failure.
#define ZV_FIND_RUN(handle)                                                      \
    auto lock = sim.Lock();                                                      \
    DeviceState& s = sim.state();                                                \
    if (!s.trackings.Find(handle)) return ZV_INVALID_ARGUMENT;                   \
    auto& calibrations = sim.sensors().state().calibrations;                     \
    auto found = calibrations.find(handle);                                      \
    if (found == calibrations.end()) return ZV_FAILURE;                          \
    CalibrationRun& run = found->second

extern "C" {

ZVResult ZVImuCalibrationStart(uint64_t tracking_handle, float delta_degree, float last_time) {
    ZV_ENTER(tracking_handle);
    // The finite tests are needed because NaN would slip through the comparisons.
    if (!std::isfinite(delta_degree) || delta_degree < 0 || !std::isfinite(last_time) || last_time < 0 || last_time > 3600)
        return ZV_INVALID_ARGUMENT;
    auto lock = sim.Lock();
    DeviceState& s = sim.state();
    if (!s.trackings.Find(tracking_handle)) return ZV_INVALID_ARGUMENT;
    if (zvsim::detail::Unplugged(s)) return ZV_GLASSES_DISCONNECT;
    CalibrationRun run;
    run.deltaDegree = delta_degree;
    run.lastTime = last_time;
    // Starting again on the same tracking replaces its run, including any phase in progress.
    sim.sensors().state().calibrations[tracking_handle] = run;
    return ZV_SUCCESS;
}

ZVResult ZVImuCalibrationPhaseStart(uint64_t tracking_handle, float base_degree) {
    ZV_ENTER(tracking_handle);
    if (!std::isfinite(base_degree) || base_degree < -90 || base_degree > 90) return ZV_INVALID_ARGUMENT;
    const uint64_t now = sim.Now();
    ZV_FIND_RUN(tracking_handle);
    run.phaseRunning = true;
    run.phaseComplete = false;
    run.targetDegree = base_degree;
    run.holdSince.reset();
    // Judging the pitch right away lets the hold begin now if the head is already on target, not
    // at the first query.
    UpdatePhase(run, PitchAt(s, now), now);
    return ZV_SUCCESS;
}

ZVResult ZVImuCalibrationPhaseQueryRate(uint64_t tracking_handle, int32_t* rate) {
    ZV_ENTER(tracking_handle);
    if (!rate) return ZV_INVALID_ARGUMENT;
    const uint64_t now = sim.Now();
    ZV_FIND_RUN(tracking_handle);
    *rate = UpdatePhase(run, PitchAt(s, now), now);
    return ZV_SUCCESS;
}

ZVResult ZVImuCalibrationQueryPitch(uint64_t tracking_handle, float* pitch_degree) {
    ZV_ENTER(tracking_handle);
    if (!pitch_degree) return ZV_INVALID_ARGUMENT;
    const uint64_t now = sim.Now();
    ZV_FIND_RUN(tracking_handle);
    *pitch_degree = PitchAt(s, now);
    // Asking for the pitch also advances the phase, so it can start, break or complete a hold.
    UpdatePhase(run, *pitch_degree, now);
    return ZV_SUCCESS;
}

ZVResult ZVImuCalibrationStop(uint64_t tracking_handle, int32_t calibration_result) {
    ZV_ENTER(tracking_handle);
    if (calibration_result != ZV_CALIBRATION_RESULT_FAILED && calibration_result != ZV_CALIBRATION_RESULT_SUCCESS)
        return ZV_INVALID_ARGUMENT;
    ZV_FIND_RUN(tracking_handle);
    (void)run;
    // This ends the life of `run` and `found`, so neither may be used below. The result is stored
    // outside the run and outlives it.
    calibrations.erase(found);
    sim.sensors().state().lastCalibrationResult = calibration_result;
    return ZV_SUCCESS;
}

}  // extern "C"
