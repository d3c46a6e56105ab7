/*
 * Holds the values that ARThemeText copies to a text.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/text/FontStyle.h"
#include "ui/themes/ThemeEntry.h"

namespace dirudu {

// A text's font and look.
class TextData : public ThemeEntry {
public:
    // Font and material start empty and are passed on even so; size, style and colour have
    // defaults.
    engine::Ref<engine::Font> font;
    int fontSize = 14;
    engine::FontStyle fontStyle = engine::FontStyle::Normal;
    engine::Color color = engine::Color::white;
    engine::Ref<engine::Material> material;
};

}  // namespace dirudu
