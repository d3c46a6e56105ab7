#pragma once

namespace dirudu {

// The attached glasses model; the member names are also the names an application lists as its
// supported devices.
enum class ZVDeviceType { ZelvoKestrel = 1, ZelvoPlover = 2 };

}  // namespace dirudu
