#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color32.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/ShaderProperties.h"

#include <deque>
#include <vector>

namespace engine {

class Camera;
class Canvas;
class CurvedUIRaycaster;
class Graphic;
class Image;
class Material;
class RawImage;
class RenderContext;
class Text;
struct UIMesh;
class Texture;

// Draws the UI's canvases: world-space canvases for the cameras that see their layer,
// screen-space-camera canvases for their camera, overlay canvases over everything. The graphics
// of a canvas are taken in its draw order and merged into one draw per run of the same material,
// texture and clip rectangle; RectMask2D clipping is a rectangle test in the canvas plane, so it
// holds for canvases at any angle. Text glyphs come from the shared glyph atlas. A canvas its
// CurvedUISettings bend is drawn on the surface its CurvedUIRaycaster maps the pointer to.
class UIRenderer {
public:
    void CollectCamera(RenderContext& context, const Camera& camera);
    void CollectOverlay(RenderContext& context, int screenWidth, int screenHeight);
    // Draws made for the last canvas pass (for the renderer's statistics and tests).
    int lastBatchCount() const { return m_LastBatches; }

private:
    struct Batch {
        const Material* material = nullptr;
        Texture* texture = nullptr;
        bool clip = false;
        Rect clipRect;
        uint32_t firstIndex = 0;
        uint32_t firstVertex = 0;
        bool open = false;
    };

    void DrawCanvas(RenderContext& context, Canvas& root, float distance);
    void DrawGraphic(RenderContext& context, Graphic& graphic, const Matrix4x4& toCanvas);
    void Begin(RenderContext& context, const Material* material, Texture* texture, bool clip, const Rect& clipRect);
    void Flush(RenderContext& context);
    void Quad(RenderContext& context, const Matrix4x4& toCanvas, const Vector2& p0, const Vector2& p1,
              const Vector2& uv0, const Vector2& uv1, const Color32& color);
    void MeshGeometry(RenderContext& context, const UIMesh& mesh, const Matrix4x4& toCanvas, const Color& tint);
    void ImageGeometry(RenderContext& context, Image& image, const Matrix4x4& toCanvas, const Color32& color);
    void TextGeometry(RenderContext& context, Text& text, const Matrix4x4& toCanvas, const Color& tint);
    const Material* DefaultMaterial();

    Ref<Material> m_Default;
    std::deque<ShaderProperties> m_Blocks;
    Batch m_Batch;
    Matrix4x4 m_CanvasMatrix;
    float m_Distance = 0.0f;
    int m_SortingLayer = 0;
    int m_SortingOrder = 0;
    // The bent canvas being drawn (its raycaster maps its flat layout onto the surface), or null.
    const CurvedUIRaycaster* m_Bend = nullptr;
    float m_BendStep = 0.0f;
    int m_Batches = 0;
    int m_LastBatches = 0;
};

} // namespace engine
