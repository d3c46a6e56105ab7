#include "sdk/core/subsystems/ZVSubsystemManager.h"

#include "sdk/core/display/ZVDisplaySubsystem.h"

namespace dirudu {

const std::vector<ISubsystemDescriptor*>& ZVSubsystemManager::supportedDescriptors() {
    // The kinds are listed here in registry order as their subsystems are built; the descriptors
    // live for the process.
    static const std::vector<ISubsystemDescriptor*> descriptors = [] {
        std::vector<ISubsystemDescriptor*> list;
        static ZVDisplaySubsystemDescriptor display;
        list.push_back(&display);
        return list;
    }();
    return descriptors;
}

}  // namespace dirudu
