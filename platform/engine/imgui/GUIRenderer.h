#pragma once

#include <deque>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/ShaderProperties.h"
#include "engine/ui/text/TextGenerator.h"

namespace engine {

class Material;
class RenderContext;
class Texture;

// Draws what the immediate-mode GUI's pass of this frame placed, in the renderer's screen-space
// overlay pass: areas as translucent panels, buttons as plates with their text centred, labels as
// left-aligned text, text areas with their text wrapped from the top left, each text clipped to
// its element and everything inside a scroll view to the view. The draws sort after every other draw of
// the pass (overlay canvases included), in the order the pass placed them.
class GUIRenderer {
public:
    void CollectOverlay(RenderContext& context, int screenWidth, int screenHeight);

private:
    enum class TextLayout { Left, Centred, Wrapped };
    // `clip` (screen pixels, top left based) bounds what shows; none: the whole screen.
    void Plate(RenderContext& context, const Rect& rect, const Color& color, const Rect* clip);
    void Label(RenderContext& context, const Rect& rect, const std::string& text, TextLayout layout, const Rect* clip);
    // The part of `rect` within `clip`, in the overlay pass's bottom-left based pixels.
    Rect OverlayClip(const Rect& rect, const Rect* clip) const;
    void Flush(RenderContext& context, uint32_t firstIndex, Texture* texture, const Rect* clip);
    void Vertex(RenderContext& context, float x, float y, float u, float v, const Color32& color);
    const Material* DefaultMaterial();

    Ref<Material> m_Material;
    std::deque<ShaderProperties> m_Blocks;
    TextGenerator m_Generator;
    int m_ScreenHeight = 0;
};

}  // namespace engine
