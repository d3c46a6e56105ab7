/*
 * Answers questions about a trackable by passing its native handle to a subsystem: type, tracking
 * state and identifier come from the trackable subsystem, geometry from the plane or image one.
 * Apart from the database index, the queries first check that the session runs and the subsystem
 * exists. When either fails they give the last cached value or a fixed default. Poses are turned
 * into engine-world poses on the way out.
 */
#include "sdk/core/trackables/ZVTrackable.h"

#include "engine/app/Debug.h"
#include "sdk/core/ZVDebugger.h"
#include "sdk/core/ZVFrame.h"
#include "sdk/core/math/ConversionUtility.h"
#include "sdk/core/trackables/ZVAnchor.h"
#include "sdk/core/trackables/ZVPlaneSubsystem.h"
#include "sdk/core/trackables/ZVTrackableImage.h"
#include "sdk/core/trackables/ZVTrackableImageSubsystem.h"
#include "sdk/core/trackables/ZVTrackableManager.h"
#include "sdk/core/trackables/ZVTrackablePlane.h"
#include "sdk/core/trackables/ZVTrackableSubsystem.h"

namespace dirudu {

bool ZVTrackable::SessionRunning() { return ZVFrame::SessionStatus() == SessionState::Running; }

ZVTrackableSubsystem* ZVTrackable::TrackableSubsystem() {
    if (m_TrackableSubsystem == nullptr) {
        // A null result is not final: while there is no manager, or it has no subsystem, the field
        // stays null and the next call looks again.
        if (ZVTrackableManager* manager = ZVTrackableManager::Current()) m_TrackableSubsystem = manager->TrackableSubsystem();
    }
    return m_TrackableSubsystem;
}

// Does not check that the session runs. An identifier of 0x00020005 gives 5; without a subsystem
// the result is 0.
int ZVTrackable::GetDataBaseIndex() {
    ZVTrackableSubsystem* subsystem = TrackableSubsystem();
    const std::uint32_t identifier = subsystem != nullptr ? subsystem->GetIdentify(TrackableNativeHandle) : 0;
    return static_cast<int>(identifier & 0xFFFFu);
}

TrackingState ZVTrackable::GetTrackingState() {
    ZVTrackableSubsystem* subsystem = TrackableSubsystem();
    if (!SessionRunning() || subsystem == nullptr) return TrackingState::Stopped;
    return subsystem->GetTrackingState(TrackableNativeHandle);
}

// Each live answer refreshes the cached type, which is what a stopped session returns; before the
// first one that is TRACKABLE_BASE.
TrackableType ZVTrackable::GetTrackableType() {
    ZVTrackableSubsystem* subsystem = TrackableSubsystem();
    if (!SessionRunning() || subsystem == nullptr) return trackableType;
    trackableType = subsystem->GetTrackableType(TrackableNativeHandle);
    return trackableType;
}

// Needs an object already owned by a shared_ptr, as the manager's make_shared provides; otherwise
// shared_from_this throws.
engine::Ref<ZVAnchor> ZVTrackable::CreateAnchor() { return ZVAnchor::Factory(shared_from_this()); }

// ------------------------------------------------------------------ planes

namespace {

// Fetched from the current manager on every call and not kept in the plane, since the manager does
// the caching.
ZVPlaneSubsystem* PlaneSubsystem() {
    ZVTrackableManager* manager = ZVTrackableManager::Current();
    return manager != nullptr ? manager->PlaneSubsystem() : nullptr;
}

ZVTrackableImageSubsystem* ImageSubsystem() {
    ZVTrackableManager* manager = ZVTrackableManager::Current();
    return manager != nullptr ? manager->TrackableImageSubsystem() : nullptr;
}

}  // namespace

TrackablePlaneType ZVTrackablePlane::GetPlaneType() {
    ZVPlaneSubsystem* subsystem = PlaneSubsystem();
    if (!SessionRunning() || subsystem == nullptr) return trackablePlaneType;
    trackablePlaneType = subsystem->GetPlaneType(TrackableNativeHandle);
    return trackablePlaneType;
}

engine::Pose ZVTrackablePlane::GetCenterPose() {
    ZVPlaneSubsystem* subsystem = PlaneSubsystem();
    if (!SessionRunning() || subsystem == nullptr) return centerPose;
    // Converted before it is cached, so the value returned while the session is stopped is in the
    // engine's world too.
    centerPose = sdk::ConversionUtility::ApiWorldToEngineWorld(subsystem->GetCenterPose(TrackableNativeHandle));
    return centerPose;
}

float ZVTrackablePlane::ExtentX() {
    ZVPlaneSubsystem* subsystem = PlaneSubsystem();
    return SessionRunning() && subsystem != nullptr ? subsystem->GetExtentX(TrackableNativeHandle) : 0.0f;
}

float ZVTrackablePlane::ExtentZ() {
    ZVPlaneSubsystem* subsystem = PlaneSubsystem();
    return SessionRunning() && subsystem != nullptr ? subsystem->GetExtentZ(TrackableNativeHandle) : 0.0f;
}

void ZVTrackablePlane::GetBoundaryPolygon(std::vector<engine::Vector3>& polygonList) {
    ZVPlaneSubsystem* subsystem = PlaneSubsystem();
    if (!SessionRunning() || subsystem == nullptr) return;
    // The session was checked just above, so this asks for the live type and also refreshes the
    // cached one.
    if (GetPlaneType() == TrackablePlaneType::INVALID) {
        ZVDebugger::Error("Invalid plane type.");
        return;
    }
    subsystem->GetBoundaryPolygon(TrackableNativeHandle, polygonList);
}

// ------------------------------------------------------------------ images

engine::Pose ZVTrackableImage::GetCenterPose() {
    // Images cache neither pose nor size, so a stopped session gives the defaults even after live
    // answers.
    ZVTrackableImageSubsystem* subsystem = ImageSubsystem();
    if (!SessionRunning() || subsystem == nullptr) return engine::Pose::identity;
    return sdk::ConversionUtility::ApiWorldToEngineWorld(subsystem->GetCenterPose(TrackableNativeHandle));
}

engine::Vector2 ZVTrackableImage::Size() {
    ZVTrackableImageSubsystem* subsystem = ImageSubsystem();
    if (!SessionRunning() || subsystem == nullptr) return engine::Vector2(0, 0);
    return subsystem->GetSize(TrackableNativeHandle);
}

}  // namespace dirudu
