#pragma once

#include <cstdint>

namespace dirudu {

// The kind of a share, shared by the whole share subsystem.
enum class ShareType : std::int32_t { None = 0, Web = 1, Cycling = 2, ThirdObserver = 3, Length = 4 };

}  // namespace dirudu
