/*
 * Holds a text's settings and feeds them to two generators, one for what is rendered and one for
 * measuring. A setter ignores an unchanged value; otherwise it marks the vertices dirty and, where
 * the preferred size may change, the layout too. UpdateGeometry then fills the render generator
 * for the rectangle's current size. Measuring has its own generator, so asking for a preferred
 * size leaves the rendered lines and characters untouched.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ChangeProperty.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Font.h"

namespace engine {

Text::Text() = default;
Text::~Text() = default;

void Text::SetText(const std::string& value)
{
    if (m_Text == value)
        return;
    m_Text = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetFont(const Ref<Font>& value)
{
    if (m_Font.instanceID() == value.instanceID())
        return;
    m_Font = value;
    SetAllDirty();
}

void Text::SetFontSize(int value)
{
    if (m_FontSize == value)
        return;
    m_FontSize = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetFontStyle(FontStyle value)
{
    if (m_FontStyle == value)
        return;
    m_FontStyle = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetLineSpacing(float value)
{
    if (m_LineSpacing == value)
        return;
    m_LineSpacing = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetSupportRichText(bool value)
{
    if (m_RichText == value)
        return;
    m_RichText = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetAlignment(TextAnchor value)
{
    if (m_Alignment == value)
        return;
    m_Alignment = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetAlignByGeometry(bool value)
{
    if (ChangeProperty(m_AlignByGeometry, value))
        SetVerticesDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode value)
{
    if (m_HorizontalOverflow == value)
        return;
    m_HorizontalOverflow = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetVerticalOverflow(VerticalWrapMode value)
{
    if (m_VerticalOverflow == value)
        return;
    m_VerticalOverflow = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

float Text::pixelsPerUnit() const
{
    Ref<Canvas> c = canvas();
    if (!c)
        return 1.0f;
    // A world-space canvas counts as 1 whatever its scale factor says.
    return c->renderMode() == RenderMode::WorldSpace ? 1.0f : c->scaleFactor();
}

Vector2 Text::GetTextAnchorPivot(TextAnchor anchor)
{
    // Relies on the enum running row by row in threes: LowerCenter is 7, so 7 % 3 = 1 gives x =
    // 0.5 and 7 / 3 = 2 gives y = 0.
    const int a = static_cast<int>(anchor);
    const float x = (a % 3) * 0.5f;
    const float y = 1.0f - (a / 3) * 0.5f;
    return Vector2(x, y);
}

TextGenerationSettings Text::GetGenerationSettings(const Vector2& extents) const
{
    TextGenerationSettings s;
    // The fallback goes into the settings only; m_Font stays empty.
    s.font = m_Font ? m_Font : Font::GetDefault();
    s.color = color();
    s.fontSize = m_FontSize;
    s.lineSpacing = m_LineSpacing;
    s.richText = m_RichText;
    s.fontStyle = m_FontStyle;
    s.textAnchor = m_Alignment;
    s.verticalOverflow = m_VerticalOverflow;
    s.horizontalOverflow = m_HorizontalOverflow;
    s.generationExtents = extents;
    Ref<RectTransform> rt = rectTransform();
    s.pivot = rt ? rt->pivot() : Vector2(0.5f, 0.5f);
    return s;
}

float Text::preferredWidth() const
{
    return m_LayoutGenerator.GetPreferredWidth(m_Text, GetGenerationSettings(Vector2(0.0f, 0.0f)));
}

float Text::preferredHeight() const
{
    Ref<RectTransform> rt = rectTransform();
    // The height depends on the current width, so the width must be settled before this is asked;
    // otherwise the text is measured as wrapped to the old one.
    const float width = rt ? rt->rect().width : 0.0f;
    return m_LayoutGenerator.GetPreferredHeight(m_Text, GetGenerationSettings(Vector2(width, 0.0f)));
}

void Text::UpdateGeometry()
{
    Ref<RectTransform> rt = rectTransform();
    // With no rectangle the generator keeps its previous result.
    if (!rt)
        return;
    const engine::Rect& r = rt->rect();
    m_Generator.Populate(m_Text, GetGenerationSettings(Vector2(r.width, r.height)));
}

} // namespace engine
