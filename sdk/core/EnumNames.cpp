/*
 * Maps three enumerations to fixed texts through plain switches. The pointers refer to string
 * literals, so callers may keep them and must not free them.
 */
#include "sdk/core/SessionState.h"
#include "sdk/core/TrackingType.h"
#include "sdk/core/ZVDeviceType.h"

namespace dirudu {

const char* ToString(SessionState state) {
    switch (state) {
        case SessionState::UnInitialized: return "UnInitialized";
        case SessionState::Initialized: return "Initialized";
        case SessionState::Running: return "Running";
        case SessionState::Paused: return "Paused";
        case SessionState::Destroyed: return "Destroyed";
    }
    // Reached by a value cast from an integer outside the members: static_cast<SessionState>(7)
    // matches no case. With no default label, compilers can warn when a new member has no name
    // here.
    return "Unknown";
}

const char* ToString(TrackingType type) {
    switch (type) {
        case TrackingType::Tracking6Dof: return "Tracking6Dof";
        case TrackingType::Tracking3Dof: return "Tracking3Dof";
        case TrackingType::Tracking0Dof: return "Tracking0Dof";
        case TrackingType::Tracking0DofStable: return "Tracking0DofStable";
    }
    return "Unknown";
}

const char* ToString(ZVDeviceType type) {
    switch (type) {
        case ZVDeviceType::ZelvoKestrel: return "ZelvoKestrel";
        case ZVDeviceType::ZelvoPlover: return "ZelvoPlover";
    }
    return "Unknown";
}

}  // namespace dirudu
