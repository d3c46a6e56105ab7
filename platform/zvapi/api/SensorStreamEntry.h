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
    if (!stream->capturing) {
        stream->capturing = true;
        stream->nextDue = sim.Now() + static_cast<uint64_t>(1e9 / rate);
    }
    lock.unlock();
    sim.sensors().Wake();
    return ZV_SUCCESS;
}

inline ZVResult StopStream(Simulator& sim, std::unique_lock<std::mutex>& lock, HandleTable<StreamObject>& table,
                           uint64_t handle) {
    StreamObject* stream = table.Find(handle);
    if (!stream) return ZV_INVALID_ARGUMENT;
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
    std::vector<uint64_t> left;
    samples.ForEach([&](uint64_t sample, Sample& value) {
        if (value.*owner == handle) left.push_back(sample);
    });
    for (uint64_t sample : left) samples.Remove(sample);
    table.Remove(handle);
    return ZV_SUCCESS;
}

// The capture or sample of a stream, or null.
template <class Sample>
Sample* FindSample(HandleTable<StreamObject>& table, HandleTable<Sample>& samples, uint64_t Sample::*owner,
                   uint64_t handle, uint64_t sample) {
    if (!table.Find(handle)) return nullptr;
    Sample* value = samples.Find(sample);
    return value && value->*owner == handle ? value : nullptr;
}

}  // namespace zvsim::detail
