#pragma once

#include <algorithm>
#include <string>

#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/text/TextGenerator.h"

namespace engine {

class Font;

// A text on a canvas. Its preferred width is the widest line unwrapped; its preferred height
// the height of the text wrapped to the rectangle's width. The generator of the last render
// tells what is shown (lines, characters, how many fit).
class Text : public MaskableGraphic, public PreferredSizeLayoutElement {
public:
    Text();
    ~Text() override;

    const std::string& text() const { return m_Text; }
    virtual void SetText(const std::string& value);
    // Empty means the font list's default family.
    const Ref<Font>& font() const { return m_Font; }
    void SetFont(const Ref<Font>& value);
    int fontSize() const { return m_FontSize; }
    void SetFontSize(int value);
    FontStyle fontStyle() const { return m_FontStyle; }
    void SetFontStyle(FontStyle value);
    float lineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float value);
    bool supportRichText() const { return m_RichText; }
    void SetSupportRichText(bool value);
    TextAnchor alignment() const { return m_Alignment; }
    void SetAlignment(TextAnchor value);
    bool alignByGeometry() const { return m_AlignByGeometry; }
    void SetAlignByGeometry(bool value);
    HorizontalWrapMode horizontalOverflow() const { return m_HorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode value);
    VerticalWrapMode verticalOverflow() const { return m_VerticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode value);

    // Canvas scale of the text, for rasterising glyphs at screen resolution.
    float pixelsPerUnit() const;
    // The most screen pixels per layout unit the text has been drawn at (never below
    // pixelsPerUnit()); its glyphs are rasterised for that, and read through the atlas's mip
    // levels where the text is seen smaller.
    float largestPixelsPerUnit() const { return std::max(m_LargestPixelsPerUnit, pixelsPerUnit()); }
    void NoteShownPixelsPerUnit(float value) { m_LargestPixelsPerUnit = std::max(m_LargestPixelsPerUnit, value); }
    TextGenerationSettings GetGenerationSettings(const Vector2& extents) const;
    static Vector2 GetTextAnchorPivot(TextAnchor anchor);

    // Brought up to date with the rectangle before each render.
    TextGenerator& cachedTextGenerator() { return m_Generator; }
    TextGenerator& cachedTextGeneratorForLayout() { return m_LayoutGenerator; }

    float preferredWidth() const override;
    float preferredHeight() const override;

protected:
    void UpdateGeometry() override;

private:
    std::string m_Text;
    Ref<Font> m_Font;
    int m_FontSize = 14;
    FontStyle m_FontStyle = FontStyle::Normal;
    float m_LineSpacing = 1.0f;
    bool m_RichText = true;
    TextAnchor m_Alignment = TextAnchor::UpperLeft;
    bool m_AlignByGeometry = false;
    HorizontalWrapMode m_HorizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_VerticalOverflow = VerticalWrapMode::Truncate;
    TextGenerator m_Generator;
    mutable TextGenerator m_LayoutGenerator;
    float m_LargestPixelsPerUnit = 0.0f;
};

} // namespace engine
