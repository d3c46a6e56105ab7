#pragma once

namespace dirudu {

// How a pointer raycaster applies its layer mask: Inclusive hits the layers in the mask,
// Exclusive every layer except them.
enum class MaskTypeEnum { Inclusive = 0, Exclusive = 1 };

}  // namespace dirudu
