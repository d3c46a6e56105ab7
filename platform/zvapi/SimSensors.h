#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/math/Vector3.h"

namespace zvsim {

class Simulator;
struct SimulatorOptions;
namespace detail {
struct SensorState;
}

// The glasses' sensors: the gray cameras, the RGB camera, the IMU and the magnetometer, which deliver captures and
// samples on the library's sensor thread at the model's rates on the glasses' clock (on the manual
// clock as the clock is moved), and the IMU calibration runs, which read the head's pitch.
// Reached through Simulator::sensors(); its state is guarded by the simulator's lock and callbacks
// run outside it.
//
// Samples are made from the head's scripted motion: the gyroscope reads the head's turn, the
// accelerometer gravity's reaction and the head's acceleration, the magnetometer the profile's
// field, all about the glasses' own axes. A gray capture is a left and right image of the model's
// frames (data/glasses/gray/), played in turn; each capture carries its sequence number in its first
// four pixels (little-endian), in both images, so that readers can tell captures apart. The RGB
// camera plays the model's camera video (made by the build) at its resolution in turn, each
// capture stamped the same way in its first four bytes.
class SimSensors {
public:
    explicit SimSensors(Simulator& simulator);
    ~SimSensors();
    SimSensors(const SimSensors&) = delete;
    SimSensors& operator=(const SimSensors&) = delete;

    // The exposure time (microseconds) and gain of the next gray captures.
    void SetGrayCameraExposure(std::uint32_t exposure, std::uint32_t gain);
    // Captures or samples a second (from the profile at Reset); a rate outside 1..10000 is refused.
    bool SetGrayCameraRate(double rate);
    bool SetRgbCameraRate(double rate);
    bool SetImuRate(double rate);
    bool SetMagneticRate(double rate);
    // The magnetic field in the engine's world frame, microtesla.
    void SetMagneticField(const engine::Vector3& field);
    // The result the last IMU calibration run was stopped with, or none.
    std::optional<int> LastCalibrationResult() const;

    // Returns once every capture and sample due by the glasses' clock has been delivered and its
    // callback has returned (at once on the sensor thread).
    void WaitIdle();
    std::thread::id ThreadId() const { return m_Thread.get_id(); }

    // For the simulator and the library's functions (api/).
    // Stops every stream, waits for a callback in flight and forgets every object and setting.
    void Reset(const SimulatorOptions& options);
    // The glasses' clock moved or a stream started: the thread looks at what is due.
    void Wake();
    detail::SensorState& state() { return *m_State; }
    // Under the simulator's lock: waits until no callback of the stream runs (at once on the sensor
    // thread, so that a callback may stop its own stream).
    void WaitOutOfCallback(std::unique_lock<std::mutex>& lock, std::uint64_t stream);
    // Under the simulator's lock: decodes the model's gray frames once; false (logged) when they
    // cannot be read or do not fit the gray cameras' resolution.
    bool LoadGrayFrames();
    // Under the simulator's lock: decodes the RGB camera's video once at the camera's resolution;
    // false (logged) when it cannot be read.
    bool LoadRgbFrames();

private:
    struct Due;
    void Main();
    std::optional<Due> NextDue() const;
    void Emit(std::unique_lock<std::mutex>& lock, const Due& due, std::uint64_t now);

    Simulator& m_Simulator;
    std::unique_ptr<detail::SensorState> m_State;
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    // The stream whose callback runs, or 0.
    std::uint64_t m_InCallback = 0;
    bool m_Stop = false;
    // Last: it starts once the rest is made.
    std::thread m_Thread;
};

}  // namespace zvsim
