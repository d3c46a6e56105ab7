#pragma once

namespace dirudu {

// The head tracker's degrees of freedom; the values are those of the native tracking modes.
enum class TrackingType { Tracking6Dof = 0, Tracking3Dof = 1, Tracking0Dof = 2, Tracking0DofStable = 3 };

// The member name ("Tracking6Dof"), "Unknown" for other values.
const char* ToString(TrackingType type);

}  // namespace dirudu
