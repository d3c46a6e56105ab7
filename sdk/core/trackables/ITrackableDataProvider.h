/*
 * Declares the queries that list the handles of one trackable type and then read the identifier,
 * type and tracking state behind a handle, so callers need no native call of their own.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "sdk/core/trackables/TrackableTypes.h"

namespace dirudu {

// Where the trackable subsystem reads the native trackables.
class ITrackableDataProvider {
public:
    virtual ~ITrackableDataProvider() = default;
    virtual bool UpdateTrackables(TrackableType type, std::vector<std::uint64_t>& trackables) = 0;
    virtual std::uint32_t GetIdentify(std::uint64_t trackableHandle) = 0;
    virtual TrackableType GetTrackableType(std::uint64_t trackableHandle) = 0;
    virtual TrackingState GetTrackingState(std::uint64_t trackableHandle) = 0;
};

}  // namespace dirudu
