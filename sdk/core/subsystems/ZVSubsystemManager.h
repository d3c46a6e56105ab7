#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "sdk/core/subsystems/IntegratedSubsystemDescriptor.h"

namespace dirudu {

// The fixed registry of the SDK's subsystem kinds, one descriptor each, made once in the order
// tracking, trackables, tracking images, planes, HMD, display; each kind joins the table with the
// subsystem it describes. Each call clears the caller's list, then fills it. Any thread.
class ZVSubsystemManager {
public:
    // Every registered descriptor, in registry order.
    static const std::vector<ISubsystemDescriptor*>& supportedDescriptors();

    static void GetAllSubsystemDescriptors(std::vector<ISubsystemDescriptor*>& descriptors) {
        descriptors = supportedDescriptors();
    }
    // The registered descriptors whose class is exactly T, in registry order.
    template <class T>
    static void GetSubsystemDescriptors(std::vector<T*>& descriptors) {
        GetSubsystemDescriptors(supportedDescriptors(), descriptors);
    }
    // The subsystems made so far from the registered descriptors whose class is exactly T.
    template <class T>
    static void GetSubsystems(std::vector<T*>& subsystems) {
        GetSubsystems(supportedDescriptors(), subsystems);
    }

    // The same filters over a list of descriptors of one's own.
    template <class T>
    static void GetSubsystemDescriptors(const std::vector<ISubsystemDescriptor*>& from, std::vector<T*>& descriptors) {
        descriptors.clear();
        for (ISubsystemDescriptor* descriptor : from)
            if (descriptor != nullptr && typeid(*descriptor) == typeid(T)) descriptors.push_back(static_cast<T*>(descriptor));
    }
    template <class T>
    static void GetSubsystems(const std::vector<ISubsystemDescriptor*>& from, std::vector<T*>& subsystems) {
        subsystems.clear();
        for (ISubsystemDescriptor* descriptor : from) {
            auto* integrated = dynamic_cast<IntegratedSubsystemDescriptor<>*>(descriptor);
            ISubsystem* made = integrated != nullptr ? integrated->subsystem() : nullptr;
            if (made != nullptr && typeid(*made) == typeid(T)) subsystems.push_back(static_cast<T*>(made));
        }
    }
};

}  // namespace dirudu
