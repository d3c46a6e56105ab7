#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Pose.h"
#include "engine/math/Vector2.h"

namespace dirudu {

class NativeInterface;

// The native image databases and the images found of them on the session's tracking. Database
// failures are logged with the operation's name; image queries keep their presets (identity, 0).
class NativeTrackableImage {
public:
    explicit NativeTrackableImage(NativeInterface& nativeInterface) : m_NativeInterface(nativeInterface) {}

    // 0 on failure.
    std::uint64_t CreateDataBase() const;
    bool DestroyDataBase(std::uint64_t databaseHandle) const;
    bool LoadDataBase(std::uint64_t databaseHandle, const std::string& path) const;
    engine::Pose GetCenterPose(std::uint64_t trackableHandle) const;
    // Width and height in metres (the library reports millimetres).
    engine::Vector2 GetSize(std::uint64_t trackableHandle) const;

private:
    NativeInterface& m_NativeInterface;
};

}  // namespace dirudu
