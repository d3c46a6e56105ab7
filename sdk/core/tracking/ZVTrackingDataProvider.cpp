/*
 * Forwards tracking calls to the wrappers in the session's native holder. Bind, used by
 * InitTrackingMode and Start, adopts the current holder and creates its tracking if the handle is
 * 0; the other calls use the holder adopted last. The lock guards only the holder pointer and the
 * remembered mode, and is released before any native call.
 */
#include "sdk/core/tracking/ZVTrackingDataProvider.h"

#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/session/NativeInterface.h"

namespace dirudu {

// Returns a shared copy, so the holder stays alive through the caller's use of it even if Bind
// replaces m_Native meanwhile.
std::shared_ptr<NativeInterface> ZVTrackingDataProvider::Native() const {
    std::lock_guard lock(m_Lock);
    return m_Native;
}

std::shared_ptr<NativeInterface> ZVTrackingDataProvider::Bind(bool& created) {
    created = false;
    ZVSessionManager& session = ZVSessionManager::Instance();
    std::shared_ptr<NativeInterface> current = session.NativeAPI();
    if (!current) {
        current = std::make_shared<NativeInterface>(nullptr);
        session.SetNativeAPI(current);
    }
    {
        std::lock_guard lock(m_Lock);
        m_Native = current;
    }
    // A zero handle means the tracking was not yet created or has been destroyed by Stop. created
    // becomes true only if the creation succeeds, which tells Start that the new tracking has no
    // mode yet.
    if (current->NativeTracking.TrackingHandle() == 0) created = current->NativeTracking.Create();
    return current;
}

void ZVTrackingDataProvider::Start() {
    bool created = false;
    std::shared_ptr<NativeInterface> native = Bind(created);
    std::optional<TrackingMode> mode;
    {
        std::lock_guard lock(m_Lock);
        mode = m_Mode;
    }
    // After InitTrackingMode the tracking already exists, so Start finds created false and does
    // not set the mode twice. After Stop the handle is 0, Bind creates a new tracking, and the
    // remembered mode is applied here, before the tracking starts.
    if (created && mode) native->NativeTracking.InitTrackingMode(*mode);
    native->NativeTracking.Start();
    native->NativeHeadTracking.Start();
}

void ZVTrackingDataProvider::Pause() {
    if (std::shared_ptr<NativeInterface> native = Native()) native->NativeTracking.Pause();
}

void ZVTrackingDataProvider::Resume() {
    if (std::shared_ptr<NativeInterface> native = Native()) native->NativeTracking.Resume();
}

void ZVTrackingDataProvider::Stop() {
    std::shared_ptr<NativeInterface> native = Native();
    if (!native) return;
    // Head tracking goes first because its destruction passes the tracking handle, which the next
    // call sets to 0. The holder itself is kept, so later queries reach wrappers whose handles are
    // 0.
    native->NativeHeadTracking.Destroy();
    native->NativeTracking.Destroy();
}

bool ZVTrackingDataProvider::InitTrackingMode(TrackingMode mode) {
    bool created = false;
    std::shared_ptr<NativeInterface> native = Bind(created);
    {
        std::lock_guard lock(m_Lock);
        // Remembered before the library is asked, whatever it answers, for the next tracking that
        // Start creates.
        m_Mode = mode;
    }
    return native->NativeTracking.InitTrackingMode(mode);
}

bool ZVTrackingDataProvider::SwitchTrackingMode(TrackingMode mode) {
    std::shared_ptr<NativeInterface> native = Native();
    // m_Mode is not changed here, so a tracking created anew starts in the mode last initialised,
    // not the one last switched to.
    return native && native->NativeTracking.SwitchTrackingMode(mode);
}

void ZVTrackingDataProvider::Recenter() {
    if (std::shared_ptr<NativeInterface> native = Native()) native->NativeTracking.Recenter();
}

bool ZVTrackingDataProvider::GetHeadPose(engine::Pose& pose, std::uint64_t timestamp) {
    std::shared_ptr<NativeInterface> native = Native();
    if (!native) {
        pose = engine::Pose::identity;
        return false;
    }
    return native->NativeHeadTracking.GetHeadPose(pose, timestamp);
}

std::uint64_t ZVTrackingDataProvider::GetHMDTimeNanos() {
    std::shared_ptr<NativeInterface> native = Native();
    return native ? native->NativeHeadTracking.GetHMDTimeNanos() : 0;
}

bool ZVTrackingDataProvider::GetFramePresentHeadPose(engine::Pose& pose, LostTrackingReason& lostReason,
                                                     std::uint64_t& timestamp) {
    std::shared_ptr<NativeInterface> native = Native();
    if (!native) {
        ZVDebugger::Error("[NativeTrack] GetFramePresentHeadPose: trackingHandle is zero");
        pose = engine::Pose::identity;
        timestamp = 0;
        return false;
    }
    return native->NativeHeadTracking.GetFramePresentHeadPose(pose, lostReason, timestamp);
}

bool ZVTrackingDataProvider::GetFramePresentTimeByCount(int count, std::uint64_t& timestamp) {
    std::shared_ptr<NativeInterface> native = Native();
    return native && native->NativeHeadTracking.GetFramePresentTimeByCount(count, timestamp);
}

}  // namespace dirudu
