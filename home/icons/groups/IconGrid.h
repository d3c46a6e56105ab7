#pragma once

#include "engine/core/Behaviour.h"

namespace dirudu {

// One cell of an icon group's grid: the place an icon's motion anchor is drawn to. The anchor
// follows the cell's transform. Main thread.
class IconGrid : public engine::Behaviour {};

}  // namespace dirudu
