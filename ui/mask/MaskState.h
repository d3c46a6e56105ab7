#pragma once

namespace dirudu {

// The fade a ScreenMask runs.
enum class MaskState { None = 0, FadeIn = 1, FadeOut = 2 };

}  // namespace dirudu
