#pragma once

namespace dirudu {

// The attached glasses model; the member names are also the names an application lists as its
// supported devices.
enum class ZVDeviceType { ZelvoKestrel = 1, ZelvoPlover = 2 };

// The member name ("ZelvoKestrel"), "Unknown" for other values.
const char* ToString(ZVDeviceType type);

}  // namespace dirudu
