/*
 * Forwards the subsystems' queries to the wrappers in the session's native holder. The holder
 * pointer is the only state: Bind replaces it and Native copies it, both under the lock. Each
 * query then works on its own copy with the lock released, so a Bind in the middle cannot destroy
 * the holder in use. Without a holder a query gives a neutral answer such as false, 0 or the
 * identity pose.
 */
#include "sdk/core/trackables/ZVTrackableProvider.h"

#include "sdk/core/ZVSessionManager.h"
#include "sdk/core/session/NativeInterface.h"

namespace dirudu {

ZVTrackableProvider::ZVTrackableProvider() {
    ZVSessionManager& session = ZVSessionManager::Instance();
    // The check keeps a later provider from replacing a holder already in place: the first one
    // made sets it and the next ones share it.
    if (!session.NativeAPI()) session.SetNativeAPI(std::make_shared<NativeInterface>(nullptr));
    Bind();
}

void ZVTrackableProvider::Bind() {
    // Fetched before locking, so the session manager is not called with m_Lock held.
    std::shared_ptr<NativeInterface> current = ZVSessionManager::Instance().NativeAPI();
    std::lock_guard lock(m_Lock);
    // If this was the last reference to the previous holder, it is destroyed here under the lock,
    // so its destructor must not call back into this provider.
    m_Native = std::move(current);
}

// Returns a counted copy, which keeps the holder alive for as long as the caller has it.
std::shared_ptr<NativeInterface> ZVTrackableProvider::Native() const {
    std::lock_guard lock(m_Lock);
    return m_Native;
}

// Without a holder the list is left untouched, so the result must be checked before the handles
// are read.
bool ZVTrackableProvider::UpdateTrackables(TrackableType type, std::vector<std::uint64_t>& trackables) {
    const std::shared_ptr<NativeInterface> native = Native();
    return native && native->NativeTrackable.UpdateTrackables(type, trackables);
}

std::uint32_t ZVTrackableProvider::GetIdentify(std::uint64_t trackableHandle) {
    const std::shared_ptr<NativeInterface> native = Native();
    return native ? native->NativeTrackable.GetIdentify(trackableHandle) : 0;
}

TrackableType ZVTrackableProvider::GetTrackableType(std::uint64_t trackableHandle) {
    const std::shared_ptr<NativeInterface> native = Native();
    // TRACKABLE_BASE has no class in the manager's Create, which then logs the handle and returns
    // null.
    return native ? native->NativeTrackable.GetTrackableType(trackableHandle) : TrackableType::TRACKABLE_BASE;
}

TrackingState ZVTrackableProvider::GetTrackingState(std::uint64_t trackableHandle) {
    const std::shared_ptr<NativeInterface> native = Native();
    return native ? native->NativeTrackable.GetTrackingState(trackableHandle) : TrackingState::Stopped;
}

TrackablePlaneType ZVTrackablePlaneProvider::GetPlaneType(std::uint64_t trackableHandle) {
    const std::shared_ptr<NativeInterface> native = Native();
    // INVALID makes ZVTrackablePlane::GetBoundaryPolygon stop with an error before it asks for
    // points.
    return native ? native->NativePlane.GetPlaneType(trackableHandle) : TrackablePlaneType::INVALID;
}

engine::Pose ZVTrackablePlaneProvider::GetCenterPose(std::uint64_t trackableHandle) {
    const std::shared_ptr<NativeInterface> native = Native();
    // Still in the library's axes; ZVTrackablePlane converts the result, this identity included.
    return native ? native->NativePlane.GetCenterPose(trackableHandle) : engine::Pose::identity;
}

float ZVTrackablePlaneProvider::GetExtentX(std::uint64_t trackableHandle) {
    const std::shared_ptr<NativeInterface> native = Native();
    return native ? native->NativePlane.GetExtentX(trackableHandle) : 0.0f;
}

float ZVTrackablePlaneProvider::GetExtentZ(std::uint64_t trackableHandle) {
    const std::shared_ptr<NativeInterface> native = Native();
    return native ? native->NativePlane.GetExtentZ(trackableHandle) : 0.0f;
}

void ZVTrackablePlaneProvider::GetBoundaryPolygon(std::uint64_t trackableHandle,
                                                  std::vector<engine::Vector3>& polygonList) {
    if (const std::shared_ptr<NativeInterface> native = Native()) {
        native->NativePlane.GetBoundaryPolygon(trackableHandle, polygonList);
    } else {
        // Emptied so that points from an earlier call cannot pass for this plane's boundary.
        polygonList.clear();
    }
}

// Gives handle 0 when there is no holder; destroying and loading then report false.
std::uint64_t ZVTrackableImageProvider::CreateDataBase() {
    const std::shared_ptr<NativeInterface> native = Native();
    return native ? native->NativeTrackableImage.CreateDataBase() : 0;
}

bool ZVTrackableImageProvider::DestroyDataBase(std::uint64_t databaseHandle) {
    const std::shared_ptr<NativeInterface> native = Native();
    return native && native->NativeTrackableImage.DestroyDataBase(databaseHandle);
}

bool ZVTrackableImageProvider::LoadDataBase(std::uint64_t databaseHandle, const std::string& path) {
    const std::shared_ptr<NativeInterface> native = Native();
    return native && native->NativeTrackableImage.LoadDataBase(databaseHandle, path);
}

engine::Pose ZVTrackableImageProvider::GetCenterPose(std::uint64_t trackableHandle) {
    const std::shared_ptr<NativeInterface> native = Native();
    return native ? native->NativeTrackableImage.GetCenterPose(trackableHandle) : engine::Pose::identity;
}

engine::Vector2 ZVTrackableImageProvider::GetSize(std::uint64_t trackableHandle) {
    const std::shared_ptr<NativeInterface> native = Native();
    // A zero size makes both extents of the image read 0.
    return native ? native->NativeTrackableImage.GetSize(trackableHandle) : engine::Vector2(0, 0);
}

}  // namespace dirudu
