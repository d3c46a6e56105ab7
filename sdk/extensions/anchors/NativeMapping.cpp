/*
 * Passes world-map and anchor calls to the native library, using the tracking handle read from the
 * session's holder on each call. The holder is shared by all instances, while the map database
 * handle belongs to one instance and is filled by CreateDataBase before LoadMap, SaveMap or
 * DestroyDataBase use it. Out values are given a fallback before the call, so a library call that
 * writes nothing yields that fallback.
 */
#include "sdk/extensions/anchors/NativeMapping.h"

#include "sdk/core/errors/NativeErrorListener.h"
#include "sdk/core/math/ApiRecords.h"
#include "sdk/core/math/ConversionUtility.h"
#include "sdk/core/session/NativeInterface.h"
#include "zvapi/zv_api.h"

namespace dirudu {

std::shared_ptr<NativeInterface> NativeMapping::m_NativeInterface;

// Replaces the holder for every existing instance too, so their next calls go to the new session's
// tracking.
NativeMapping::NativeMapping(std::shared_ptr<NativeInterface> nativeInterface) {
    m_NativeInterface = std::move(nativeInterface);
}

// Without a holder the answer is 0, and the callers still make their library call with it. Static,
// because GetAnchorNativeID needs it without an instance.
std::uint64_t NativeMapping::Tracking() { return m_NativeInterface ? m_NativeInterface->TrackingHandle.load() : 0; }

bool NativeMapping::Checked(std::int32_t result, const char* operation) const {
    const auto native = static_cast<NativeResult>(result);
    NativeErrorListener::Check(native, this, operation, false);
    return native == NativeResult::Success;
}

bool NativeMapping::CreateDataBase() {
    return Checked(::ZVWorldMapDatabaseCreate(Tracking(), &m_DatabaseHandle), "CreateDataBase");
}

bool NativeMapping::DestroyDataBase() {
    return Checked(::ZVWorldMapDatabaseDestroy(Tracking(), m_DatabaseHandle), "DestroyDataBase");
}

bool NativeMapping::LoadMap(const std::string& path) {
    return Checked(::ZVWorldMapDatabaseLoadFile(Tracking(), m_DatabaseHandle, path.c_str()), "LoadMap");
}

bool NativeMapping::SaveMap(const std::string& path) {
    return Checked(::ZVWorldMapDatabaseSaveFile(Tracking(), m_DatabaseHandle, path.c_str()), "SaveMap");
}

bool NativeMapping::Reset() { return Checked(::ZVMappingReset(Tracking()), "Reset"); }

std::uint64_t NativeMapping::AddAnchor(const engine::Pose& pose) {
    NativeMat4f matrix = NativeMat4f::identity;
    // The engine pose is converted to the library's matrix convention first; GetAnchorPose does
    // the reverse.
    sdk::ConversionUtility::EnginePoseToApiPose(pose, matrix);
    const ZVMat4f native = ToApi(matrix);
    std::uint64_t anchor = 0;
    Checked(::ZVTrackingAcquireNewAnchor(Tracking(), &native, &anchor), "AddAnchor");
    return anchor;
}

std::uint64_t NativeMapping::CreateAnchorList() {
    std::uint64_t list = 0;
    Checked(::ZVAnchorListCreate(Tracking(), &list), "CreateAnchorList");
    return list;
}

bool NativeMapping::UpdateAnchor(std::uint64_t list) {
    return Checked(::ZVTrackingUpdateAnchors(Tracking(), list), "UpdateAnchor");
}

int NativeMapping::GetAnchorListSize(std::uint64_t list) {
    // Starting at 0 means that a loop over a list whose size could not be read does nothing.
    std::int32_t size = 0;
    Checked(::ZVAnchorListGetSize(Tracking(), list, &size), "GetAnchorListSize");
    return size;
}

std::uint64_t NativeMapping::AcquireItem(std::uint64_t list, int index) {
    std::uint64_t anchor = 0;
    Checked(::ZVAnchorListAcquireItem(Tracking(), list, index, &anchor), "AcquireItem");
    return anchor;
}

bool NativeMapping::DestroyAnchorList(std::uint64_t list) {
    return Checked(::ZVAnchorListDestroy(Tracking(), list), "DestroyAnchorList");
}

TrackingState NativeMapping::GetTrackingState(std::uint64_t anchor) {
    // Seeded with Stopped, so an anchor the library gives no state for is not taken as tracked.
    std::int32_t state = static_cast<std::int32_t>(TrackingState::Stopped);
    Checked(::ZVAnchorGetTrackingState(Tracking(), anchor, &state), "GetTrackingState");
    return static_cast<TrackingState>(state);
}

int NativeMapping::GetAnchorNativeID(std::uint64_t anchor) {
    // The result is not checked, so a failure shows only as -1 and is not logged; the method is
    // static and has no instance to give the listener.
    std::int32_t id = -1;
    ::ZVAnchorGetID(Tracking(), anchor, &id);
    return id;
}

engine::Pose NativeMapping::GetAnchorPose(std::uint64_t anchor) {
    // Also unchecked: if the library writes nothing, the identity matrix is what gets converted
    // and returned, with no sign of the failure to the caller.
    ZVMat4f matrix = ToApi(NativeMat4f::identity);
    ::ZVAnchorGetPose(Tracking(), anchor, &matrix);
    engine::Pose pose;
    sdk::ConversionUtility::ApiPoseToEnginePose(FromApi(matrix), pose);
    return pose;
}

bool NativeMapping::DestroyAnchor(std::uint64_t anchor) {
    return Checked(::ZVAnchorDestroy(Tracking(), anchor), "DestroyAnchor");
}

}  // namespace dirudu
