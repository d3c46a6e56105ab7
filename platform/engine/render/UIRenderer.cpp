/*
 * Turns UI canvases into vertices, indices and draw items in the context's draw list.
 * CollectCamera and CollectOverlay choose root canvases and hand each to DrawCanvas, which sorts
 * the graphics of the whole canvas tree and passes them one by one to DrawGraphic. That opens a
 * batch with Begin and appends geometry, and Flush turns the batch into one draw item. Matrix,
 * distance, sorting values and bend are members set by DrawCanvas and read by Flush, so a canvas's
 * last batch has to be flushed before the next canvas starts.
 */
#include "engine/render/UIRenderer.h"

#include "engine/render/CanvasGeometry.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/curved/CurvedUIRaycaster.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Fades alpha only and leaves red, green and blue alone, so the colour is not premultiplied.
Color32 Tint(const Color& c, float alpha) { return Color32(Color(c.r, c.g, c.b, c.a * alpha)); }

// Canvases whose root is root, in the order the UI sorts them (root first).
std::vector<Canvas*> TreeOf(Canvas& root, const std::vector<Ref<Canvas>>& all)
{
    std::vector<Canvas*> tree;
    for (const Ref<Canvas>& c : all) {
        Canvas* canvas = c.Get();
        if (canvas && canvas->isActiveAndEnabled() && canvas->rootCanvas().Get() == &root) tree.push_back(canvas);
    }
    // The comparison is true only when a is the root and b is not. The sort is stable, so the
    // nested canvases stay in the order of the UI's list.
    std::stable_sort(tree.begin(), tree.end(), [&](Canvas* a, Canvas* b) { return (a == &root) > (b == &root); });
    return tree;
}

} // namespace

const Material* UIRenderer::DefaultMaterial()
{
    // Made on first use and then kept. If creation gives nothing, the next call tries again, and
    // DrawGraphic skips graphics that have no material of their own.
    if (!m_Default) {
        m_Default = Object::New<Material>(Shader::Find("UI/Default"));
        if (m_Default) m_Default->SetName("Default UI Material");
    }
    return m_Default.Get();
}

// Collects the canvases this camera shows: screen-space ones bound to it and world-space ones on a
// layer it draws. A camera canvas without a camera fails the comparison here and is picked up by
// CollectOverlay.
void UIRenderer::CollectCamera(RenderContext& context, const Camera& camera)
{
    UISystem* ui = UISystem::Get();
    if (!ui) return;
    m_Blocks.clear();
    m_Batches = 0;
    for (const Ref<Canvas>& c : ui->canvases) {
        Canvas* canvas = c.Get();
        // Nested canvases are passed over because DrawCanvas gathers them with their root; taking
        // them here too would draw them twice.
        if (!canvas || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        const RenderMode mode = canvas->renderMode();
        if (mode == RenderMode::ScreenSpaceOverlay) continue;
        if (mode == RenderMode::ScreenSpaceCamera && canvas->worldCamera().Get() != &camera) continue;
        if (mode == RenderMode::WorldSpace && !camera.Culls(canvas->sceneObjectPtr()->layer())) continue;
        // One depth, taken at the canvas's own position, serves the whole canvas, so all its
        // batches carry the same distance.
        DrawCanvas(context, *canvas, context.DepthOf(canvas->transform()->position()));
    }
    m_LastBatches = m_Batches;
}

void UIRenderer::CollectOverlay(RenderContext& context, int, int)
{
    UISystem* ui = UISystem::Get();
    if (!ui) return;
    m_Blocks.clear();
    m_Batches = 0;
    std::vector<Canvas*> overlays;
    for (const Ref<Canvas>& c : ui->canvases) {
        Canvas* canvas = c.Get();
        if (!canvas || !canvas->isActiveAndEnabled() || !canvas->isRootCanvas()) continue;
        const RenderMode mode = canvas->renderMode();
        // A camera canvas without its camera shows as an overlay.
        if (mode == RenderMode::ScreenSpaceOverlay ||
            (mode == RenderMode::ScreenSpaceCamera && !canvas->worldCamera()))
            overlays.push_back(canvas);
    }
    // Canvases of equal render order keep the order of the UI's list.
    std::stable_sort(overlays.begin(), overlays.end(),
                     [](Canvas* a, Canvas* b) { return a->renderOrder() < b->renderOrder(); });
    // Overlays keep their order: each later one is nearer.
    float distance = 0.0f;
    // The distance drops before each call: the first overlay gets -1, the second -2, the third -3.
    for (Canvas* canvas : overlays) DrawCanvas(context, *canvas, distance -= 1.0f);
    m_LastBatches = m_Batches;
}

void UIRenderer::DrawCanvas(RenderContext& context, Canvas& root, float distance)
{
    UISystem* ui = UISystem::Get();
    // Vertices are stored in the root canvas's local space, and each draw item carries this matrix
    // to place them. The inverse below brings graphics from world space into that space.
    m_CanvasMatrix = root.transform()->localToWorldMatrix();
    const Matrix4x4 worldToCanvas = root.transform()->worldToLocalMatrix();
    m_Distance = distance;
    m_SortingLayer = root.cachedSortingLayerValue();
    m_SortingOrder = root.sortingOrder();
    const Ref<CurvedUIRaycaster> bend = root.GetComponent<CurvedUIRaycaster>();
    // A canvas without a bend component, or with a step of 0 or less, leaves m_Bend null, and
    // Flush then keeps its geometry flat. Both members are set anew for each canvas, so a bend
    // does not carry over to the next.
    m_BendStep = bend ? BendStep(*bend) : 0.0f;
    m_Bend = m_BendStep > 0.0f ? bend.Get() : nullptr;

    GlyphAtlas* atlas = GlyphAtlas::Current();
    const uint32_t generation = atlas ? atlas->generation() : 0;
    const size_t firstItem = context.list().items.size();
    const size_t firstVertex = context.list().vertices.size();
    const size_t firstIndex = context.list().indices.size();
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::vector<Graphic*> graphics;
        for (Canvas* canvas : TreeOf(root, ui->canvases)) {
            for (const Ref<Graphic>& g : GraphicRegistry::GetGraphicsForCanvas(Ref<Canvas>(canvas)))
                if (g) graphics.push_back(g.Get());
        }
        // A nested canvas that overrides sorting draws by its own order against the root's:
        // above the rest of the tree when its order is higher.
        const auto sortingOrder = [&root](Graphic* g) {
            // Gives the order relative to the root, whose own graphics get 0. With a root order of
            // 5, a sorting canvas of order 7 gives 2 and draws above them, and one of order 3
            // gives -2 and draws beneath.
            const Ref<Canvas> own = g->canvas();
            const Ref<Canvas> sorting = own ? own->sortingCanvas() : Ref<Canvas>();
            return sorting && sorting.Get() != &root ? sorting->sortingOrder() - root.sortingOrder() : 0;
        };
        // Sorts by relative order, then by depth, with negative depths last: depths 3, -1, 0 come
        // out as 0, 3, -1. Equal graphics keep the order in which the tree was gathered, so
        // overlapping ones do not swap places between frames.
        std::stable_sort(graphics.begin(), graphics.end(), [&](Graphic* a, Graphic* b) {
            const int oa = sortingOrder(a), ob = sortingOrder(b);
            if (oa != ob) return oa < ob;
            const int da = a->depth(), db = b->depth();
            if ((da < 0) != (db < 0)) return db < 0;
            return da < db;
        });
        for (Graphic* graphic : graphics) {
            if (!graphic->isActiveAndEnabled()) continue;
            // Going through world space works for a graphic at whatever nesting level, including
            // one under a nested canvas.
            const Matrix4x4 toCanvas = worldToCanvas * graphic->transform()->localToWorldMatrix();
            DrawGraphic(context, *graphic, toCanvas);
        }
        // Closes the last batch while the matrix, distance and sorting members still belong to
        // this canvas.
        Flush(context);
        // Glyphs rasterised after the atlas was emptied: draw the canvas again with fresh ones.
        if (!atlas || atlas->generation() == generation) break;
        context.list().items.resize(firstItem);
        context.list().vertices.resize(firstVertex);
        context.list().indices.resize(firstIndex);
    }
    if (atlas) atlas->Apply();
}

void UIRenderer::Begin(RenderContext& context, const Material* material, Texture* texture, bool clip,
                       const Rect& clipRect)
{
    // A graphic joins the open batch only if material, texture and clipping all match; the
    // rectangle matters only when clipping is on. Only neighbours in draw order merge, which keeps
    // overlaps right: graphics with textures A, B, A make three batches.
    if (m_Batch.open && m_Batch.material == material && m_Batch.texture == texture && m_Batch.clip == clip &&
        (!clip || m_Batch.clipRect == clipRect))
        return;
    // The old batch has to be closed before the start positions below are taken, since they mark
    // where its geometry ends and the new batch's begins.
    Flush(context);
    m_Batch.material = material;
    m_Batch.texture = texture;
    m_Batch.clip = clip;
    m_Batch.clipRect = clipRect;
    m_Batch.firstIndex = static_cast<uint32_t>(context.list().indices.size());
    m_Batch.firstVertex = static_cast<uint32_t>(context.list().vertices.size());
    m_Batch.open = true;
}

void UIRenderer::Flush(RenderContext& context)
{
    if (!m_Batch.open) return;
    // Cleared before the test for emptiness, so a batch that received no indices, such as one for
    // an empty text, is closed as well and simply leaves no draw item.
    m_Batch.open = false;
    if (context.list().indices.size() == m_Batch.firstIndex) return;
    // Bending works on the batch's part of the lists, from its first index and vertex, and has to
    // be done before the draw item is added.
    if (m_Bend) BendCanvasGeometry(context.list(), m_Batch.firstIndex, m_Batch.firstVertex, *m_Bend, m_BendStep);
    static const int mainTex = Shader::PropertyToID("_MainTex");
    ShaderProperties& block = m_Blocks.emplace_back();
    if (m_Batch.texture) block.SetTexture(mainTex, Ref<Texture>(m_Batch.texture));
    // Only the first index is passed, not a count, so this has to run while the batch's indices
    // are still the last in the list.
    DrawItem& item = context.AddDynamic(m_Batch.firstIndex, m_Batch.material, m_CanvasMatrix, &block, m_Distance,
                                        m_SortingLayer, m_SortingOrder);
    item.useClip = m_Batch.clip;
    // Stored as minimum and maximum corners rather than position and size: x 10 with width 100
    // becomes 10 and 110.
    item.clipRect = Vector4(m_Batch.clipRect.XMin(), m_Batch.clipRect.YMin(), m_Batch.clipRect.XMax(),
                            m_Batch.clipRect.YMax());
    ++m_Batches;
}

// Appends a rectangle given by two opposite corners in the graphic's own space. The corners are
// transformed one by one, so a rotated or skewed graphic comes out right.
void UIRenderer::Quad(RenderContext& context, const Matrix4x4& toCanvas, const Vector2& p0, const Vector2& p1,
                      const Vector2& uv0, const Vector2& uv1, const Color32& color)
{
    DrawList& list = context.list();
    // Batches share one vertex list, so indices are offset by the vertices already in it: with 8
    // present, the quad uses 8 to 11.
    const uint32_t base = static_cast<uint32_t>(list.vertices.size());
    const Vector2 corners[4] = {{p0.x, p0.y}, {p0.x, p1.y}, {p1.x, p1.y}, {p1.x, p0.y}};
    const Vector2 uvs[4] = {{uv0.x, uv0.y}, {uv0.x, uv1.y}, {uv1.x, uv1.y}, {uv1.x, uv0.y}};
    for (int i = 0; i < 4; ++i) {
        Vector3 p = toCanvas.MultiplyPoint3x4(Vector3(corners[i].x, corners[i].y, 0));
        // The canvas-plane position rides in the normal for the clip test.
        list.vertices.push_back({p.x, p.y, p.z, p.x, p.y, 0, uvs[i].x, uvs[i].y, color});
    }
    // Two triangles sharing the diagonal from p0 to p1, clockwise when p0 is the lower left
    // corner.
    list.indices.insert(list.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Works out visibility, clipping, material and colour, opens the batch and picks the geometry by
// the graphic's type. Culled and fully transparent graphics return before Begin, so they do not
// split a batch between their neighbours.
void UIRenderer::DrawGraphic(RenderContext& context, Graphic& graphic, const Matrix4x4& toCanvas)
{
    Ref<CanvasRenderer> renderer = graphic.canvasRenderer();
    if (renderer && renderer->cull()) return;
    // The renderer's own alpha times the inherited one: 0.5 under a parent at 0.5 gives 0.25.
    const float alpha = renderer ? renderer->GetAlpha() * renderer->GetInheritedAlpha() : 1.0f;
    const Color rendererColor = renderer ? renderer->GetColor() : Color(1, 1, 1, 1);
    if (alpha <= 0.0f) return;
    const bool clip = renderer && renderer->hasRectClipping();
    const Rect clipRect = clip ? renderer->clipRect() : Rect();
    const Material* material = graphic.material() ? graphic.material().Get() : DefaultMaterial();
    if (!material) return;

    // Takes only red, green and blue from the renderer; its fade is in alpha and is applied later
    // by Tint.
    Color tint = graphic.color() * Color(rendererColor.r, rendererColor.g, rendererColor.b, 1.0f);
    // Text is handled first because it samples the glyph atlas instead of the graphic's main
    // texture. It gets the renderer's colour rather than tint, since each glyph brings a colour of
    // its own.
    if (auto* text = dynamic_cast<Text*>(&graphic)) {
        GlyphAtlas* atlas = GlyphAtlas::Current();
        if (!atlas) return;
        Begin(context, material, atlas->texture().Get(), clip, clipRect);
        TextGeometry(context, *text, toCanvas, Color(rendererColor.r, rendererColor.g, rendererColor.b, alpha));
        return;
    }
    Ref<Texture> texture = graphic.mainTexture();
    Begin(context, material, texture.Get(), clip, clipRect);
    const Color32 color = Tint(tint, alpha);
    Ref<RectTransform> rt = graphic.rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    if (auto* meshGraphic = dynamic_cast<MeshGraphic*>(&graphic)) {
        // Mesh vertices have their own colours too, so they are multiplied by the renderer's
        // colour and alpha, and the graphic's colour is not applied here.
        MeshGeometry(context, meshGraphic->mesh(), toCanvas, Color(rendererColor.r, rendererColor.g, rendererColor.b, alpha));
    } else if (auto* image = dynamic_cast<Image*>(&graphic)) {
        ImageGeometry(context, *image, toCanvas, color);
    } else if (auto* raw = dynamic_cast<RawImage*>(&graphic)) {
        const Rect uv = raw->uvRect();
        Quad(context, toCanvas, r.Min(), r.Max(), uv.Min(), uv.Max(), color);
    } else {
        Quad(context, toCanvas, r.Min(), r.Max(), Vector2(0, 0), Vector2(1, 1), color);
    }
}

// Copies every vertex of the mesh, used or not, so that a mesh index only needs base added to
// point at the right one.
void UIRenderer::MeshGeometry(RenderContext& context, const UIMesh& mesh, const Matrix4x4& toCanvas, const Color& tint)
{
    DrawList& list = context.list();
    const uint32_t base = static_cast<uint32_t>(list.vertices.size());
    for (const UIVertex& v : mesh.vertices) {
        const Vector3 p = toCanvas.MultiplyPoint3x4(v.position);
        const Color32 color(Color(v.color) * tint);
        // The canvas-plane position rides in the normal for the clip test, as for quads.
        list.vertices.push_back({p.x, p.y, p.z, p.x, p.y, 0, v.uv0.x, v.uv0.y, color});
    }
    const std::size_t count = mesh.vertices.size();
    // Indices left over after the last full triangle are ignored: 7 indices give two triangles.
    // Adding 2 to i, rather than subtracting it from the unsigned size, keeps an empty list from
    // wrapping round.
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const int a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
        // A triangle naming a vertex the mesh lacks is skipped, not drawn from another graphic's.
        if (a < 0 || b < 0 || c < 0 || static_cast<std::size_t>(std::max({a, b, c})) >= count) continue;
        list.indices.insert(list.indices.end(), {base + static_cast<uint32_t>(a), base + static_cast<uint32_t>(b),
                                                 base + static_cast<uint32_t>(c)});
    }
}

void UIRenderer::ImageGeometry(RenderContext& context, Image& image, const Matrix4x4& toCanvas, const Color32& color)
{
    Rect r = image.rectTransform()->rect();
    Ref<Sprite> sprite = image.activeSprite();
    // Without a sprite texture the image uses the whole 0..1 range, and the 1 x 1 sprite size
    // makes it count as square when the aspect is preserved.
    Vector2 uv0(0, 0), uv1(1, 1);
    Vector4 border;
    Vector2 spriteSize(1, 1);
    if (sprite && sprite->texture()) {
        const float tw = static_cast<float>(sprite->texture()->width());
        const float th = static_cast<float>(sprite->texture()->height());
        const Rect tr = sprite->textureRect();
        // The sprite's part of its texture as fractions: 64 pixels starting at 128 in a 512 wide
        // texture run from 0.25 to 0.375.
        uv0 = Vector2(tr.XMin() / tw, tr.YMin() / th);
        uv1 = Vector2(tr.XMax() / tw, tr.YMax() / th);
        border = sprite->border();
        spriteSize = Vector2(tr.width, tr.height);
    }
    // Sliced images are left out, as their borders adapt to the rectangle. The height tests guard
    // the two divisions that follow.
    if (image.preserveAspect() && image.type() != Image::Type::Sliced && spriteSize.y > 0 && r.height > 0) {
        const float spriteAspect = spriteSize.x / spriteSize.y;
        // Shrinks the side that is too long and shares the spare room by the pivot. A square
        // sprite in a 200 x 100 rectangle becomes 100 wide; a pivot of 0.5 moves it 50 to the
        // right, and a pivot of 0 keeps it at the left.
        if (r.width / r.height > spriteAspect) {
            const float w = r.height * spriteAspect;
            r.x += (r.width - w) * image.rectTransform()->pivot().x;
            r.width = w;
        } else {
            const float h = r.width / spriteAspect;
            r.y += (r.height - h) * image.rectTransform()->pivot().y;
            r.height = h;
        }
    }

    const bool sliced = (image.type() == Image::Type::Sliced || image.type() == Image::Type::Tiled) && sprite &&
                        image.hasBorder();
    if (sliced) {
        const float ppu = image.pixelsPerUnit() > 0 ? image.pixelsPerUnit() : 1.0f;
        // Borders are in sprite pixels, ordered left, bottom, right, top; dividing by the pixels
        // per unit gives lengths in the rectangle's units.
        float left = border.x / ppu, bottom = border.y / ppu, right = border.z / ppu, top = border.w / ppu;
        // Borders that do not fit shrink together.
        const float sx = left + right > r.width && left + right > 0 ? r.width / (left + right) : 1.0f;
        const float sy = bottom + top > r.height && bottom + top > 0 ? r.height / (bottom + top) : 1.0f;
        // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each, which leaves no
        // middle column. Width and height are scaled separately.
        left *= sx;
        right *= sx;
        bottom *= sy;
        top *= sy;
        const float xs[4] = {r.XMin(), r.XMin() + left, r.XMax() - right, r.XMax()};
        const float ys[4] = {r.YMin(), r.YMin() + bottom, r.YMax() - top, r.YMax()};
        const float tw = static_cast<float>(sprite->texture()->width());
        const float th = static_cast<float>(sprite->texture()->height());
        // The texture is cut at the full border widths, not the shrunk ones, so a squeezed corner
        // still shows all of its picture.
        const float us[4] = {uv0.x, uv0.x + border.x / tw, uv1.x - border.z / tw, uv1.x};
        const float vs[4] = {uv0.y, uv0.y + border.y / th, uv1.y - border.w / th, uv1.y};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                if (x == 1 && y == 1 && !image.fillCenter()) continue;
                // Columns and rows without extent are skipped, so a missing border adds no
                // degenerate quads.
                if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
                Quad(context, toCanvas, Vector2(xs[x], ys[y]), Vector2(xs[x + 1], ys[y + 1]), Vector2(us[x], vs[y]),
                     Vector2(us[x + 1], vs[y + 1]), color);
            }
        }
        return;
    }
    if (image.type() != Image::Type::Filled || image.fillAmount() >= 1.0f) {
        Quad(context, toCanvas, r.Min(), r.Max(), uv0, uv1, color);
        return;
    }
    const float amount = image.fillAmount();
    if (amount <= 0.0f) return;
    if (image.fillMethod() == Image::FillMethod::Horizontal || image.fillMethod() == Image::FillMethod::Vertical) {
        Vector2 p0 = r.Min(), p1 = r.Max(), t0 = uv0, t1 = uv1;
        const bool horizontal = image.fillMethod() == Image::FillMethod::Horizontal;
        const int axis = horizontal ? 0 : 1;
        const bool fromEnd = image.fillOrigin() == 1;
        // Trims position and texture coordinates by the same fraction, so the picture is uncovered
        // rather than squeezed. For x from 0 to 200 and an amount of 0.25, filling from the start
        // keeps 0 to 50 and filling from the end keeps 150 to 200.
        auto cut = [&](Vector2& a, Vector2& b, Vector2& ta, Vector2& tb) {
            float& lo = axis == 0 ? a.x : a.y;
            float& hi = axis == 0 ? b.x : b.y;
            float& tlo = axis == 0 ? ta.x : ta.y;
            float& thi = axis == 0 ? tb.x : tb.y;
            if (fromEnd) {
                lo = hi - (hi - lo) * amount;
                tlo = thi - (thi - tlo) * amount;
            } else {
                hi = lo + (hi - lo) * amount;
                thi = tlo + (thi - tlo) * amount;
            }
        };
        cut(p0, p1, t0, t1);
        Quad(context, toCanvas, p0, p1, t0, t1, color);
        return;
    }
    // Radial fills: a fan around the fill's centre, its rim on the rectangle's edge.
    Vector2 centre = r.Center();
    float start = 90.0f, sweep = 360.0f;
    const int origin = image.fillOrigin();
    if (image.fillMethod() == Image::FillMethod::Radial90) {
        // Corners run from the bottom left clockwise to the bottom right, numbered by the fill
        // origin.
        const Vector2 corners[4] = {r.Min(), {r.XMin(), r.YMax()}, r.Max(), {r.XMax(), r.YMin()}};
        centre = corners[std::clamp(origin, 0, 3)];
        // The angle at which the quarter inside the rectangle begins: 0, 270, 180 and 90 degrees
        // for origins 0 to 3. Adding 360 keeps the value from going negative.
        start = std::fmod(0.0f - 90.0f * static_cast<float>(origin) + 360.0f, 360.0f);
        sweep = 90.0f;
    } else if (image.fillMethod() == Image::FillMethod::Radial180) {
        const Vector2 edges[4] = {{r.Center().x, r.YMin()}, {r.XMin(), r.Center().y}, {r.Center().x, r.YMax()},
                                  {r.XMax(), r.Center().y}};
        centre = edges[std::clamp(origin, 0, 3)];
        start = std::fmod(180.0f - 90.0f * static_cast<float>(origin) + 360.0f, 360.0f);
        sweep = 180.0f;
    } else {
        const float starts[4] = {270.0f, 0.0f, 90.0f, 180.0f}; // bottom, right, top, left
        start = starts[std::clamp(origin, 0, 3)];
    }
    // Angles grow anticlockwise, so a clockwise fill counts down. A clockwise quarter from the
    // bottom left therefore starts at 90 degrees and runs to 0, which keeps it inside the
    // rectangle.
    const float direction = image.fillClockwise() ? -1.0f : 1.0f;
    if (image.fillMethod() == Image::FillMethod::Radial90 || image.fillMethod() == Image::FillMethod::Radial180)
        start += image.fillClockwise() ? sweep : 0.0f;
    // Uses 64 steps for a full circle and fewer for smaller arcs: half of a full circle takes 32.
    // Short arcs get at least 2.
    const int steps = std::max(2, static_cast<int>(64.0f * amount * sweep / 360.0f));
    // Follows a ray from the centre to the nearest side of the rectangle. In a 200 x 100
    // rectangle, 45 degrees from the middle meets the top first, 50 to the right and 50 up.
    // Directions almost parallel to a side skip that side: the cosine of 90 degrees comes out as a
    // tiny nonzero number, which for a centre lying on the left side would otherwise cut the ray
    // to nothing.
    auto rim = [&](float degrees) {
        const float a = degrees * Mathf::Deg2Rad;
        const Vector2 d(std::cos(a), std::sin(a));
        float t = 1e9f;
        if (d.x > 1e-6f) t = std::min(t, (r.XMax() - centre.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, (r.XMin() - centre.x) / d.x);
        if (d.y > 1e-6f) t = std::min(t, (r.YMax() - centre.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, (r.YMin() - centre.y) / d.y);
        return centre + d * std::max(0.0f, t);
    };
    // Texture coordinates follow from the place in the rectangle, so the picture stays still while
    // the fill grows. A rectangle without width or height uses the uv0 side instead of dividing by
    // zero.
    auto uvOf = [&](const Vector2& p) {
        return Vector2(uv0.x + (uv1.x - uv0.x) * (r.width > 0 ? (p.x - r.x) / r.width : 0),
                       uv0.y + (uv1.y - uv0.y) * (r.height > 0 ? (p.y - r.y) / r.height : 0));
    };
    DrawList& list = context.list();
    const uint32_t base = static_cast<uint32_t>(list.vertices.size());
    auto push = [&](const Vector2& p) {
        Vector3 w = toCanvas.MultiplyPoint3x4(Vector3(p.x, p.y, 0));
        Vector2 t = uvOf(p);
        list.vertices.push_back({w.x, w.y, w.z, w.x, w.y, 0, t.x, t.y, color});
    };
    // The centre is vertex base and the rim points follow it. There is one more rim point than
    // steps, as each triangle needs two neighbours: 2 steps give 4 vertices and 2 triangles.
    push(centre);
    for (int i = 0; i <= steps; ++i) push(rim(start + direction * sweep * amount * static_cast<float>(i) / steps));
    for (int i = 0; i < steps; ++i) {
        // Clockwise as seen from the front whatever the sweep direction (the UI shader does not cull).
        list.indices.insert(list.indices.end(), {base, base + 1 + static_cast<uint32_t>(i), base + 2 + static_cast<uint32_t>(i)});
    }
}

// Appends a quad for each glyph of the text's cached layout. The atlas is used without a null
// test, so the caller has to check it first, as DrawGraphic does.
void UIRenderer::TextGeometry(RenderContext& context, Text& text, const Matrix4x4& toCanvas, const Color& tint)
{
    GlyphAtlas* atlas = GlyphAtlas::Current();
    const TextGenerator& generator = text.cachedTextGenerator();
    // A world-space text's glyphs are rasterised for the largest it has been seen on screen.
    const Ref<Canvas> canvas = text.canvas();
    if (canvas && canvas->renderMode() == RenderMode::WorldSpace) {
        const Ref<Transform> t = text.transform();
        const Vector3 scale = t->lossyScale();
        // The larger of the two axes decides, so an unevenly scaled text is measured by its more
        // magnified direction. A scale of 0.01 at 1000 screen pixels per metre gives 10 pixels per
        // unit.
        const float unit = std::max(std::fabs(scale.x), std::fabs(scale.y));
        const float shown = unit * ScreenPixelsPerMetre(context.camera(), context.DepthOf(t->position()));
        if (shown > 0.0f) text.NoteShownPixelsPerUnit(PixelsPerUnitStep(shown));
    }
    // Read after the size on screen has been noted, so that this draw can already take it into
    // account.
    const float pixelsPerUnit = text.largestPixelsPerUnit();
    GlyphAtlas::Quad quad;
    for (const UIGlyph& glyph : generator.Glyphs()) {
        // A glyph for which the atlas has no quad is left out, and the rest of the text is still
        // drawn.
        if (!atlas->QuadOf(glyph, pixelsPerUnit, quad)) continue;
        // The tint's alpha is held back here because Tint multiplies it in below; using it twice
        // would turn a fade of 0.5 into 0.25.
        const Color c = glyph.color * Color(tint.r, tint.g, tint.b, 1.0f);
        Quad(context, toCanvas, quad.min, quad.max, quad.uvMin, quad.uvMax, Tint(c, tint.a));
    }
}

} // namespace engine
