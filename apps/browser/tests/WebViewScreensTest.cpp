/*
 * Tests how a web page is put on a screen in space: mapping laser points to page points, drawing
 * on flat and curved meshes, copying for sharing, pairing drawn frames with announced indices, and
 * the immersive screen's overlay. The fixture builds an engine host on the source tree's assets,
 * then an object whose XRWebScreenTouch reports to a recording listener. Two tests instead
 * instantiate the browser's own template, which must be registered first, and read the texture
 * scale and offset from its material. Page coordinates start at the top left, so y falls as the
 * local y rises.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "apps/browser/VODodIvor.h"
#include "apps/browser/XRWebViewTemplates.h"
#include "apps/browser/native/NativeZVWebView.h"
#include "apps/browser/native/WebViewScreen3D.h"
#include "apps/browser/native/XRWebScreenTouch.h"
#include "apps/browser/window/WebWindowShare.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/host/Host.h"
#include "engine/render/AsyncGPUReadback.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/templates/Templates.h"
#include "foundation/logging/ZVLogger.h"
#include "sdk/extensions/compositor/ZVOverlay.h"
#include "ui/math/CurveMeshObject.h"
#include <DiruduSourceDir.h>

namespace dirudu {
namespace {

struct RecordedTouch {
    engine::Vector2 point;
    int action;
};

class RecordingTouchListener : public XRWebScreenTouch::IOnTouchListener {
public:
    void OnTouch(const engine::Vector2& point, std::int64_t, int action) override { touches.push_back({point, action}); }
    std::vector<RecordedTouch> touches;
};

class WebViewScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::HostOptions options;
        options.assetsFolder = (std::filesystem::path(DIRUDU_SOURCE_DIR) / "assets").string();
        m_Host = std::make_unique<engine::Host>(options);
        m_Object = engine::SceneObject::Create("Page");
        m_Touch = m_Object->AddComponent<XRWebScreenTouch>();
        m_Touch->setOnTouchListener(&m_Listener);
    }
    void TearDown() override { m_Host.reset(); }

    void ExpectTouch(std::size_t index, engine::Vector2 point, int action) {
        ASSERT_LT(index, m_Listener.touches.size());
        EXPECT_NEAR(m_Listener.touches[index].point.x, point.x, 1e-4f) << index;
        EXPECT_NEAR(m_Listener.touches[index].point.y, point.y, 1e-4f) << index;
        EXPECT_EQ(m_Listener.touches[index].action, action) << index;
    }

    std::unique_ptr<engine::Host> m_Host;
    engine::Ref<engine::SceneObject> m_Object;
    engine::Ref<XRWebScreenTouch> m_Touch;
    RecordingTouchListener m_Listener;
};

TEST_F(WebViewScreensTest, LaserPointsOnAFlatPageBecomeNormalisedPointsWithTheirActions) {
    m_Touch->touch(engine::Vector3(0, 0, 0), false);
    // With the object unscaled at the origin, the mapping is x + 0.5 and 0.5 - y: (-0.5, 0.5)
    // becomes (0, 0), and the hover at (0.25, -0.25) becomes (0.75, 0.75). The flag tells whether
    // the contact or hover was already under way, which turns DOWN into MOVE and HOVER_ENTER into
    // HOVER_MOVE.
    m_Touch->touch(engine::Vector3(-0.5f, 0.5f, 0), true);
    // Scrolling moves the last touch point rather than taking a new one: from (0, 0), 0.1 adds
    // 0.05 to x and -0.1 adds -0.1 to y. The result may leave the 0 to 1 range, as it does here,
    // and touchUp then repeats it.
    m_Touch->touchScroll(0.1f, -0.1f);
    m_Touch->touchUp();
    m_Touch->hover(engine::Vector3(0.25f, 0, 0), false);
    m_Touch->hover(engine::Vector3(0.25f, -0.25f, 0), true);
    m_Touch->hoverExit();
    ASSERT_EQ(m_Listener.touches.size(), 7u);
    ExpectTouch(0, {0.5f, 0.5f}, XRWebScreenTouch::ACT_DOWN);
    ExpectTouch(1, {0.0f, 0.0f}, XRWebScreenTouch::ACT_MOVE);
    ExpectTouch(2, {0.05f, -0.1f}, XRWebScreenTouch::ACT_MOVE);  // the pad's vertical part counts twice
    ExpectTouch(3, {0.05f, -0.1f}, XRWebScreenTouch::ACT_UP);
    ExpectTouch(4, {0.75f, 0.5f}, XRWebScreenTouch::ACT_HOVER_ENTER);
    ExpectTouch(5, {0.75f, 0.75f}, XRWebScreenTouch::ACT_HOVER_MOVE);
    ExpectTouch(6, {0.75f, 0.75f}, XRWebScreenTouch::ACT_HOVER_EXIT);  // at the last hover point
}

TEST_F(WebViewScreensTest, AFlatPageMeshIsMappedFlatAndACurvedOneAlongItsArc) {
    engine::Ref<engine::SceneObject> meshObject = engine::SceneObject::Create("Curve");
    engine::Ref<CurveMeshObject> mesh = meshObject->AddComponent<CurveMeshObject>();
    meshObject->AddComponent<engine::MeshFilter>();
    mesh->meshFilter = meshObject->GetComponent<engine::MeshFilter>();
    mesh->threshold = 0;
    mesh->planesSeg = 4;
    mesh->UpdateMeshFilter();
    m_Touch->UpdateCurveMeshData(mesh);
    EXPECT_FALSE(m_Touch->IsCurveMesh()) << "an arc angle of 0 is flat";
    // The world point 0.5 is 0.25 in an object scaled by 2, and times that scale it is 0.5 again,
    // so x = 0.5 + 0.5 = 1 and y = 0.5 - 0.5 = 0: the scale cancels out.
    m_Object->transform()->SetLocalScale(engine::Vector3(2, 2, 1));
    // The flat formula: local point times the mapper's own scale.
    const engine::Vector2 flat = m_Touch->translateToScreenSpace(engine::Vector3(0.5f, 0.5f, 0));
    EXPECT_NEAR(flat.x, 1.0f, 1e-4f);
    EXPECT_NEAR(flat.y, 0.0f, 1e-4f);

    mesh->threshold = 1.2f;
    mesh->planesSeg = 128;
    mesh->UpdateMeshFilter();
    // The mesh is handed over again after the rebuild, so that the mapper sees the new arc angle
    // and switches from the flat formula to the curved one.
    m_Touch->UpdateCurveMeshData(mesh);
    EXPECT_TRUE(m_Touch->IsCurveMesh());
    // The middle of the arc lies on the mesh's local z axis at radius minus diff, so it must map
    // to the page's centre.
    const engine::Vector3 centre = meshObject->transform()->TransformPoint(
        engine::Vector3(0, 0, mesh->MeshData.radius - mesh->MeshData.diff));
    const engine::Vector2 middle = m_Touch->translateToScreenSpace(centre);
    EXPECT_NEAR(middle.x, 0.5f, 1e-3f);
    EXPECT_NEAR(middle.y, 0.5f, 1e-3f);
}

// The page's texture holds its top row first: every point of the screen must show the texel of the
// page point the laser would touch there, in each shape the browser's layouts give the mesh.
TEST_F(WebViewScreensTest, ThePageIsDrawnWhereItsTouchesLandInEveryMeshShape) {
    XRWebViewTemplates::Register();
    engine::Ref<engine::SceneObject> view = engine::Templates::Instantiate(VODodIvor::TEMPLATE);
    ASSERT_TRUE(view);
    engine::Ref<engine::Transform> meshTransform = view->transform()->Find("CurveMesh");
    ASSERT_TRUE(meshTransform);
    engine::Ref<CurveMeshObject> mesh = meshTransform->sceneObject()->GetComponent<CurveMeshObject>();
    engine::Ref<engine::Material> material = meshTransform->sceneObject()->GetComponent<engine::MeshRenderer>()->material();
    ASSERT_TRUE(mesh && material);
    struct Shape {
        const char* name;
        bool vertical;
        float threshold;
        int segments;
    };
    for (const Shape& shape : {Shape{"free", false, 0.0f, 4}, Shape{"around", false, 0.6f, 128},
                               Shape{"waterfall", true, 1.2f, 128}}) {
        mesh->verticalCurve = shape.vertical;
        mesh->threshold = shape.threshold;
        mesh->planesSeg = shape.segments;
        mesh->planeWidth = 1.6f;
        mesh->planeHeight = 0.9f;
        mesh->UpdateMeshFilter();
        const engine::Vector2 scale = material->mainTextureScale();
        const engine::Vector2 offset = material->mainTextureOffset();
        const std::vector<engine::Vector3>& vertices = mesh->MeshData.mesh->vertices();
        const std::vector<engine::Vector2>& uv = mesh->MeshData.mesh->uv();
        ASSERT_EQ(vertices.size(), uv.size());
        for (std::size_t i = 0; i < vertices.size(); i += 7) {
            // Two separate routes to the same page point are compared: the touch mapping goes from
            // the vertex's world position through the curve, the drawing goes from the vertex's uv
            // through the material's scale and offset. Changing one route without the other would
            // move touches away from what is seen under them.
            const engine::Vector2 touched =
                mesh->PointOnCurveMeshToScreenSpace(meshTransform->TransformPoint(vertices[i]));
            // GL's v = 0 is the texture's first row, the page's top.
            const engine::Vector2 sampled(uv[i].x * scale.x + offset.x, uv[i].y * scale.y + offset.y);
            EXPECT_NEAR(sampled.x, touched.x, 2e-3f) << shape.name << " vertex " << i;
            EXPECT_NEAR(sampled.y, touched.y, 2e-3f) << shape.name << " vertex " << i;
        }
    }
}

// The share sends what the owner's screen shows: the picture drawn for the channel holds the page's
// top at its top (a texture's last rows), wherever the page's texture keeps its top.
TEST_F(WebViewScreensTest, TheSharedPictureStandsAsTheOwnersScreenShowsThePage) {
    XRWebViewTemplates::Register();
    engine::Ref<engine::SceneObject> view = engine::Templates::Instantiate(VODodIvor::TEMPLATE);
    ASSERT_TRUE(view);
    engine::Ref<engine::Material> screen =
        view->transform()->Find("CurveMesh")->sceneObject()->GetComponent<engine::MeshRenderer>()->material();
    ASSERT_TRUE(screen);
    constexpr int kSize = 8;
    // The page's first rows are red, the rest blue, as the display service fills its texture.
    engine::Ref<engine::Texture2D> page = engine::Object::New<engine::Texture2D>(kSize, kSize, engine::TextureFormat::RGBA32, false);
    // Only two rows of eight are red, so a flipped copy cannot look the same as a correct one.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) page->SetPixel(x, y, y < 2 ? engine::Color(1, 0, 0, 1) : engine::Color(0, 0, 1, 1));
    page->Apply(false);
    // The page row the owner's screen shows at a height (0 bottom, 1 top).
    const auto ownerRow = [&](float v) {
        const float sampled = v * screen->mainTextureScale().y + screen->mainTextureOffset().y;
        // The clamp keeps a sampled value of exactly 1, which gives 8, inside rows 0 to 7.
        return std::clamp(static_cast<int>(sampled * kSize), 0, kSize - 1);
    };

    engine::Ref<engine::RenderTexture> target = engine::Object::New<engine::RenderTexture>(kSize, kSize, 0);
    ASSERT_TRUE(target->Create());
    engine::Ref<engine::Material> oes;
    ASSERT_TRUE(CopyPageToShare(page, target, oes, "Shaders/Zelvo-Unlit-VideoTexture-Gamma"));
    engine::AsyncGPUReadbackRequest readback = engine::AsyncGPUReadback::Request(target);
    readback.WaitForCompletion();
    const std::span<const std::uint8_t> pixels = readback.GetData();
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(kSize * kSize * 4));
    // Read-back rows run from the bottom.
    for (const auto& [name, row, v] : {std::tuple{"top", kSize - 1, 1.0f - 0.5f / kSize}, std::tuple{"bottom", 0, 0.5f / kSize}}) {
        // The heights are the centres of the outermost rows: 0.5 / 8 = 0.0625 for the bottom and
        // 0.9375 for the top.
        const engine::Color shown = page->GetPixel(kSize / 2, ownerRow(v));
        // Four bytes a pixel, row after row: the top sample starts at (7 * 8 + 4) * 4 = 240 and
        // the bottom one at 16. Byte 0 is red and byte 2 is blue.
        const std::uint8_t* sent = pixels.data() + (static_cast<std::size_t>(row) * kSize + kSize / 2) * 4;
        EXPECT_NEAR(sent[0] / 255.0f, shown.r, 0.05f) << name;
        EXPECT_NEAR(sent[2] / 255.0f, shown.b, 0.05f) << name;
    }
    // The loop shows only that both views agree, which two equally flipped views would also do;
    // this pins down the owner's view itself.
    EXPECT_EQ(page->GetPixel(0, ownerRow(1.0f - 0.5f / kSize)), engine::Color(1, 0, 0, 1)) << "the owner sees the page's top at the top";
    EXPECT_FALSE(CopyPageToShare(nullptr, target, oes, "Shaders/Zelvo-Unlit-VideoTexture-Gamma"));
}

TEST_F(WebViewScreensTest, DrawnFramesFindTheIndexAnnouncedForTheirTime) {
    std::vector<std::pair<std::int64_t, std::int32_t>> ended;
    NativeZVWebView::AndroidDrawListenerProxy proxy({}, [&](std::int64_t t, std::int32_t i) { ended.push_back({t, i}); });
    // Times 1000 to 11000 carry the indices 1 to 11. The queue keeps ten records, so the eleventh
    // pushes out the oldest.
    for (int i = 1; i <= 11; ++i) proxy.onPreparePose(i * 1000, i);
    EXPECT_EQ(proxy.QueuedCount(), 10u) << "t1 went when t11 came";
    // The search runs from the oldest record and discards those it passes: 2000 is at the front,
    // and taking it leaves nine. Asking for 1000 afterwards runs through 3000 to 11000 without a
    // match and empties the queue, so ended frames have to be reported in the order they were
    // announced.
    proxy.onDrawEnd(2000);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], (std::pair<std::int64_t, std::int32_t>(2000, 2)));
    EXPECT_EQ(proxy.QueuedCount(), 9u);
    proxy.onDrawEnd(1000);
    EXPECT_EQ(ended.size(), 1u) << "t1 was dropped: nothing is raised";
    EXPECT_EQ(proxy.QueuedCount(), 0u) << "the search took every record";
    proxy.onPreparePose(5000, 5);
    proxy.onPreparePose(6000, 6);
    // The record for 5000 is passed over and dropped, and the index of 6000 is still found: a
    // frame whose end is not reported does not hold up later ones.
    proxy.onDrawEnd(6000);
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_EQ(ended[1].second, 6);
}

TEST_F(WebViewScreensTest, TheImmersiveScreensOverlayIsASideBySideSurfaceOfTwiceThePagesWidth) {
    engine::Ref<WebViewScreen3D> screen = m_Object->AddComponent<WebViewScreen3D>();
    screen->Init(1920, 1080);
    EXPECT_EQ(screen->GetSurface(), 0u) << "no overlay yet";
    engine::Ref<ZVOverlay> overlay = screen->CreateOverlay();
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(overlay->isExternalSurface);
    // Two pictures of 1920 stand beside each other, 2 * 1920 = 3840, at the height of one. Each
    // source rectangle then covers half of that width.
    EXPECT_EQ(overlay->externalSurfaceWidth, 3840);
    EXPECT_EQ(overlay->externalSurfaceHeight, 1080);
    EXPECT_TRUE(overlay->is3DLayer);
    EXPECT_EQ(overlay->sourceUVRect[0], engine::Rect(0, 0, 0.5f, 1));
    EXPECT_EQ(overlay->sourceUVRect[1], engine::Rect(0.5f, 0, 0.5f, 1));
    // Without an overlay a drawn frame's update goes nowhere.
    screen->DestroySurface();
    EXPECT_FALSE(screen->Overlay());
    // No expectation follows: the call only has to return with no overlay present.
    screen->UpdateExternalSurface(NativeMat4f::identity, 1, 1);
}

}  // namespace
}  // namespace dirudu
