#include "engine/render/GlyphAtlas.h"
#include "engine/render/Texture2D.h"
#include "engine/render/UIRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/curved/CurvedUIRaycaster.h"
#include "engine/ui/curved/CurvedUISettings.h"

#include "GlTestSupport.h"

#include <vector>

using namespace engine;

namespace {

// An overlay canvas on a 64 x 64 screen, read back after each frame.
class UIRenderTest : public GlRenderTest {
protected:
    void SetUp() override
    {
        GlRenderTest::SetUp();
        m_Canvas = SceneObject::Create("Canvas");
        m_Canvas->AddComponent<RectTransform>();
        m_Canvas->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    }

    template <class T>
    Ref<T> Add(const char* name, const Ref<Transform>& parent, Vector2 size, Vector2 position = Vector2(0, 0))
    {
        Ref<SceneObject> object = SceneObject::Create(name, parent);
        Ref<RectTransform> rt = object->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return object->AddComponent<T>();
    }

    void Frame()
    {
        m_Host.RunFrames(1);
        ASSERT_TRUE(RenderSystem::Current()->ReadScreen(m_Pixels, m_Width, m_Height));
    }
    Color32 At(int x, int y) const
    {
        const uint8_t* p = &m_Pixels[(static_cast<size_t>(y) * m_Width + x) * 4];
        return Color32(p[0], p[1], p[2], p[3]);
    }

    Ref<SceneObject> m_Canvas;
    std::vector<uint8_t> m_Pixels;
    int m_Width = 0;
    int m_Height = 0;
};

} // namespace

TEST_F(UIRenderTest, ImagesDrawInOrderWithTheirColours)
{
    Ref<Image> back = Add<Image>("Back", m_Canvas->transform(), Vector2(40, 40));
    back->SetColor(Color(1, 0, 0, 1));
    Ref<Image> front = Add<Image>("Front", m_Canvas->transform(), Vector2(10, 10), Vector2(10, 0));
    front->SetColor(Color(0, 0, 1, 0.5f));
    Frame();
    ExpectNear(At(32, 32), Color32(255, 0, 0, 255));
    ExpectNear(At(42, 32), Color32(128, 0, 128, 255));
    ExpectNear(At(2, 2), Color32(0, 0, 0, 255));
    // One draw per run of material and texture: the two images share both.
    EXPECT_EQ(RenderSystem::Current()->ui().lastBatchCount(), 1);
}

TEST_F(UIRenderTest, MaskedChildIsClippedToTheMask)
{
    Ref<RectMask2D> mask = Add<RectMask2D>("Mask", m_Canvas->transform(), Vector2(20, 20));
    Ref<Image> child = Add<Image>("Child", mask->transform(), Vector2(60, 10));
    child->SetColor(Color(0, 1, 0, 1));
    Frame();
    ExpectNear(At(32, 32), Color32(0, 255, 0, 255));
    ExpectNear(At(23, 32), Color32(0, 255, 0, 255));
    ExpectNear(At(40, 32), Color32(0, 255, 0, 255));
    // Outside the mask's 20 pixels, inside the child's 60.
    ExpectNear(At(20, 32), Color32(0, 0, 0, 255));
    ExpectNear(At(45, 32), Color32(0, 0, 0, 255));
}

TEST_F(UIRenderTest, TextDrawsGlyphsAcrossItsMeasuredWidth)
{
    Ref<Text> text = Add<Text>("Label", m_Canvas->transform(), Vector2(64, 30));
    text->SetFontSize(12);
    text->SetColor(Color(1, 1, 1, 1));
    text->SetAlignment(TextAnchor::MiddleLeft);
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    text->SetText("Hi 世界");
    const float measured = text->preferredWidth();
    ASSERT_GT(measured, 10.0f);
    Frame();

    int minX = m_Width, maxX = -1, lit = 0;
    for (int y = 0; y < m_Height; ++y) {
        for (int x = 0; x < m_Width; ++x) {
            if (At(x, y).r > 60) {
                ++lit;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
        }
    }
    ASSERT_GT(lit, 20);
    // Left-aligned from the rectangle's left edge (x 0); ink ends within the last advance.
    EXPECT_LE(minX, 3);
    EXPECT_NEAR(static_cast<float>(maxX + 1), measured, 3.0f);
    EXPECT_EQ(RenderSystem::Current()->ui().lastBatchCount(), 1);
}

TEST_F(UIRenderTest, AMeshGraphicDrawsItsOwnTrianglesInItsColoursAndIsClipped)
{
    Ref<RectMask2D> mask = Add<RectMask2D>("Mask", m_Canvas->transform(), Vector2(40, 40));
    Ref<MeshGraphic> graphic = Add<MeshGraphic>("Mesh", mask->transform(), Vector2(60, 60));
    graphic->SetColor(Color(0, 0, 1, 1));
    // A band from x -30 to -10 across the whole height, red at its vertices: a mesh of its own
    // colour, wider and taller than the mask.
    UIMesh mesh;
    const Color32 red(255, 0, 0, 255);
    for (const Vector2& p : {Vector2(-30, -30), Vector2(-30, 30), Vector2(-10, 30), Vector2(-10, -30)})
        mesh.vertices.push_back({Vector3(p.x, p.y, 0), red, Vector2(0, 0)});
    mesh.triangles = {0, 1, 2, 2, 3, 0, 1, 2, 9};
    graphic->SetMesh(mesh);
    Frame();
    ExpectNear(At(17, 32), Color32(255, 0, 0, 255));
    ExpectNear(At(17, 45), Color32(255, 0, 0, 255));
    // Outside the band (its rectangle's blue is not drawn), and beyond the mask.
    ExpectNear(At(32, 32), Color32(0, 0, 0, 255));
    ExpectNear(At(8, 32), Color32(0, 0, 0, 255));
    ExpectNear(At(17, 56), Color32(0, 0, 0, 255));
}

TEST_F(UIRenderTest, ANestedCanvasOverridingSortingDrawsAboveLaterSiblingsOnlyWhileItOverrides)
{
    Ref<Image> raised = Add<Image>("Raised", m_Canvas->transform(), Vector2(20, 20));
    raised->SetColor(Color(0, 1, 0, 1));
    Ref<Image> cover = Add<Image>("Cover", m_Canvas->transform(), Vector2(20, 20));
    cover->SetColor(Color(1, 0, 0, 1));
    Ref<Canvas> own = raised->sceneObject()->AddComponent<Canvas>();
    own->SetSortingOrder(1);
    Frame();
    ExpectNear(At(32, 32), Color32(255, 0, 0, 255));
    own->SetOverrideSorting(true);
    Frame();
    ExpectNear(At(32, 32), Color32(0, 255, 0, 255));
    own->SetOverrideSorting(false);
    Frame();
    ExpectNear(At(32, 32), Color32(255, 0, 0, 255));
}

namespace {

// A world-space canvas 100 x 20 units, a metre wide, one metre before an orthographic camera that
// sees the square of one metre, holding a white image over all of it.
Ref<SceneObject> WorldBanner(Ref<Image>* fill = nullptr)
{
    Ref<SceneObject> canvas = SceneObject::Create("Banner");
    canvas->AddComponent<RectTransform>()->SetSizeDelta(Vector2(100, 20));
    canvas->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    canvas->transform()->SetPosition(Vector3(0, 0, 1));
    canvas->transform()->SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
    Ref<SceneObject> image = SceneObject::Create("Fill", canvas->transform());
    image->AddComponent<RectTransform>()->SetSizeDelta(Vector2(100, 20));
    Ref<Image> picture = image->AddComponent<Image>();
    picture->SetColor(Color(1, 1, 1, 1));
    if (fill) *fill = picture;
    return canvas;
}

int LitColumns(const Ref<RenderTexture>& target, int row)
{
    int lit = 0;
    for (int x = 0; x < target->width(); ++x)
        if (Color32(target->cpuPixels()->GetPixel(x, row, 0)).r > 128) ++lit;
    return lit;
}

} // namespace

// A canvas bent by its settings is drawn on the surface its raycaster maps the pointer to: a
// metre-wide banner wrapped half round a cylinder shows 2 / π of its width from the front, and a
// point the pointer finds on it is where the banner is drawn.
TEST_F(UIRenderTest, ABentCanvasIsDrawnOnTheSurfaceThePointerMeetsIt)
{
    Ref<Camera> camera = MakeCamera(64);
    Ref<SceneObject> banner = WorldBanner();
    m_Host.RunFrames(1);
    EXPECT_GE(LitColumns(camera->targetTexture(), 32), 63) << "flat, it fills the view's width";

    Ref<CurvedUISettings> settings = banner->AddComponent<CurvedUISettings>();
    settings->SetShape(CurvedUIShape::CYLINDER);
    settings->SetAngle(180);
    Ref<CurvedUIRaycaster> bend = banner->AddComponent<CurvedUIRaycaster>();
    m_Host.RunFrames(1);
    const int bent = LitColumns(camera->targetTexture(), 32);
    EXPECT_NEAR(bent, 64 * 2 / 3.14159f, 2.0f);

    // Bent away from the viewer by as much, it shows as wide: the ends go back, not forward.
    settings->SetAngle(-180);
    m_Host.RunFrames(1);
    EXPECT_NEAR(LitColumns(camera->targetTexture(), 32), bent, 1.0f);

    // Seen in perspective, the ends bent towards the viewer look wider apart than bent away, each
    // where the raycaster places them.
    Ref<SceneObject> eye = SceneObject::Create("Eye");
    Ref<Camera> near = eye->AddComponent<Camera>();
    near->SetFieldOfView(60);
    near->SetNearClipPlane(0.05f);
    near->SetTargetTexture(Object::New<RenderTexture>(64, 64, 24));
    const auto expected = [&] {
        const Vector3 end = banner->transform()->TransformPoint(bend->CurvedLocalPoint(Vector2(50, 0)));
        return 2.0f * (near->WorldToScreenPoint(end).x - 32.0f);
    };
    settings->SetAngle(90);
    m_Host.RunFrames(1);
    const int towards = LitColumns(near->targetTexture(), 32);
    EXPECT_NEAR(static_cast<float>(towards), expected(), 2.0f);
    settings->SetAngle(-90);
    m_Host.RunFrames(1);
    const int away = LitColumns(near->targetTexture(), 32);
    EXPECT_NEAR(static_cast<float>(away), expected(), 2.0f);
    EXPECT_GT(towards, away + 4);
}

// A world-space text is rasterised for the most pixels a unit of it has covered on screen, in
// steps of √2, and keeps that when it goes far again.
TEST_F(UIRenderTest, AWorldTextIsRasterisedForTheLargestItHasBeenSeen)
{
    Ref<SceneObject> eye = SceneObject::Create("Eye");
    Ref<Camera> camera = eye->AddComponent<Camera>();
    camera->SetFieldOfView(60);
    camera->SetNearClipPlane(0.05f);
    camera->SetTargetTexture(Object::New<RenderTexture>(512, 512, 24));
    Ref<SceneObject> canvas = SceneObject::Create("Sign");
    canvas->AddComponent<RectTransform>()->SetSizeDelta(Vector2(100, 30));
    canvas->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    canvas->transform()->SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
    canvas->transform()->SetPosition(Vector3(0, 0, 5));
    Ref<Text> text = Add<Text>("Label", canvas->transform(), Vector2(100, 30));
    text->SetFontSize(12);
    text->SetText("Near");
    m_Host.RunFrames(1);
    // At 5 m a unit (1 cm) covers 512 / (2 · 5 · tan 30°) / 100 = 0.89 pixels: drawn at its size.
    EXPECT_FLOAT_EQ(text->largestPixelsPerUnit(), 1.0f);
    // At 0.5 m: 8.9 pixels, drawn for 2^3.5.
    canvas->transform()->SetPosition(Vector3(0, 0, 0.5f));
    m_Host.RunFrames(1);
    EXPECT_NEAR(text->largestPixelsPerUnit(), 11.31f, 0.01f);
    canvas->transform()->SetPosition(Vector3(0, 0, 5));
    m_Host.RunFrames(1);
    EXPECT_NEAR(text->largestPixelsPerUnit(), 11.31f, 0.01f) << "kept when far again";
    EXPECT_EQ(GlyphAtlas::Current()->texture()->filterMode(), FilterMode::Trilinear);
    EXPECT_GT(GlyphAtlas::Current()->texture()->mipmapCount(), 1);
}
