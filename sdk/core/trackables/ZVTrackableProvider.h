#pragma once

#include <memory>
#include <mutex>

#include "sdk/core/trackables/ITrackableDataProvider.h"
#include "sdk/core/trackables/ITrackableImageDataProvider.h"
#include "sdk/core/trackables/ITrackablePlaneDataProvider.h"

namespace dirudu {

class NativeInterface;

// The trackable subsystems' data from the wrappers of a session's native holder. Each provider
// takes the session manager's holder when it is made (making one first when there is none) and
// again on every Bind, which the subsystems call when they start, so that the subsystems, made
// once per process, always ask the current session's wrappers. Without a holder the queries
// answer as wrappers without a tracking do.
class ZVTrackableProvider : public ITrackableDataProvider {
public:
    ZVTrackableProvider();

    // Takes the session manager's current holder.
    void Bind();
    std::shared_ptr<NativeInterface> Native() const;

    bool UpdateTrackables(TrackableType type, std::vector<std::uint64_t>& trackables) override;
    std::uint32_t GetIdentify(std::uint64_t trackableHandle) override;
    TrackableType GetTrackableType(std::uint64_t trackableHandle) override;
    TrackingState GetTrackingState(std::uint64_t trackableHandle) override;

private:
    mutable std::mutex m_Lock;
    std::shared_ptr<NativeInterface> m_Native;
};

class ZVTrackablePlaneProvider : public ZVTrackableProvider, public ITrackablePlaneDataProvider {
public:
    TrackablePlaneType GetPlaneType(std::uint64_t trackableHandle) override;
    engine::Pose GetCenterPose(std::uint64_t trackableHandle) override;
    float GetExtentX(std::uint64_t trackableHandle) override;
    float GetExtentZ(std::uint64_t trackableHandle) override;
    void GetBoundaryPolygon(std::uint64_t trackableHandle, std::vector<engine::Vector3>& polygonList) override;
};

class ZVTrackableImageProvider : public ZVTrackableProvider, public ITrackableImageDataProvider {
public:
    std::uint64_t CreateDataBase() override;
    bool DestroyDataBase(std::uint64_t databaseHandle) override;
    bool LoadDataBase(std::uint64_t databaseHandle, const std::string& path) override;
    engine::Pose GetCenterPose(std::uint64_t trackableHandle) override;
    engine::Vector2 GetSize(std::uint64_t trackableHandle) override;
};

}  // namespace dirudu
