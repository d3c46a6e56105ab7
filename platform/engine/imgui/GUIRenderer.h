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
// left-aligned text, each text clipped to its element. The draws sort after every other draw of
// the pass (overlay canvases included), in the order the pass placed them.
class GUIRenderer {
public:
    void CollectOverlay(RenderContext& context, int screenWidth, int screenHeight);

private:
    void Plate(RenderContext& context, const Rect& rect, const Color& color);
    void Label(RenderContext& context, const Rect& rect, const std::string& text, bool centred);
    void Flush(RenderContext& context, uint32_t firstIndex, Texture* texture, const Rect* clip);
    void Vertex(RenderContext& context, float x, float y, float u, float v, const Color32& color);
    const Material* DefaultMaterial();

    Ref<Material> m_Material;
    std::deque<ShaderProperties> m_Blocks;
    TextGenerator m_Generator;
    int m_ScreenHeight = 0;
};

}  // namespace engine
