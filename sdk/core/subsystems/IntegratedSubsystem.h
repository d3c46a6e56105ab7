#pragma once

#include <atomic>

#include "sdk/core/subsystems/ISubsystem.h"
#include "sdk/core/subsystems/ISubsystemDescriptor.h"

namespace dirudu {

template <class TDescriptor = void>
class IntegratedSubsystem;

// The base of the SDK's subsystems: the descriptor it was made from and the running flag, which
// Start and Resume set and Pause and Stop clear. Subclasses override the lifecycle and call these.
template <>
class IntegratedSubsystem<void> : public ISubsystem {
public:
    explicit IntegratedSubsystem(ISubsystemDescriptor* descriptor = nullptr) : m_Descripe(descriptor) {}

    bool running() const override { return m_Running.load(); }
    virtual void SetRunning(bool value) { m_Running.store(value); }

    void Start() override { SetRunning(true); }
    void Pause() override { SetRunning(false); }
    void Resume() override { SetRunning(true); }
    void Stop() override { SetRunning(false); }

protected:
    ISubsystemDescriptor* m_Descripe;

private:
    std::atomic<bool> m_Running{false};
};

// A subsystem that knows its descriptor's own class.
template <class TDescriptor>
class IntegratedSubsystem : public IntegratedSubsystem<void> {
public:
    using Descriptor = TDescriptor;

    explicit IntegratedSubsystem(TDescriptor* descriptor) : IntegratedSubsystem<void>(descriptor) {}
    virtual TDescriptor* SubsystemDescriptor() const { return static_cast<TDescriptor*>(m_Descripe); }
};

}  // namespace dirudu
