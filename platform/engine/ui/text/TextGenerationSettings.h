#pragma once

#include "engine/core/Ref.h"

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/text/FontStyle.h"

namespace engine {

class Font;

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// Everything that decides where the characters of a text go. Sizes are in the units of the
// rectangle the text is laid out in.
struct TextGenerationSettings {
    Ref<Font> font;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    int fontSize = 14;
    float lineSpacing = 1.0f;
    bool richText = true;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    Vector2 generationExtents;
    Vector2 pivot{0.5f, 0.5f};

    bool operator==(const TextGenerationSettings& o) const;
    bool operator!=(const TextGenerationSettings& o) const { return !(*this == o); }
};

} // namespace engine
