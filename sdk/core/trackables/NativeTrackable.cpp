/*
 * Lists the trackables of one type and reads single properties by handle. Each method loads the
 * tracking handle once, so its native calls all work on the same tracking even if the holder
 * changes meanwhile. The list query uses a temporary native list that it creates, fills, reads and
 * destroys within the call.
 */
#include "sdk/core/trackables/NativeTrackable.h"

#include "sdk/core/session/NativeInterface.h"
#include "zvapi/zv_api.h"

namespace dirudu {

bool NativeTrackable::UpdateTrackables(TrackableType type, std::vector<std::uint64_t>& trackables) const {
    const std::uint64_t tracking = m_NativeInterface.TrackingHandle.load();
    if (tracking == 0) return false;
    trackables.clear();
    std::uint64_t list = 0;
    bool succeeded = ::ZVTrackableListCreate(tracking, &list) == ZV_SUCCESS;
    // The native call stands left of && so that it runs even after an earlier failure; swapped, a
    // failure would skip the remaining calls, including the destroy that releases the list.
    succeeded = ::ZVTrackingUpdateTrackables(tracking, static_cast<std::int32_t>(type), list) == ZV_SUCCESS && succeeded;
    std::int32_t size = 0;
    succeeded = ::ZVTrackableListGetSize(tracking, list, &size) == ZV_SUCCESS && succeeded;
    for (std::int32_t i = 0; i < size; ++i) {
        std::uint64_t item = 0;
        // An item that cannot be acquired is left out and does not change the return value, so the
        // vector can be shorter than the size reported.
        if (::ZVTrackableListAcquireItem(tracking, list, i, &item) == ZV_SUCCESS) trackables.push_back(item);
    }
    succeeded = ::ZVTrackableListDestroy(tracking, list) == ZV_SUCCESS && succeeded;
    return succeeded;
}

std::uint32_t NativeTrackable::GetIdentify(std::uint64_t trackableHandle) const {
    const std::uint64_t tracking = m_NativeInterface.TrackingHandle.load();
    std::uint32_t identifier = 0;
    if (tracking != 0) ::ZVTrackableGetIdentifier(tracking, trackableHandle, &identifier);
    return identifier;
}

TrackableType NativeTrackable::GetTrackableType(std::uint64_t trackableHandle) const {
    const std::uint64_t tracking = m_NativeInterface.TrackingHandle.load();
    std::int32_t type = static_cast<std::int32_t>(TrackableType::TRACKABLE_BASE);
    if (tracking != 0) ::ZVTrackableGetType(tracking, trackableHandle, &type);
    return static_cast<TrackableType>(type);
}

TrackingState NativeTrackable::GetTrackingState(std::uint64_t trackableHandle) const {
    const std::uint64_t tracking = m_NativeInterface.TrackingHandle.load();
    std::int32_t state = static_cast<std::int32_t>(TrackingState::Stopped);
    if (tracking != 0) ::ZVTrackableGetTrackingState(tracking, trackableHandle, &state);
    return static_cast<TrackingState>(state);
}

}  // namespace dirudu
