#pragma once

namespace dirudu {

// The glasses' display modes.
enum class NativeGlassesMode { TwoD_1080 = 1, ThreeD_540 = 2, ThreeD_1080 = 3 };

}  // namespace dirudu
