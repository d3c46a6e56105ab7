/*
 * Wraps the life of the native tracking: Create obtains a handle, the other calls pass it to the
 * library, and Destroy gives it up. The handle is kept both here and in the session's holder,
 * where wrappers such as NativeHeadTracking read it, so both copies have to change together.
 * InitTrackingMode belongs between Create and Start, and SwitchTrackingMode serves a running
 * tracking.
 */
#include "sdk/core/tracking/NativeTracking.h"

#include "sdk/core/errors/NativeErrorListener.h"
#include "sdk/core/session/NativeInterface.h"
#include "zvapi/zv_api.h"

namespace dirudu {

namespace {

// Turns a library result into a bool after passing it to the error listener under the operation's
// name.
bool Checked(ZVResult result, const NativeTracking* module, const char* name) {
    const auto native = static_cast<NativeResult>(result);
    NativeErrorListener::Check(native, module, name, false);
    return native == NativeResult::Success;
}

}  // namespace

bool NativeTracking::Create() {
    std::uint64_t handle = 0;
    const bool created = Checked(::ZVTrackingCreate(&handle), this, "Create");
    // Stored whatever the result: the handle is 0 if the library wrote none, which the zero tests
    // in the other methods catch.
    m_TrackingHandle.store(handle);
    m_NativeInterface.TrackingHandle.store(handle);
    return created;
}

bool NativeTracking::InitTrackingMode(TrackingMode mode) {
    const std::uint64_t handle = TrackingHandle();
    if (handle == 0) return false;
    return Checked(::ZVTrackingInitSetTrackingMode(handle, static_cast<std::int32_t>(mode)), this, "InitTrackingMode");
}

bool NativeTracking::Start() {
    const std::uint64_t handle = TrackingHandle();
    if (handle == 0) return false;
    return Checked(::ZVTrackingStart(handle), this, "Start");
}

bool NativeTracking::SwitchTrackingMode(TrackingMode mode) {
    return Checked(::ZVTrackingSetTrackingMode(TrackingHandle(), static_cast<std::int32_t>(mode)), this,
                   "SwitchTrackingMode");
}

bool NativeTracking::Pause() {
    const std::uint64_t handle = TrackingHandle();
    if (handle == 0) return false;
    return Checked(::ZVTrackingPause(handle), this, "Pause");
}

bool NativeTracking::Resume() {
    const std::uint64_t handle = TrackingHandle();
    if (handle == 0) return false;
    return Checked(::ZVTrackingResume(handle), this, "Resume");
}

void NativeTracking::Recenter() {
    const std::uint64_t handle = TrackingHandle();
    if (handle == 0) return;
    Checked(::ZVTrackingRecenter(handle), this, "Recenter");
}

bool NativeTracking::Destroy() {
    const std::uint64_t handle = TrackingHandle();
    if (handle == 0) return false;
    const bool destroyed = Checked(::ZVTrackingDestroy(handle), this, "Destroy");
    // Both copies are cleared even when the library reports a failure, so a second Destroy returns
    // false at the zero test and a later Create starts afresh.
    m_TrackingHandle.store(0);
    m_NativeInterface.TrackingHandle.store(0);
    return destroyed;
}

}  // namespace dirudu
