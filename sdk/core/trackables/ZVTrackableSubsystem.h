/*
 * Puts the general trackable provider behind the subsystem lifecycle. The handle list, identifier,
 * type and tracking state are passed through unchanged from the native holder bound at the last
 * start. Both the manager, when it makes objects, and the objects themselves ask here.
 */
#pragma once

#include <string>

#include "sdk/core/subsystems/IntegratedSubsystem.h"
#include "sdk/core/subsystems/IntegratedSubsystemDescriptor.h"
#include "sdk/core/trackables/ZVTrackableProvider.h"

namespace dirudu {

class ZVTrackableSubsystemDescriptor;

// The trackables' lists, identity, type and tracking state, one for the process. Starting binds its
// provider to the current session's native holder.
class ZVTrackableSubsystem : public IntegratedSubsystem<ZVTrackableSubsystemDescriptor> {
public:
    explicit ZVTrackableSubsystem(ZVTrackableSubsystemDescriptor* descriptor)
        : IntegratedSubsystem<ZVTrackableSubsystemDescriptor>(descriptor) {}

    void Start() override {
        // Must come before the base start, so that a restarted subsystem does not begin with the
        // previous session's holder.
        m_Provider.Bind();
        IntegratedSubsystem::Start();
    }

    // The manager reads the list only when this returns true.
    bool UpdateTrackables(TrackableType type, std::vector<std::uint64_t>& trackables) {
        return m_Provider.UpdateTrackables(type, trackables);
    }
    std::uint32_t GetIdentify(std::uint64_t handle) { return m_Provider.GetIdentify(handle); }
    TrackableType GetTrackableType(std::uint64_t handle) { return m_Provider.GetTrackableType(handle); }
    TrackingState GetTrackingState(std::uint64_t handle) { return m_Provider.GetTrackingState(handle); }

    ZVTrackableProvider& Provider() { return m_Provider; }

private:
    // Constructing this member may already give the session manager a native holder, before any
    // Start.
    ZVTrackableProvider m_Provider;
};

// "Subsystem.Trackable".
class ZVTrackableSubsystemDescriptor : public IntegratedSubsystemDescriptor<ZVTrackableSubsystem> {
public:
    static constexpr const char* Name = "Subsystem.Trackable";
    std::string id() const override { return Name; }
};

}  // namespace dirudu
