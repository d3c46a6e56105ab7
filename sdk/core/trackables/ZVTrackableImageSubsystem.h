/*
 * Puts the image provider behind the subsystem lifecycle. Database calls and image queries go
 * unchanged to one provider held by value, which asks the native holder it was last bound to. The
 * descriptor carries the id by which the trackable manager finds and creates the subsystem.
 */
#pragma once

#include <string>

#include "sdk/core/subsystems/IntegratedSubsystem.h"
#include "sdk/core/subsystems/IntegratedSubsystemDescriptor.h"
#include "sdk/core/trackables/ZVTrackableProvider.h"

namespace dirudu {

// Declared ahead because subsystem and descriptor each name the other as a template argument.
class ZVTrackableImageSubsystemDescriptor;

// The image databases and the found images' pose and size, one for the process. Starting binds its
// provider to the current session's native holder.
class ZVTrackableImageSubsystem : public IntegratedSubsystem<ZVTrackableImageSubsystemDescriptor> {
public:
    explicit ZVTrackableImageSubsystem(ZVTrackableImageSubsystemDescriptor* descriptor)
        : IntegratedSubsystem<ZVTrackableImageSubsystemDescriptor>(descriptor) {}

    void Start() override {
        // Bound first, so the provider has the current session's holder by the time the base start
        // runs.
        m_Provider.Bind();
        IntegratedSubsystem::Start();
    }

    std::uint64_t CreateDataBase() { return m_Provider.CreateDataBase(); }
    bool DestroyDataBase(std::uint64_t handle) { return m_Provider.DestroyDataBase(handle); }
    bool LoadDataBase(std::uint64_t handle, const std::string& path) { return m_Provider.LoadDataBase(handle, path); }
    // Not converted here; ZVTrackableImage turns the pose into the engine's world.
    engine::Pose GetCenterPose(std::uint64_t handle) { return m_Provider.GetCenterPose(handle); }
    engine::Vector2 GetSize(std::uint64_t handle) { return m_Provider.GetSize(handle); }

private:
    ZVTrackableImageProvider m_Provider;
};

// "Subsystem.Trackable.Image".
class ZVTrackableImageSubsystemDescriptor : public IntegratedSubsystemDescriptor<ZVTrackableImageSubsystem> {
public:
    static constexpr const char* Name = "Subsystem.Trackable.Image";
    std::string id() const override { return Name; }
};

}  // namespace dirudu
