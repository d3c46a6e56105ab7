/*
 * Turns the element list of GUI::drawList into textured or plain quads in the render context's
 * draw list. CollectOverlay walks the elements in order and passes each to Plate, Label or both,
 * so a plate is added before the text on it. These append vertices and indices and then call
 * Flush, which makes one draw item of all indices added since a given start. GUI rectangles count
 * y from the top and the overlay from the bottom, so the helpers flip y with m_ScreenHeight, which
 * has to be set before they run.
 */
#include "engine/imgui/GUIRenderer.h"

#include <algorithm>
#include <limits>

#include "engine/imgui/GUI.h"
#include "engine/math/Color32.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/text/Font.h"

namespace engine {
namespace {

// Developer tools stay on top of the whole UI.
constexpr int kOnTop = std::numeric_limits<int>::max();

}  // namespace

// Creates the material on first use and keeps it for later frames. The result can be null, in
// which case CollectOverlay draws nothing and the next call tries again.
const Material* GUIRenderer::DefaultMaterial() {
    if (!m_Material) {
        m_Material = Object::New<Material>(Shader::Find("UI/Default"));
        if (m_Material) m_Material->SetName("GUI Material");
    }
    return m_Material.Get();
}

void GUIRenderer::CollectOverlay(RenderContext& context, int, int screenHeight) {
    const std::vector<GUI::Element>& elements = GUI::drawList();
    if (elements.empty() || !DefaultMaterial()) return;
    m_ScreenHeight = screenHeight;
    // Flush hands out pointers to these blocks. They live in a deque because adding at its end
    // leaves the earlier elements where they are, so the pointers stay valid while more are added;
    // a vector could move them.
    m_Blocks.clear();

    GlyphAtlas* atlas = GlyphAtlas::Current();
    const uint32_t generation = atlas ? atlas->generation() : 0;
    DrawList& list = context.list();
    const size_t firstItem = list.items.size(), firstVertex = list.vertices.size(), firstIndex = list.indices.size();
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (const GUI::Element& element : elements) {
            // Null means the element is outside any scroll view. The pointer refers into the GUI's
            // own list, which doesn't change during this call.
            const Rect* clip = element.clipped ? &element.clip : nullptr;
            switch (element.kind) {
            case GUI::ElementKind::Area: Plate(context, element.rect, GUI::kAreaColor, clip); break;
            case GUI::ElementKind::Button:
                Plate(context, element.rect, GUI::kButtonColor, clip);
                Label(context, element.rect, element.text, TextLayout::Centred, clip);
                break;
            case GUI::ElementKind::Label: Label(context, element.rect, element.text, TextLayout::Left, clip); break;
            case GUI::ElementKind::TextField:
                Plate(context, element.rect, GUI::kFieldColor, clip);
                Label(context, element.rect, element.text, TextLayout::Left, clip);
                break;
            case GUI::ElementKind::TextArea:
                Plate(context, element.rect, GUI::kTextAreaColor, clip);
                Label(context, element.rect, element.text, TextLayout::Wrapped, clip);
                break;
            }
        }
        // Glyphs rasterised after the atlas was emptied: lay the texts out again with fresh ones.
        if (!atlas || atlas->generation() == generation) break;
        list.items.resize(firstItem);
        list.vertices.resize(firstVertex);
        list.indices.resize(firstIndex);
    }
    if (atlas) atlas->Apply();
}

// Expects bottom-left based pixels, so callers flip y first.
void GUIRenderer::Vertex(RenderContext& context, float x, float y, float u, float v, const Color32& color) {
    // The screen position rides in the normal too, for the clip test of the UI shader.
    context.list().vertices.push_back({x, y, 0, x, y, 0, u, v, color});
}

// Cuts the rectangle to the clip in top-left pixels and flips the result. On a screen 600 high, a
// rectangle from y 100 to 124 with a clip from 110 to 300 leaves 110 to 124, which becomes 476 to
// 490.
Rect GUIRenderer::OverlayClip(const Rect& rect, const Rect* clip) const {
    float x0 = rect.XMin(), x1 = rect.XMax(), y0 = rect.YMin(), y1 = rect.YMax();
    if (clip) {
        x0 = std::max(x0, clip->XMin());
        x1 = std::min(x1, clip->XMax());
        y0 = std::max(y0, clip->YMin());
        y1 = std::min(y1, clip->YMax());
    }
    const float h = static_cast<float>(m_ScreenHeight);
    // When the two don't meet, the lower bound has passed the upper one. The max makes them equal,
    // so the result is empty instead of inverted: x0 80 and x1 50 give 80 to 80.
    return Rect::MinMaxRect(x0, h - std::max(y0, y1), std::max(x0, x1), h - y0);
}

void GUIRenderer::Plate(RenderContext& context, const Rect& rect, const Color& color, const Rect* clip) {
    DrawList& list = context.list();
    const uint32_t firstIndex = static_cast<uint32_t>(list.indices.size());
    // Indices count from the start of the shared vertex list, so the quad's corners are numbered
    // from its size before they are added.
    const uint32_t base = static_cast<uint32_t>(list.vertices.size());
    // GUI rectangles are top-left based; the overlay pass has its origin bottom left.
    const float x0 = rect.XMin(), x1 = rect.XMax();
    // The bottom edge in the GUI is the smaller y here: at height 600, a rectangle from 10 to 34
    // spans 566 to 590.
    const float y0 = static_cast<float>(m_ScreenHeight) - rect.YMax(), y1 = static_cast<float>(m_ScreenHeight) - rect.YMin();
    const Color32 c(color);
    Vertex(context, x0, y0, 0, 0, c);
    Vertex(context, x0, y1, 0, 1, c);
    Vertex(context, x1, y1, 1, 1, c);
    Vertex(context, x1, y0, 1, 0, c);
    // Two triangles that share the diagonal from the first to the third corner.
    list.indices.insert(list.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    const Rect overlayClip = OverlayClip(rect, clip);
    // A plate fills exactly its rectangle, so it needs a clip only inside a scroll view.
    Flush(context, firstIndex, nullptr, clip ? &overlayClip : nullptr);
}

void GUIRenderer::Label(RenderContext& context, const Rect& rect, const std::string& text, TextLayout layout,
                        const Rect* clip) {
    GlyphAtlas* atlas = GlyphAtlas::Current();
    if (text.empty() || !atlas) return;
    const bool centred = layout == TextLayout::Centred;
    // Centred text needs no inset; the others start kTextPadding from the left edge.
    const float padding = centred ? 0.0f : GUI::kTextPadding;
    TextGenerationSettings settings;
    settings.font = Font::GetDefault();
    settings.color = GUI::kTextColor;
    settings.fontSize = GUI::kFontSize;
    // Names and log texts are shown as they are, markup included.
    settings.richText = false;
    settings.textAnchor = centred ? TextAnchor::MiddleCenter
                          : layout == TextLayout::Wrapped ? TextAnchor::UpperLeft
                                                          : TextAnchor::MiddleLeft;
    settings.horizontalOverflow = layout == TextLayout::Wrapped ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    // The padding is taken off both sides: a width of 100 leaves 92. One below 8 would turn
    // negative and is held at 0.
    settings.generationExtents = Vector2(std::max(0.0f, rect.width - 2 * padding), rect.height);
    settings.pivot = Vector2(0, 0);
    // The generator is shared by all labels, so its glyphs have to be used before the next
    // Populate.
    m_Generator.Populate(text, settings);

    DrawList& list = context.list();
    const uint32_t firstIndex = static_cast<uint32_t>(list.indices.size());
    // The quads are relative to the bottom left of the text's box, so that corner is added to
    // each, with y already flipped.
    const float left = rect.XMin() + padding;
    const float bottom = static_cast<float>(m_ScreenHeight) - rect.YMax();
    GlyphAtlas::Quad quad;
    for (const UIGlyph& glyph : m_Generator.Glyphs()) {
        // A glyph for which the atlas gives no quad adds nothing.
        if (!atlas->QuadOf(glyph, 1.0f, quad)) continue;
        const Color32 c(glyph.color);
        const uint32_t base = static_cast<uint32_t>(list.vertices.size());
        const float x0 = left + quad.min.x, x1 = left + quad.max.x;
        const float y0 = bottom + quad.min.y, y1 = bottom + quad.max.y;
        Vertex(context, x0, y0, quad.uvMin.x, quad.uvMin.y, c);
        Vertex(context, x0, y1, quad.uvMin.x, quad.uvMax.y, c);
        Vertex(context, x1, y1, quad.uvMax.x, quad.uvMax.y, c);
        Vertex(context, x1, y0, quad.uvMax.x, quad.uvMin.y, c);
        list.indices.insert(list.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // Text may overflow its box, so it is always cut to its element, even outside a scroll view.
    // The whole rectangle counts here, padding included.
    const Rect overlayClip = OverlayClip(rect, clip);
    // All glyphs share the atlas texture, so one draw item covers the whole text.
    Flush(context, firstIndex, atlas->texture().Get(), &overlayClip);
}

void GUIRenderer::Flush(RenderContext& context, uint32_t firstIndex, Texture* texture, const Rect* clip) {
    // No indices were added, as with a text whose glyphs gave no quads, so there is nothing to
    // draw.
    if (context.list().indices.size() == firstIndex) return;
    static const int mainTex = Shader::PropertyToID("_MainTex");
    ShaderProperties& block = m_Blocks.emplace_back();
    // Only text sets a texture; plates leave the property unset.
    if (texture) block.SetTexture(mainTex, Ref<Texture>(texture));
    DrawItem& item =
        context.AddDynamic(firstIndex, DefaultMaterial(), Matrix4x4::identity, &block, 0.0f, kOnTop, kOnTop);
    // All the GUI's items carry the same highest sort values, so those put them above other draws
    // but can't order them among themselves. That rests on the order in which they are added.
    item.queue = kOnTop;
    if (clip) {
        item.useClip = true;
        item.clipRect = Vector4(clip->XMin(), clip->YMin(), clip->XMax(), clip->YMax());
    }
}

}  // namespace engine
