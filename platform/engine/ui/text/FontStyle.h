/*
 * Names the four combinations of bold and italic, numbered as two-bit flags.
 */
#pragma once

namespace engine {

enum class FontStyle {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    BoldAndItalic = 3,
};

} // namespace engine
