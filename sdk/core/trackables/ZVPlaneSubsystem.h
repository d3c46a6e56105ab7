/*
 * Offers plane queries as a subsystem by forwarding each call, with its native handle, to a
 * provider it owns. Start has to run before the queries, because it is what binds the provider to
 * a session. The descriptor supplies the name that identifies the subsystem.
 */
#pragma once

#include <string>

#include "sdk/core/subsystems/IntegratedSubsystem.h"
#include "sdk/core/subsystems/IntegratedSubsystemDescriptor.h"
#include "sdk/core/trackables/ZVTrackableProvider.h"

namespace dirudu {

// Declared ahead because the subsystem and its descriptor name each other as template arguments.
class ZVPlaneSubsystemDescriptor;

// The planes' type, pose, extents and boundary, one for the process. Starting binds its provider
// to the current session's native holder.
class ZVPlaneSubsystem : public IntegratedSubsystem<ZVPlaneSubsystemDescriptor> {
public:
    explicit ZVPlaneSubsystem(ZVPlaneSubsystemDescriptor* descriptor)
        : IntegratedSubsystem<ZVPlaneSubsystemDescriptor>(descriptor) {}

    void Start() override {
        // Bound before the base class starts, so the provider is already on the current session
        // when the base start runs.
        m_Provider.Bind();
        IntegratedSubsystem::Start();
    }

    TrackablePlaneType GetPlaneType(std::uint64_t handle) { return m_Provider.GetPlaneType(handle); }
    engine::Pose GetCenterPose(std::uint64_t handle) { return m_Provider.GetCenterPose(handle); }
    float GetExtentX(std::uint64_t handle) { return m_Provider.GetExtentX(handle); }
    float GetExtentZ(std::uint64_t handle) { return m_Provider.GetExtentZ(handle); }
    void GetBoundaryPolygon(std::uint64_t handle, std::vector<engine::Vector3>& polygonList) {
        m_Provider.GetBoundaryPolygon(handle, polygonList);
    }

private:
    ZVTrackablePlaneProvider m_Provider;
};

// "Subsystem.Trackable.Plane".
class ZVPlaneSubsystemDescriptor : public IntegratedSubsystemDescriptor<ZVPlaneSubsystem> {
public:
    static constexpr const char* Name = "Subsystem.Trackable.Plane";
    std::string id() const override { return Name; }
};

}  // namespace dirudu
