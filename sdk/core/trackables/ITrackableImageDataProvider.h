#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Pose.h"
#include "engine/math/Vector2.h"

namespace dirudu {

// Where the image subsystem reads the native image databases and images.
class ITrackableImageDataProvider {
public:
    virtual ~ITrackableImageDataProvider() = default;
    virtual std::uint64_t CreateDataBase() = 0;
    virtual bool DestroyDataBase(std::uint64_t databaseHandle) = 0;
    virtual bool LoadDataBase(std::uint64_t databaseHandle, const std::string& path) = 0;
    virtual engine::Pose GetCenterPose(std::uint64_t trackableHandle) = 0;
    virtual engine::Vector2 GetSize(std::uint64_t trackableHandle) = 0;
};

}  // namespace dirudu
