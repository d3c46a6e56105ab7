#pragma once

#include <cstdint>

#include "engine/math/Pose.h"

namespace dirudu {

// A source of head poses that replaces the native head tracking: the head's pose at a time on the
// glasses' clock (nanoseconds). Called on the main thread.
class IExternSlamProvider {
public:
    virtual ~IExternSlamProvider() = default;
    virtual engine::Pose GetHeadPoseAtTime(std::uint64_t timeStamp) = 0;
};

}  // namespace dirudu
