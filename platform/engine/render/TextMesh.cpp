/*
 * Lays out a string with a TextGenerator and draws it as one quad per visible glyph, textured from
 * the shared glyph atlas. Settings turns the component's fields into layout settings, and both
 * measuring and drawing use it, so they agree on font, size and wrapping. Layout works in font
 * pixels; the factor m_CharacterSize * 0.1 converts to local units and back. CollectDraws first
 * asks DisplayedText for the possibly shortened string, then lays it out, then places the glyphs,
 * starting over once if the atlas was emptied meanwhile.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextGenerationSettings.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

class TextMeshDefaults : public HostService {
public:
    Ref<Material> material;
};

} // namespace

// Creates the material on first use and keeps it in the host's service. Returns null when there is
// no current host; a mesh built then has no material and CollectDraws skips it.
Ref<Material> TextMesh::DefaultFontMaterial()
{
    Host* host = Host::Current();
    if (!host) return nullptr;
    TextMeshDefaults& defaults = host->Service<TextMeshDefaults>();
    if (!defaults.material) {
        defaults.material = Object::New<Material>(Shader::Find("GUI/Text Shader"));
        defaults.material->SetName("Font Material");
    }
    return defaults.material;
}

TextMesh::TextMesh() { SetSharedMaterial(DefaultFontMaterial()); }

TextGenerationSettings TextMesh::Settings() const
{
    TextGenerationSettings s;
    s.font = m_Font ? m_Font : Font::GetDefault();
    s.color = m_Color;
    // A size of zero or less means the font's own size, and 14 stands in when there is no font
    // either.
    s.fontSize = m_FontSize > 0 ? m_FontSize : (s.font ? s.font->fontSize() : 14);
    s.lineSpacing = m_LineSpacing;
    s.richText = m_RichText;
    s.fontStyle = m_FontStyle;
    s.textAnchor = m_Anchor;
    const float k = m_CharacterSize * 0.1f;
    // The test on k also protects the division below. With m_CharacterSize 1, k is 0.1, so a box 5
    // units wide wraps at 50 font pixels.
    const bool wrap = m_WordWrapping && m_BoxWidth > 0.0f && k > 0.0f;
    s.horizontalOverflow = wrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
    // Height is never limited: lines run on past the zero height given in the extents.
    s.verticalOverflow = VerticalWrapMode::Overflow;
    s.generationExtents = Vector2(wrap ? m_BoxWidth / k : 0.0f, 0);
    s.pivot = Text::GetTextAnchorPivot(m_Anchor);
    return s;
}

float TextMesh::PreferredWidth() { return WidthOf(m_Text); }

float TextMesh::WidthOf(const std::string& text)
{
    // The generator measures in font pixels; the product brings the width into local units,
    // comparable with m_BoxWidth.
    return m_Generator.GetPreferredWidth(text, Settings()) * m_CharacterSize * 0.1f;
}

const std::string& TextMesh::DisplayedText()
{
    const bool cut = m_OverflowMode == TextOverflowMode::Ellipsis && m_BoxWidth > 0.0f && !m_WordWrapping;
    if (!cut) return m_Text;
    // Reuses the last result while text and box width are the same. The empty check covers the
    // first call, when nothing has been stored yet.
    if (m_DisplayedFrom == m_Text && m_DisplayedBox == m_BoxWidth && !m_Displayed.empty()) return m_Displayed;
    m_DisplayedFrom = m_Text;
    m_DisplayedBox = m_BoxWidth;
    m_Displayed = m_Text;
    if (WidthOf(m_Text) <= m_BoxWidth) return m_Displayed;
    // The longest run of whole UTF-8 characters that fits with the ellipsis: a binary search over the
    // characters' starts, so a long text is measured log n times, not once for each character dropped.
    static const std::string ellipsis = "\u2026";
    std::vector<std::size_t> cuts;
    // Continuation bytes have the form 10xxxxxx; any other byte starts a character, so cutting at
    // these offsets never splits one.
    for (std::size_t i = 0; i < m_Text.size(); ++i)
        if ((static_cast<unsigned char>(m_Text[i]) & 0xC0) != 0x80) cuts.push_back(i);
    std::size_t fits = 0, above = cuts.size();  // the first `fits` cuts fit, none past `above` does
    while (fits < above) {
        // Rounds up so that the range shrinks on every pass: with fits 2 and above 3, rounding
        // down would give 2 again and never end. For "abcd" the first middle is 2, which tries
        // cuts[1] = 1, that is "a" plus the ellipsis.
        const std::size_t middle = fits + (above - fits + 1) / 2;
        if (WidthOf(m_Text.substr(0, cuts[middle - 1]) + ellipsis) <= m_BoxWidth) fits = middle;
        else above = middle - 1;
    }
    // Entry fits - 1 is the length of the kept prefix. When nothing fits, the ellipsis stands
    // alone, even if it is wider than the box.
    const std::string prefix = fits > 0 ? m_Text.substr(0, cuts[fits - 1]) : std::string();
    m_Displayed = prefix + ellipsis;
    return m_Displayed;
}

Bounds TextMesh::bounds() const
{
    // No layout runs here; the extents are those the generator holds, in font pixels.
    const Rect extents = m_Generator.RectExtents();
    const float k = m_CharacterSize * 0.1f;
    const Matrix4x4& m = transform()->localToWorldMatrix();
    Bounds world(m.MultiplyPoint3x4(Vector3(extents.XMin() * k, extents.YMin() * k, m_OffsetZ)), Vector3::zero);
    world.Encapsulate(m.MultiplyPoint3x4(Vector3(extents.XMax() * k, extents.YMax() * k, m_OffsetZ)));
    return world;
}

void TextMesh::CollectDraws(RenderContext& context)
{
    const Material* material = sharedMaterial().Get();
    GlyphAtlas* atlas = GlyphAtlas::Current();
    if (!material || !atlas || m_Text.empty()) return;
    const std::string& shown = DisplayedText();
    m_Generator.Populate(shown, Settings());

    DrawList& list = context.list();
    const float k = m_CharacterSize * 0.1f;
    const Matrix4x4& model = transform()->localToWorldMatrix();
    // Taken before the first glyph lookup, so that a change while placing glyphs can be noticed
    // after the loop.
    const uint32_t generation = atlas->generation();
    for (int attempt = 0; attempt < 2; ++attempt) {
        const size_t vertexStart = list.vertices.size();
        const size_t indexStart = list.indices.size();
        const float invW = 1.0f / static_cast<float>(atlas->width());
        const float invH = 1.0f / static_cast<float>(atlas->height());
        for (const UIGlyph& glyph : m_Generator.Glyphs()) {
            // Glyphs are fetched at a whole pixel size from 4 to 256, and s makes up the
            // difference: size 320 uses the 256 pixel glyph at s = 1.25.
            const int pixels = std::clamp(static_cast<int>(std::lround(glyph.size)), 4, 256);
            const GlyphAtlas::Entry* entry = atlas->Get(glyph.face, glyph.glyphIndex, pixels);
            // Glyphs without a picture add no quad.
            if (!entry || entry->width == 0 || entry->height == 0) continue;
            const float s = glyph.size / static_cast<float>(pixels);
            // left and top are offsets in atlas pixels from the glyph's position to the picture's
            // left and upper edges; the height is then subtracted to reach the lower edge.
            const float x0 = (glyph.position.x + static_cast<float>(entry->left) * s) * k;
            const float y1 = (glyph.position.y + static_cast<float>(entry->top) * s) * k;
            const float x1 = x0 + static_cast<float>(entry->width) * s * k;
            const float y0 = y1 - static_cast<float>(entry->height) * s * k;
            const float u0 = static_cast<float>(entry->x) * invW, v0 = static_cast<float>(entry->y) * invH;
            const float u1 = static_cast<float>(entry->x + entry->width) * invW;
            const float v1 = static_cast<float>(entry->y + entry->height) * invH;
            const Color32 c(glyph.color);
            const uint32_t base = static_cast<uint32_t>(list.vertices.size());
            list.vertices.push_back({x0, y0, m_OffsetZ, 0, 0, -1, u0, v0, c});
            list.vertices.push_back({x0, y1, m_OffsetZ, 0, 0, -1, u0, v1, c});
            list.vertices.push_back({x1, y1, m_OffsetZ, 0, 0, -1, u1, v1, c});
            list.vertices.push_back({x1, y0, m_OffsetZ, 0, 0, -1, u1, v0, c});
            list.indices.insert(list.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        // An unchanged generation means the coordinates written above still match the atlas. The
        // second pass is taken as it is, which bounds the work.
        if (atlas->generation() == generation || attempt == 1) {
            // Nothing was visible, so no draw is registered.
            if (list.indices.size() == indexStart) return;
            static const int mainTex = Shader::PropertyToID("_MainTex");
            m_Properties = HasPropertyBlock() ? propertyBlock()->properties() : ShaderProperties();
            m_Properties.SetTexture(mainTex, atlas->texture());
            atlas->Apply();
            context.AddDynamic(static_cast<uint32_t>(indexStart), material, model, &m_Properties,
                               context.DepthOf(model.GetPosition()), sortingLayerValue(), sortingOrder());
            return;
        }
        // The atlas was emptied while this text was placed: place it again with fresh glyphs.
        list.vertices.resize(vertexStart);
        // Vertices and indices go back together to their sizes before this pass; stale quads would
        // otherwise stay in the shared list.
        list.indices.resize(indexStart);
    }
}

} // namespace engine
