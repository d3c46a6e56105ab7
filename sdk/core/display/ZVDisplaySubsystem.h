#pragma once

#include <memory>
#include <string>

#include "sdk/core/display/NativeMultiDisplay.h"
#include "sdk/core/subsystems/IntegratedSubsystem.h"
#include "sdk/core/subsystems/IntegratedSubsystemDescriptor.h"

namespace dirudu {

class ZVDisplaySubsystemDescriptor;

// The display subsystem over the native multi-display module. Constructing one makes a new
// native module at once and makes it the one NativeMultiDisplay (the earlier one is no longer
// reached). It runs only while the native module runs: a failed start or resume leaves it not
// running, so nothing waiting for a running display starts on a failed one. A start after Stop
// makes a new native module first, which keeps the resolution callback. Main thread; the resolution callback comes on the library's
// thread.
class ZVDisplaySubsystem : public IntegratedSubsystem<ZVDisplaySubsystemDescriptor> {
public:
    explicit ZVDisplaySubsystem(ZVDisplaySubsystemDescriptor* descriptor);

    // The native wrapper of the display subsystem made last.
    static const std::shared_ptr<dirudu::NativeMultiDisplay>& NativeMultiDisplay();

    void Start() override;
    void Pause() override;
    void Resume() override;
    // Stops and destroys the native module when running.
    void Stop() override;
    void ListenMainScrResolutionChanged(dirudu::NativeMultiDisplay::ResolutionCallback callback);

private:
    // Makes a new native module when Stop destroyed the last one; false when that fails.
    bool HasNativeDisplay();

    static std::shared_ptr<dirudu::NativeMultiDisplay> s_NativeMultiDisplay;
    dirudu::NativeMultiDisplay::ResolutionCallback m_ResolutionCallback = nullptr;
};

// The descriptor of the display subsystem, "Subsystem.Display".
class ZVDisplaySubsystemDescriptor : public IntegratedSubsystemDescriptor<ZVDisplaySubsystem> {
public:
    static constexpr const char* Name = "Subsystem.Display";
    std::string id() const override { return Name; }
};

}  // namespace dirudu
