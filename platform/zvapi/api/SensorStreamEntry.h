/*
 * Turns a sensor API call into work on two handle tables, one of streams and one of the captures
 * or samples they own. A SensorTables value names both tables and the owner field by member
 * pointer, so one set of templates serves every sensor listed here. The Sensor functions take the
 * simulator's lock and call the Stream functions, which expect it to be held. Access to a sample
 * goes through FindSample, which checks its owner.
 */
#pragma once
// The lifecycle the gray cameras, the IMU and the magnetometer share: create, callback, start, stop
// and destroy of a stream, and the lookup of its captures or samples.
#include "zvapi/SensorState.h"
#include "zvapi/SimSensors.h"
#include "zvapi/api/ApiEntry.h"

namespace zvsim::detail {

inline ZVResult CreateStream(Simulator& sim, HandleTable<StreamObject>& table, StreamKind kind, uint64_t* handle) {
    if (Unplugged(sim.state())) return ZV_GLASSES_DISCONNECT;
    StreamObject stream;
    stream.kind = kind;
    *handle = table.Add(stream);
    return ZV_SUCCESS;
}

inline ZVResult SetStreamCallback(HandleTable<StreamObject>& table, uint64_t handle, ZVSensorCaptureCallback callback,
                                  uint64_t user) {
    StreamObject* stream = table.Find(handle);
    if (!stream) return ZV_INVALID_ARGUMENT;
    // Callback and user value change together under the lock, so a reader that holds the lock does
    // not see a new callback with an old `user`.
    stream->callback = callback;
    stream->user = user;
    return ZV_SUCCESS;
}

// The first capture or sample comes one period after the start.
inline ZVResult StartStream(Simulator& sim, std::unique_lock<std::mutex>& lock, HandleTable<StreamObject>& table,
                            uint64_t handle, double rate) {
    StreamObject* stream = table.Find(handle);
    if (!stream) return ZV_INVALID_ARGUMENT;
    if (Unplugged(sim.state())) return ZV_GLASSES_DISCONNECT;
    // A second start keeps the running schedule, since `nextDue` is set only on the change to
    // capturing. At a rate of 200 the period is 1e9 / 200 = 5,000,000 ns.
    if (!stream->capturing) {
        stream->capturing = true;
        stream->nextDue = sim.Now() + static_cast<uint64_t>(1e9 / rate);
    }
    // The lock is released before the wake, so a woken thread need not wait for this one to let go
    // of it. `stream` must not be used past this point.
    lock.unlock();
    sim.sensors().Wake();
    return ZV_SUCCESS;
}

inline ZVResult StopStream(Simulator& sim, std::unique_lock<std::mutex>& lock, HandleTable<StreamObject>& table,
                           uint64_t handle) {
    StreamObject* stream = table.Find(handle);
    if (!stream) return ZV_INVALID_ARGUMENT;
    // Cleared before the wait, so the stream no longer counts as capturing while the wait runs.
    stream->capturing = false;
    sim.sensors().WaitOutOfCallback(lock, handle);
    return ZV_SUCCESS;
}

// Removes the stream and every capture or sample of it that was not destroyed.
template <class Sample>
ZVResult DestroyStream(Simulator& sim, std::unique_lock<std::mutex>& lock, HandleTable<StreamObject>& table,
                       HandleTable<Sample>& samples, uint64_t Sample::*owner, uint64_t handle) {
    StreamObject* stream = table.Find(handle);
    if (!stream) return ZV_INVALID_ARGUMENT;
    stream->capturing = false;
    sim.sensors().WaitOutOfCallback(lock, handle);
    // The samples go only after the wait, so that a callback still running can read them. Removal
    // is by handle, not through `stream`, which was looked up before the wait.
    RemoveOwnedBy(samples, owner, handle);
    table.Remove(handle);
    return ZV_SUCCESS;
}

// The capture or sample of a stream, or null.
template <class Sample>
Sample* FindSample(HandleTable<StreamObject>& table, HandleTable<Sample>& samples, uint64_t Sample::*owner,
                   uint64_t handle, uint64_t sample) {
    if (!table.Find(handle)) return nullptr;
    Sample* value = samples.Find(sample);
    // A sample of another stream gives null just like an unknown one: a sample owned by stream 5
    // is not found through stream 6.
    return value && value->*owner == handle ? value : nullptr;
}

// Where a sensor's streams and their captures or samples live.
template <class Sample>
struct SensorTables {
    HandleTable<StreamObject> SensorState::*streams;
    HandleTable<Sample> SensorState::*samples;
    uint64_t Sample::*owner;
};

inline constexpr SensorTables<GrayImageObject> kGrayCameraTables{&SensorState::grayCameras, &SensorState::grayImages,
                                                                 &GrayImageObject::camera};
inline constexpr SensorTables<RgbImageObject> kRgbCameraTables{&SensorState::rgbCameras, &SensorState::rgbImages,
                                                               &RgbImageObject::camera};
inline constexpr SensorTables<ImuSampleObject> kImuTables{&SensorState::imus, &SensorState::imuSamples,
                                                          &ImuSampleObject::imu};
inline constexpr SensorTables<MagneticSampleObject> kMagneticTables{
    &SensorState::magnetics, &SensorState::magneticSamples, &MagneticSampleObject::magnetic};

template <class Sample>
ZVResult SetSensorCallback(Simulator& sim, const SensorTables<Sample>& t, uint64_t handle,
                           ZVSensorCaptureCallback callback, uint64_t user) {
    auto lock = sim.Lock();
    return SetStreamCallback(sim.sensors().state().*t.streams, handle, callback, user);
}

template <class Sample>
ZVResult StartSensor(Simulator& sim, const SensorTables<Sample>& t, uint64_t handle, double SensorProfile::*rate) {
    auto lock = sim.Lock();
    SensorState& sensors = sim.sensors().state();
    return StartStream(sim, lock, sensors.*t.streams, handle, sensors.profile.*rate);
}

template <class Sample>
ZVResult StopSensor(Simulator& sim, const SensorTables<Sample>& t, uint64_t handle) {
    auto lock = sim.Lock();
    return StopStream(sim, lock, sim.sensors().state().*t.streams, handle);
}

template <class Sample>
ZVResult DestroySensor(Simulator& sim, const SensorTables<Sample>& t, uint64_t handle) {
    auto lock = sim.Lock();
    SensorState& sensors = sim.sensors().state();
    return DestroyStream(sim, lock, sensors.*t.streams, sensors.*t.samples, t.owner, handle);
}

// Runs `body(sample[, sensors])` under the simulator's lock on a capture or sample of a stream.
template <class Sample, class Body>
ZVResult OnSample(Simulator& sim, const SensorTables<Sample>& t, uint64_t handle, uint64_t sample, Body&& body) {
    auto lock = sim.Lock();
    SensorState& sensors = sim.sensors().state();
    Sample* found = FindSample(sensors.*t.streams, sensors.*t.samples, t.owner, handle, sample);
    if (!found) return ZV_INVALID_ARGUMENT;
    // `body` runs with the lock held, so it must not call a function that takes the lock again:
    // the mutex is not recursive.
    return AnswerOn(body, *found, sensors);
}

template <class Sample, class V, class Out>
ZVResult ReadSample(Simulator& sim, const SensorTables<Sample>& t, uint64_t handle, uint64_t sample, V Sample::*field,
                    Out* out) {
    if (!out) return ZV_INVALID_ARGUMENT;
    // The value is copied out under the lock; `*out` stays as it was when the sample is not found.
    return OnSample(sim, t, handle, sample, [&](Sample& found) { *out = found.*field; });
}

template <class Sample>
ZVResult RemoveSample(Simulator& sim, const SensorTables<Sample>& t, uint64_t handle, uint64_t sample) {
    // Removal ends the sample that the lambda got by reference, so it works with the table and the
    // handle alone.
    return OnSample(sim, t, handle, sample, [&](Sample&, SensorState& sensors) { (sensors.*t.samples).Remove(sample); });
}

}  // namespace zvsim::detail
