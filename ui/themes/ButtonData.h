/*
 * Extends the image look with what a selectable control shows in its states.
 */
#pragma once

#include "engine/ui/controls/ColorBlock.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/controls/SpriteState.h"
#include "ui/themes/ImageData.h"

namespace dirudu {

// A button's images and colours.
class ButtonData : public ImageData {
public:
    engine::Selectable::Transition transition = engine::Selectable::Transition::SpriteSwap;
    // ApplyTransition uses these sprites only for SpriteSwap and the colours below only for
    // ColorTint.
    engine::SpriteState spriteState;
    engine::ColorBlock colors = engine::ColorBlock::defaultColorBlock;
};

}  // namespace dirudu
