/*
 * Holds a single colour as a theme entry, white until it is set.
 */
#pragma once

#include "engine/math/Color.h"
#include "ui/themes/ThemeEntry.h"

namespace dirudu {

// One colour.
class ColorData : public ThemeEntry {
public:
    engine::Color color = engine::Color::white;
};

}  // namespace dirudu
