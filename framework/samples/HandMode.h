#pragma once

namespace dirudu {

// A sample record without members.
struct HandMode {};

}  // namespace dirudu
