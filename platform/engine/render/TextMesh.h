#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProperties.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/text/FontStyle.h"
#include "engine/ui/text/TextGenerator.h"

#include <string>

namespace engine {

class Font;

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };
// What a line longer than the box width does: run past it, or end cut with "\u2026".
enum class TextOverflowMode { Overflow = 0, Ellipsis = 1 };

// Text in the scene, laid out like UI text and drawn from the glyph atlas with the shared font
// material ("GUI/Text Shader") unless another is set. One font pixel is characterSize / 10 local
// units; the anchor is the point of the text placed at the object's origin, and lines align by
// the anchor's column.
class TextMesh : public Renderer {
public:
    TextMesh();

    const std::string& text() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    // Empty means the font list's default family.
    Ref<Font> font() const { return m_Font; }
    void SetFont(const Ref<Font>& font) { m_Font = font; }
    // 0 uses the font's size.
    int fontSize() const { return m_FontSize; }
    void SetFontSize(int size) { m_FontSize = size; }
    FontStyle fontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle style) { m_FontStyle = style; }
    float characterSize() const { return m_CharacterSize; }
    void SetCharacterSize(float size) { m_CharacterSize = size; }
    float lineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing) { m_LineSpacing = spacing; }
    TextAnchor anchor() const { return m_Anchor; }
    void SetAnchor(TextAnchor anchor) { m_Anchor = anchor; }
    TextAlignment alignment() const { return m_Alignment; }
    void SetAlignment(TextAlignment alignment) { m_Alignment = alignment; }
    bool richText() const { return m_RichText; }
    void SetRichText(bool rich) { m_RichText = rich; }
    const Color& color() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    float offsetZ() const { return m_OffsetZ; }
    void SetOffsetZ(float offset) { m_OffsetZ = offset; }
    // The box, in local units (0: none), that wrapping and the overflow mode measure lines against.
    float boxWidth() const { return m_BoxWidth; }
    void SetBoxWidth(float width) { m_BoxWidth = width; }
    bool enableWordWrapping() const { return m_WordWrapping; }
    void SetEnableWordWrapping(bool wrap) { m_WordWrapping = wrap; }
    TextOverflowMode overflowMode() const { return m_OverflowMode; }
    void SetOverflowMode(TextOverflowMode mode) { m_OverflowMode = mode; }
    // The text as drawn: cut to the box with an ellipsis in that mode when it does not fit.
    const std::string& DisplayedText();

    // The layout of the last draw (lines, glyphs), in font pixels.
    const TextGenerator& generator() const { return m_Generator; }
    // Width of the widest line in local units.
    float PreferredWidth();

    Bounds bounds() const override;
    void CollectDraws(RenderContext& context) override;

    // The material text meshes draw with by default (one per host).
    static Ref<Material> DefaultFontMaterial();

private:
    struct TextGenerationSettings Settings() const;
    float WidthOf(const std::string& text);

    std::string m_Text;
    Ref<Font> m_Font;
    int m_FontSize = 0;
    FontStyle m_FontStyle = FontStyle::Normal;
    float m_CharacterSize = 1.0f;
    float m_LineSpacing = 1.0f;
    TextAnchor m_Anchor = TextAnchor::UpperLeft;
    TextAlignment m_Alignment = TextAlignment::Left;
    bool m_RichText = true;
    Color m_Color{1, 1, 1, 1};
    float m_OffsetZ = 0.0f;
    float m_BoxWidth = 0.0f;
    bool m_WordWrapping = false;
    TextOverflowMode m_OverflowMode = TextOverflowMode::Overflow;
    // The cut text and what it was cut from, so a settled text is measured once.
    std::string m_Displayed;
    std::string m_DisplayedFrom;
    float m_DisplayedBox = -1.0f;
    TextGenerator m_Generator;
    ShaderProperties m_Properties;
};

} // namespace engine
