#pragma once

#include "engine/math/Color.h"

namespace engine {

// The tints of a selectable's target graphic per state, multiplied by colorMultiplier and
// faded in over fadeDuration seconds.
struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
    Color selectedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    static const ColorBlock defaultColorBlock;

    bool operator==(const ColorBlock& other) const = default;
};

inline const ColorBlock ColorBlock::defaultColorBlock{};

} // namespace engine
