#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/ui/text/TextGenerationSettings.h"

namespace engine {

class FontFace;

// Where the cursor stands before a character (x at its left edge, y on its baseline) and
// how far the character advances.
struct UICharInfo {
    Vector2 cursorPos;
    float charWidth = 0.0f;
};

struct UILineInfo {
    int startCharIdx = 0;
    float height = 0.0f; // line height before spacing
    float topY = 0.0f;
    float leading = 0.0f;
};

// One glyph to draw: pen position on the baseline, pixel size of the font, colour from the
// settings or a rich-text colour tag.
struct UIGlyph {
    FontFace* face = nullptr;
    uint32_t glyphIndex = 0;
    Vector2 position;
    float size = 0.0f;
    Color color;
    FontStyle style = FontStyle::Normal;
    int charIndex = 0;
};

// Lays out a text: rich-text tags, style and fallback fonts per character, line breaking
// (Latin at word boundaries, CJK between characters, no break at no-break spaces), line
// spacing, alignment, overflow and truncation. Metrics are unhinted font-unit advances
// scaled to the size, so results do not depend on a pixel grid and repeat exactly.
// Character indices count Unicode code points of the source string, tags included.
class TextGenerator {
public:
    // Runs the layout unless the same text was laid out with the same settings last time.
    bool Populate(const std::string& text, const TextGenerationSettings& settings);
    void Invalidate();

    // Width of the widest line when nothing wraps.
    float GetPreferredWidth(const std::string& text, const TextGenerationSettings& settings);
    // Height of all lines when wrapped to the settings' width and nothing is truncated.
    float GetPreferredHeight(const std::string& text, const TextGenerationSettings& settings);

    int CharacterCount() const { return m_CharacterCount; }
    // Characters of the source that fall into visible lines; the rest were truncated.
    int CharacterCountVisible() const { return m_CharacterCountVisible; }
    int LineCount() const { return static_cast<int>(m_Lines.size()); }
    // One entry per source code point, plus the cursor after the last one.
    const std::vector<UICharInfo>& Characters() const { return m_Characters; }
    const std::vector<UILineInfo>& Lines() const { return m_Lines; }
    const std::vector<UIGlyph>& Glyphs() const { return m_Glyphs; }
    // Bounds of the visible lines in the rectangle's space (pivot at the origin, y up).
    const engine::Rect& RectExtents() const { return m_RectExtents; }
    float PreferredWidth() const { return m_PreferredWidth; }
    float PreferredHeight() const { return m_PreferredHeight; }

private:
    void Generate(const std::string& text, const TextGenerationSettings& settings);

    bool m_Valid = false;
    std::string m_LastText;
    TextGenerationSettings m_LastSettings;
    int m_CharacterCount = 0;
    int m_CharacterCountVisible = 0;
    float m_PreferredWidth = 0.0f;
    float m_PreferredHeight = 0.0f;
    std::vector<UICharInfo> m_Characters;
    std::vector<UILineInfo> m_Lines;
    std::vector<UIGlyph> m_Glyphs;
    engine::Rect m_RectExtents;
};

} // namespace engine
