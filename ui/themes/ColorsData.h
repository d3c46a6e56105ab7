#pragma once

#include "engine/ui/controls/ColorBlock.h"
#include "ui/themes/ThemeEntry.h"

namespace dirudu {

// A colour set: the tints of a control per state.
class ColorsData : public ThemeEntry {
public:
    engine::ColorBlock colors = engine::ColorBlock::defaultColorBlock;
};

}  // namespace dirudu
