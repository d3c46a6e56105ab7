#pragma once

#include <cstdint>
#include <vector>

#include "sdk/core/trackables/TrackableTypes.h"

namespace dirudu {

class NativeInterface;

// The native trackable lists and each trackable's identifier, type and tracking state, on the
// tracking of the session's native holder. Without a tracking they answer false (the list
// untouched), 0, TRACKABLE_BASE and Stopped without asking the library; a failed query keeps
// those presets.
class NativeTrackable {
public:
    explicit NativeTrackable(NativeInterface& nativeInterface) : m_NativeInterface(nativeInterface) {}

    // Fills `trackables` with the handles of a type; true only when every list call succeeded
    // (the handles gathered stay either way).
    bool UpdateTrackables(TrackableType type, std::vector<std::uint64_t>& trackables) const;
    std::uint32_t GetIdentify(std::uint64_t trackableHandle) const;
    TrackableType GetTrackableType(std::uint64_t trackableHandle) const;
    TrackingState GetTrackingState(std::uint64_t trackableHandle) const;

private:
    NativeInterface& m_NativeInterface;
};

}  // namespace dirudu
