/*
 * Turns a sprite into tinted, textured quads in the frame's draw list: one quad normally, nine
 * when the mode is sliced or tiled and the sprite has a border. CollectDraws works out corner
 * positions and texture coordinates in a local space whose origin is the pivot, appends them to
 * the context's shared list and then registers the appended indices as one draw. New renderers
 * start with a default material that is shared through the current host.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <algorithm>

namespace engine {

namespace {

// Keeps the default material with the host, so the sprite renderers of that host share one
// instance.
class SpriteDefaults : public HostService {
public:
    Ref<Material> material;
};

// Creates the material on the first call and hands out the stored one afterwards. Without a
// current host it returns null, and CollectDraws then draws nothing until a material is set.
Ref<Material> DefaultSpriteMaterial()
{
    Host* host = Host::Current();
    if (!host) return nullptr;
    SpriteDefaults& defaults = host->Service<SpriteDefaults>();
    if (!defaults.material) {
        defaults.material = Object::New<Material>(Shader::Find("Sprites/Default"));
        defaults.material->SetName("Sprites-Default");
    }
    return defaults.material;
}

} // namespace

SpriteRenderer::SpriteRenderer() { SetSharedMaterial(DefaultSpriteMaterial()); }

Bounds SpriteRenderer::bounds() const
{
    if (!m_Sprite) return Renderer::bounds();
    Bounds local = m_Sprite->bounds();
    // A sliced or tiled sprite takes its extent from m_Size, not from the picture; z is 0 because
    // the quad is flat.
    if (m_DrawMode != SpriteDrawMode::Simple) local.SetSize(Vector3(m_Size.x, m_Size.y, 0));
    const Matrix4x4& m = transform()->localToWorldMatrix();
    Bounds world(m.MultiplyPoint3x4(local.Min()), Vector3::zero);
    world.Encapsulate(m.MultiplyPoint3x4(local.Max()));
    return world;
}

void SpriteRenderer::CollectDraws(RenderContext& context)
{
    const Material* material = sharedMaterial().Get();
    Sprite* sprite = m_Sprite.Get();
    if (!material || !sprite || !sprite->texture()) return;
    Texture2D* texture = sprite->texture().Get();
    const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    const Rect tr = sprite->textureRect();
    const float ppu = sprite->pixelsPerUnit();
    const Vector2 pivot = sprite->pivot();

    // Local corners around the pivot; a sliced sprite spans size with the pivot at the same place.
    float w = tr.width / ppu, h = tr.height / ppu;
    if (m_DrawMode != SpriteDrawMode::Simple) {
        w = m_Size.x;
        h = m_Size.y;
    }
    // The pivot is in pixels of the sprite's rectangle, so dividing by the rectangle's size makes
    // it a fraction of the drawn size: pivot.x 32 in a 64 pixel wide rectangle with w = 2 gives x0
    // = -1.
    const float x0 = -pivot.x / tr.width * w, y0 = -pivot.y / tr.height * h;
    float xs[4] = {x0, x0, x0 + w, x0 + w};
    float ys[4] = {y0, y0, y0 + h, y0 + h};
    float us[4] = {tr.XMin() / tw, tr.XMin() / tw, tr.XMax() / tw, tr.XMax() / tw};
    float vs[4] = {tr.YMin() / th, tr.YMin() / th, tr.YMax() / th, tr.YMax() / th};
    int columns = 1, rows = 1;
    const Vector4 border = sprite->border();
    if (m_DrawMode != SpriteDrawMode::Simple && (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0)) {
        // Borders keep their natural size until the two together exceed the drawn size, then both
        // shrink alike. With borders of 16 and 16 pixels at 100 pixels per unit and w = 0.16, sx
        // is 0.5: each takes 0.08 and the middle column has no width.
        const float sx = std::min(1.0f, (border.x + border.z) / ppu > w ? w * ppu / (border.x + border.z) : 1.0f);
        const float sy = std::min(1.0f, (border.y + border.w) / ppu > h ? h * ppu / (border.y + border.w) : 1.0f);
        xs[1] = x0 + border.x / ppu * sx;
        xs[2] = x0 + w - border.z / ppu * sx;
        ys[1] = y0 + border.y / ppu * sy;
        ys[2] = y0 + h - border.w / ppu * sy;
        // The unscaled border is used here, so a squeezed corner still shows its whole part of the
        // picture.
        us[1] = (tr.XMin() + border.x) / tw;
        us[2] = (tr.XMax() - border.z) / tw;
        vs[1] = (tr.YMin() + border.y) / th;
        vs[2] = (tr.YMax() - border.w) / th;
        columns = rows = 3;
    } else {
        // For a single quad the inner lines fall on the far edge, and the lambdas below read just
        // entries 0 and 3.
        xs[1] = xs[2] = xs[3];
        ys[1] = ys[2] = ys[3];
        us[1] = us[2] = us[3];
        vs[1] = vs[2] = vs[3];
    }
    auto colX = [&](int i) { return columns == 1 ? (i == 0 ? xs[0] : xs[3]) : xs[i]; };
    auto rowY = [&](int i) { return rows == 1 ? (i == 0 ? ys[0] : ys[3]) : ys[i]; };
    auto colU = [&](int i) { return columns == 1 ? (i == 0 ? us[0] : us[3]) : us[i]; };
    auto rowV = [&](int i) { return rows == 1 ? (i == 0 ? vs[0] : vs[3]) : vs[i]; };

    DrawList& list = context.list();
    const Matrix4x4& model = transform()->localToWorldMatrix();
    // Must be read before the loop appends: it marks where this sprite's indices begin in the
    // shared list.
    const uint32_t firstIndex = static_cast<uint32_t>(list.indices.size());
    const Color32 color(m_Color);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const uint32_t base = static_cast<uint32_t>(list.vertices.size());
            const float px[2] = {colX(c), colX(c + 1)}, py[2] = {rowY(r), rowY(r + 1)};
            const float pu[2] = {colU(c), colU(c + 1)}, pv[2] = {rowV(r), rowV(r + 1)};
            const int order[4][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            for (const auto& o : order) {
                float x = px[o[0]], y = py[o[1]];
                // The pivot is the local origin, so negating a coordinate mirrors around it.
                // Texture coordinates stay with their vertices, which turns the picture over.
                if (m_FlipX) x = -x;
                if (m_FlipY) y = -y;
                list.vertices.push_back({x, y, 0, 0, 0, -1, pu[o[0]], pv[o[1]], color});
            }
            list.indices.insert(list.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    }
    // The sprite's texture rides over the material (and any property block).
    static const int mainTex = Shader::PropertyToID("_MainTex");
    // Rebuilt on every call, so nothing set for an earlier draw lingers. The texture is set after
    // the copy and so replaces a _MainTex from the property block.
    m_Properties = HasPropertyBlock() ? propertyBlock()->properties() : ShaderProperties();
    m_Properties.SetTexture(mainTex, sprite->texture());
    context.AddDynamic(firstIndex, material, model, &m_Properties, context.DepthOf(model.GetPosition()),
                       sortingLayerValue(), sortingOrder());
}

} // namespace engine
