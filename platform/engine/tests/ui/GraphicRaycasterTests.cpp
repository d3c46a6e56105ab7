/*
 * Checks which graphics a pointer ray hits on a world-space canvas, and in what order. The fixture
 * sets up a camera, a canvas and an event system; tests add graphics in canvas units and then call
 * CastThrough with a world point, which turns it into a screen position and returns the sorted
 * hits. One canvas unit is 0.01 m, so world x = 0.2 is unit 20. The tests cover order and
 * distance, reversed graphics, masks, alpha, meshes and nested canvases.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/tests/ui/UIEventTestSupport.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/MeshGraphic.h"
#include "engine/ui/RectMask2D.h"

namespace engine {
namespace {

using uitest::MakeRect;

// A world canvas 2 m in front of a camera: 200 x 100 canvas units at 1 cm each.
struct WorldCanvasTest : ::testing::Test {
    Host host;
    Ref<Camera> camera;
    Ref<Canvas> canvas;
    Ref<GraphicRaycaster> raycaster;
    Ref<EventSystem> eventSystem;

    void SetUp() override
    {
        camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        auto root = MakeRect("Canvas", nullptr, {200, 100});
        root->SetLocalPosition({0, 0, 2});
        root->SetLocalScale({0.01f, 0.01f, 0.01f});
        canvas = root->sceneObject()->AddComponent<Canvas>();
        canvas->SetRenderMode(RenderMode::WorldSpace);
        canvas->SetWorldCamera(camera);
        raycaster = root->sceneObject()->AddComponent<GraphicRaycaster>();
        eventSystem = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    }

    // Takes centre and size in canvas units, relative to the parent, or to the canvas when none is
    // given.
    Ref<Image> AddImage(const std::string& name, Vector2 centre, Vector2 size, const Ref<Transform>& parent = nullptr)
    {
        auto rt = MakeRect(name, parent ? parent : canvas->transform(), size);
        rt->SetAnchoredPosition(centre);
        return rt->sceneObject()->AddComponent<Image>();
    }

    std::vector<RaycastResult> CastThrough(const Vector3& world)
    {
        // Brings the canvases up to date first, so graphics added or changed since the last frame
        // take part with a valid depth and a test need not run a frame for it.
        Canvas::ForceUpdateCanvases();
        // Only x and y are kept: a pointer has no depth, so the ray goes on through everything
        // behind the point.
        const Vector3 s = camera->WorldToScreenPoint(world);
        PointerEventData data(eventSystem);
        data.position = Vector2(s.x, s.y);
        std::vector<RaycastResult> results;
        eventSystem->RaycastAll(data, results);
        return results;
    }
};

TEST_F(WorldCanvasTest, HitsAreFrontToBackWithDistanceAndWorldPoint)
{
    auto back = AddImage("Back", {0, 0}, {100, 80});
    // It spans units 0 to 40 across, and the back image -50 to 50, so unit 20 lies in both.
    auto front = AddImage("Front", {20, 0}, {40, 40});
    auto results = CastThrough({0.2f, 0.0f, 2.0f});
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0].gameObject == front->sceneObject());
    EXPECT_TRUE(results[1].gameObject == back->sceneObject());
    EXPECT_GT(results[0].depth, results[1].depth);
    // Distances run from the near plane, where the camera's ray starts.
    EXPECT_NEAR(results[0].distance, std::sqrt(4.0f + 0.04f) * (1.0f - 0.3f / 2.0f), 1e-3);
    uitest::ExpectVec(results[0].worldPosition, {0.2f, 0.0f, 2.0f});
    // The canvas lies along +z from the camera, so a normal of -z points back at it.
    uitest::ExpectVec(results[0].worldNormal, {0, 0, -1});
    EXPECT_TRUE(results[0].module == raycaster);
    // Outside both images nothing is hit.
    EXPECT_TRUE(CastThrough({0.9f, 0.45f, 2.0f}).empty());
}

TEST_F(WorldCanvasTest, GraphicsSeenFromBehindAreSkippedUnlessAsked)
{
    auto image = AddImage("Image", {0, 0}, {100, 80});
    // Half a turn about the vertical axis shows the camera the image's back.
    image->transform()->SetLocalRotation(Quaternion::Euler(0, 180, 0));
    EXPECT_TRUE(CastThrough({0, 0, 2}).empty());
    raycaster->SetIgnoreReversedGraphics(false);
    EXPECT_EQ(CastThrough({0, 0, 2}).size(), 1u);
}

TEST_F(WorldCanvasTest, AMaskClipsRaycastsAndCullsWhatLiesOutside)
{
    auto maskRect = MakeRect("Mask", canvas->transform(), {60, 60});
    maskRect->sceneObject()->AddComponent<RectMask2D>();
    auto inside = AddImage("Inside", {20, 0}, {60, 20}, maskRect);   // 30 of its 60 lie outside
    auto outside = AddImage("Outside", {80, 0}, {20, 20}, maskRect); // entirely outside
    // Culling and clipping are worked out in a frame, so one has to run before the renderers are
    // asked.
    host.RunFrames(1);
    EXPECT_TRUE(outside->canvasRenderer()->cull());
    EXPECT_FALSE(inside->canvasRenderer()->cull());
    EXPECT_TRUE(inside->canvasRenderer()->hasRectClipping());
    // The mask spans -30 to 30, so unit 20 is inside it.
    EXPECT_EQ(CastThrough({0.2f, 0, 2}).size(), 1u);
    // Unit 45 is on the image but past the mask's edge at 30.
    EXPECT_TRUE(CastThrough({0.45f, 0, 2}).empty()) << "the part of Inside beyond the mask";
    EXPECT_TRUE(CastThrough({0.8f, 0, 2}).empty());
}

TEST_F(WorldCanvasTest, TheAlphaHitTestRefusesTransparentPixels)
{
    // Left half transparent, right half opaque.
    auto texture = Object::New<Texture2D>(2, 1);
    texture->SetPixel(0, 0, Color(1, 1, 1, 0));
    texture->SetPixel(1, 0, Color(1, 1, 1, 1));
    texture->Apply();
    auto image = AddImage("Image", {0, 0}, {100, 50});
    image->SetSprite(Sprite::Create(texture, engine::Rect(0, 0, 2, 1)));
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    // The image spans -50 to 50. Unit -25 falls on the left pixel with alpha 0, under the
    // threshold of 0.5; unit 25 falls on the right one with alpha 1.
    EXPECT_TRUE(CastThrough({-0.25f, 0, 2}).empty());
    EXPECT_EQ(CastThrough({0.25f, 0, 2}).size(), 1u);
    // A threshold of zero is met by any alpha, so the transparent half is hit again.
    image->SetAlphaHitTestMinimumThreshold(0.0f);
    EXPECT_EQ(CastThrough({-0.25f, 0, 2}).size(), 1u);
}

TEST_F(WorldCanvasTest, AMeshGraphicIsHitOnlyOnItsTriangles)
{
    auto rt = MakeRect("Mesh", canvas->transform(), {100, 80});
    auto graphic = rt->sceneObject()->AddComponent<MeshGraphic>();
    // One triangle over the rectangle's lower-left half.
    UIMesh mesh;
    // Three of the four corners of the 100 x 80 rectangle. The slanted side from (-50, 40) to (50,
    // -40) is the line y = -0.8x, and the triangle lies below it.
    for (const Vector2& p : {Vector2(-50, -40), Vector2(-50, 40), Vector2(50, -40)})
        mesh.vertices.push_back({Vector3(p.x, p.y, 0), Color32(255, 255, 255, 255), Vector2(0, 0)});
    mesh.triangles = {0, 1, 2};
    graphic->SetMesh(mesh);
    host.RunFrames(1);
    // At unit x = -30 the slanted side is at y = 24, and -20 is below it, so inside. At x = 30 it
    // is at -24, and 20 is above it, so outside.
    EXPECT_EQ(CastThrough({-0.3f, -0.2f, 2}).size(), 1u);
    EXPECT_TRUE(CastThrough({0.3f, 0.2f, 2}).empty()) << "inside the rectangle, outside the triangle";
    // Without triangles there is nothing to hit, though the rectangle is still there.
    graphic->SetMesh(UIMesh());
    host.RunFrames(1);
    EXPECT_TRUE(CastThrough({-0.3f, -0.2f, 2}).empty());
}

TEST_F(WorldCanvasTest, NestedCanvasesSortByTheirOwnOrder)
{
    auto low = AddImage("Low", {0, 0}, {100, 80});
    auto popup = MakeRect("Popup", canvas->transform(), {100, 80});
    auto popupCanvas = popup->sceneObject()->AddComponent<Canvas>();
    // The canvas's own order of 5 counts only with the override on; a nested canvas otherwise
    // sorts with its parent.
    popupCanvas->SetOverrideSorting(true);
    popupCanvas->SetSortingOrder(5);
    // High belongs to the nested canvas, which therefore needs a raycaster of its own.
    popup->sceneObject()->AddComponent<GraphicRaycaster>();
    auto high = AddImage("High", {0, 0}, {50, 50}, popup);
    // Drawn first in the hierarchy, but its canvas sorts above.
    high->transform()->SetAsFirstSibling();
    // As first sibling the popup is drawn before Low, so hierarchy order alone would put Low on
    // top.
    popup->transform()->SetAsFirstSibling();
    auto results = CastThrough({0, 0, 2});
    ASSERT_EQ(results.size(), 2u);
    EXPECT_TRUE(results[0].gameObject == high->sceneObject());
    EXPECT_EQ(results[0].sortingOrder, 5);
    EXPECT_TRUE(results[1].gameObject == low->sceneObject());
    // A graphic belongs to the nearest canvas above it.
    EXPECT_TRUE(low->canvas() == canvas);
    EXPECT_TRUE(high->canvas() == popupCanvas);
}

} // namespace
} // namespace engine
