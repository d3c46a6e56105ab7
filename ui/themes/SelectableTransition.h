#pragma once

#include "engine/Forward.h"

namespace dirudu {

class ButtonData;

// Gives a control the entry's transition and, for a colour tint, its colours or, for a sprite
// swap, its sprites.
void ApplyTransition(engine::Selectable& control, const ButtonData& data);

}  // namespace dirudu
