#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color32.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "phone/Jni.h"
#include "phone/android/SurfaceObject.h"
#include "sdk/extensions/tests/support/CompositorFixture.h"

namespace dirudu {
namespace {

// Glasses of 160 x 80 per eye, 90 by 53 degrees, eyes 6.4 cm apart: the pane is 320 x 80.
const char* const kPaneGlasses = R"({"name":"Small","deviceType":1,"features":[1,2],"controller":{"kind":"phone"},
  "devices":{"LEFT_DISPLAY":{"resolution":[160,80],"fov":{"left":-1,"right":1,"top":0.5,"bottom":-0.5},
                             "position":[-0.032,0,0],"euler":[0,0,0]},
             "RIGHT_DISPLAY":{"resolution":[160,80],"fov":{"left":-1,"right":1,"top":0.5,"bottom":-0.5},
                              "position":[0.032,0,0],"euler":[0,0,0]}}})";

const engine::Color32 kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlack(0, 0, 0, 255), kWhite(255, 255, 255, 255);

// The render sink's composite of the swapchain's layers, end to end: overlays and the eye cameras'
// pictures in the glasses' pane as the PNG and MP4 outputs get it.
class CompositeTest : public testing::CompositorFixture {
protected:
    const char* ProfileJson() const override { return kPaneGlasses; }
    void SetUp() override {
        CompositorFixture::SetUp();
        Sim().sink().KeepPictures(true);
    }

    // A 1 m x 0.5 m overlay 2 m straight ahead: dynamic ones are drawn in a colour each frame.
    engine::Ref<ZVOverlay> Poster(const char* name, const engine::Color& color, bool dynamic, int depth = 0) {
        engine::Ref<engine::Texture2D> picture = SolidTexture(color);
        engine::Ref<ZVOverlay> overlay = AddOverlay(name, {0, 0, 2}, {1, 0.5f, 1}, [&](ZVOverlay& poster) {
            poster.texture = picture;
            poster.isDynamic = dynamic;
            poster.compositionDepth = depth;
        });
        if (dynamic)
            overlay->onBufferChanged += [picture](engine::Ref<engine::RenderTexture> buffer) {
                engine::Graphics::Blit(picture, buffer);
            };
        return overlay;
    }
    // The pane of the last submitted frame, once its render-thread work is done.
    zvsim::Picture Pane() {
        DrainRenderThread();
        zvsim::Picture picture;
        EXPECT_TRUE(Sim().sink().LastPicture(picture));
        return picture;
    }
    // A pixel of an eye's half, x and y from its bottom-left corner.
    static engine::Color32 At(const zvsim::Picture& pane, int eye, int x, int y) {
        const std::uint8_t* p = pane.rgba.data() + (static_cast<std::size_t>(y) * pane.width + eye * 160 + x) * 4;
        return {p[0], p[1], p[2], p[3]};
    }
};

// Projected with each eye's field of view from each eye's place, the poster spans x 61.3 .. 101.3
// in the left eye and 58.7 .. 98.7 in the right, y 30 .. 50 in both.
TEST_F(CompositeTest, ADynamicOverlayAheadCoversItsRectangleInEachEyeOffsetByTheEyesPlace) {
    StartRig();
    Poster("Poster", engine::Color(1, 0, 0, 1), true);
    RunFramesInStep(3);
    const zvsim::Picture pane = Pane();
    ASSERT_EQ(pane.width, 320);
    ASSERT_EQ(pane.height, 80);
    const struct {
        int X, Y;
        engine::Color32 Left, Right;
    } samples[] = {
        {80, 40, kRed, kRed},    {62, 40, kRed, kRed},      {98, 40, kRed, kRed},     {60, 40, kBlack, kRed},
        {100, 40, kRed, kBlack}, {80, 31, kRed, kRed},      {80, 49, kRed, kRed},     {80, 28, kBlack, kBlack},
        {80, 52, kBlack, kBlack}, {10, 10, kBlack, kBlack}, {150, 70, kBlack, kBlack},
    };
    for (const auto& s : samples) {
        EXPECT_EQ(At(pane, 0, s.X, s.Y), s.Left) << "left " << s.X << "," << s.Y;
        EXPECT_EQ(At(pane, 1, s.X, s.Y), s.Right) << "right " << s.X << "," << s.Y;
    }
    const zvsim::SubmittedFrame frame = Frames().back();
    ASSERT_EQ(frame.viewports.size(), 4u);
    EXPECT_FLOAT_EQ(frame.viewports[0].transform.column3.Z, -2);  // the camera's view space looks down -z
}

TEST_F(CompositeTest, ASceneObjectInFrontOfAnOverlayCoversIt) {
    StartRig();
    Poster("Poster", engine::Color(1, 0, 0, 1), true);
    engine::Ref<engine::SceneObject> cube = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube);
    Keep(cube);
    cube->transform()->SetPosition({0, 0, 1});
    cube->transform()->SetLocalScale({0.1f, 0.1f, 0.1f});
    auto white = engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Color"));
    white->SetColor(engine::Color(1, 1, 1, 1));
    cube->GetComponent<engine::MeshRenderer>()->SetMaterial(white);
    RunFramesInStep(3);
    const zvsim::Picture pane = Pane();
    for (int eye : {0, 1}) {
        EXPECT_EQ(At(pane, eye, 80, 40), kWhite) << eye;
        EXPECT_EQ(At(pane, eye, 70, 45), kRed) << eye;
    }
}

TEST_F(CompositeTest, OfTwoOverlappingOverlaysTheDeeperOneIsOnTop) {
    const struct {
        int RedDepth, GreenDepth;
        engine::Color32 Shown;
    } cases[] = {{1, 2, kGreen}, {2, 1, kRed}};
    for (const auto& c : cases) {
        StartRig();
        Poster("Red", engine::Color(1, 0, 0, 1), false, c.RedDepth);
        Poster("Green", engine::Color(0, 1, 0, 1), false, c.GreenDepth);
        RunFramesInStep(3);
        const zvsim::Picture pane = Pane();
        EXPECT_EQ(At(pane, 0, 80, 40), c.Shown) << c.RedDepth;
        EXPECT_EQ(At(pane, 1, 80, 40), c.Shown) << c.RedDepth;
        TearDown();
        SetUp();
    }
}

TEST_F(CompositeTest, AHeadLockedOverlayStaysWhileTheHeadTurnsAndAWorldOneMoves) {
    StartRig();
    engine::Ref<ZVOverlay> locked = Poster("Locked", engine::Color(0, 1, 0, 1), false, 1);
    engine::Ref<ZVOverlay> world = AddOverlay("World", {0, 0, 2}, {0.2f, 0.2f, 1}, [&](ZVOverlay& overlay) {
        overlay.texture = SolidTexture(engine::Color(1, 0, 0, 1));
        overlay.compositionDepth = 2;
    });
    RunFramesInStep(2);
    locked->UpdateTransform(engine::Matrix4x4::TRS({0, 0, 2}, engine::Quaternion::identity, {1, 0.5f, 1}), true);
    RunFramesInStep(2);
    const zvsim::Picture before = Pane();
    EXPECT_EQ(At(before, 0, 80, 40), kRed);
    EXPECT_EQ(At(before, 0, 70, 40), kGreen);

    // The head turns 20 degrees to the right.
    Tracker->centerAnchor->SetLocalRotation(engine::Quaternion::Euler(0, 20, 0));
    RunFramesInStep(2);
    ASSERT_NEAR(Tracker->leftCamera->transform()->rotation().EulerAngles().y, 20, 0.1f);
    const zvsim::Picture turned = Pane();
    for (int eye : {0, 1}) {
        // The world poster went to the left of the view; the locked one is where it was.
        EXPECT_EQ(At(turned, eye, 80, 40), kGreen) << eye;
        EXPECT_EQ(At(turned, eye, 70, 40), kGreen) << eye;
        EXPECT_EQ(At(turned, eye, 100, 40), At(before, eye, 100, 40)) << eye;
        EXPECT_EQ(At(turned, eye, 62, 30), At(before, eye, 62, 30)) << eye;
    }
    (void)world;
}

TEST_F(CompositeTest, AFullEyeLayerForOneEyeShowsOnlyInThatEye) {
    StartRig();
    AddOverlay("LeftOnly", {0, 0, 2}, {1, 1, 1}, [&](ZVOverlay& overlay) {
        overlay.texture = SolidTexture(engine::Color(0, 1, 0, 1));
        overlay.is3DLayer = true;
        overlay.layerSide = LayerSide::Left;
    });
    RunFramesInStep(3);
    const zvsim::Picture pane = Pane();
    EXPECT_EQ(At(pane, 0, 1, 1), kGreen);
    EXPECT_EQ(At(pane, 0, 158, 78), kGreen);
    EXPECT_EQ(At(pane, 1, 80, 40), kBlack);
}

TEST_F(CompositeTest, ATwoEyedLayerOfASideBySidePictureShowsEachEyeItsOwnHalf) {
    StartRig();
    // Left half red, right half green.
    auto picture = engine::Object::New<engine::Texture2D>(8, 8);
    std::vector<engine::Color> pixels;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) pixels.push_back(x < 4 ? engine::Color(1, 0, 0, 1) : engine::Color(0, 1, 0, 1));
    picture->SetPixels(pixels);
    picture->Apply();
    AddOverlay("SideBySide", {0, 0, 2}, {1, 1, 1}, [&](ZVOverlay& overlay) {
        overlay.texture = picture;
        overlay.is3DLayer = true;
        overlay.layerSide = LayerSide::Both;
        overlay.sourceUVRect = {engine::Rect(0, 0, 0.5f, 1), engine::Rect(0.5f, 0, 0.5f, 1)};
    });
    RunFramesInStep(3);
    const zvsim::Picture pane = Pane();
    // Inside each half: at the seam the filtering blends the two.
    for (const auto& [x, y] : {std::pair{20, 10}, std::pair{80, 40}, std::pair{130, 70}}) {
        EXPECT_EQ(At(pane, 0, x, y), kRed) << "left " << x << "," << y;
        EXPECT_EQ(At(pane, 1, x, y), kGreen) << "right " << x << "," << y;
    }
}

// The phone's producer (an immersive web view) draws a side-by-side pair into the overlay's external
// surface: each eye shows its half upright, and a newer picture replaces the shown one.
TEST_F(CompositeTest, APhoneProducersPicturesInAnExternalSurfaceShowEachEyeItsHalfUpright) {
    StartRig();
    engine::Ref<ZVOverlay> overlay = AddOverlay("Immersive", {0, 0, 2}, {1, 1, 1}, [&](ZVOverlay& layer) {
        layer.isExternalSurface = true;
        layer.externalSurfaceWidth = 16;
        layer.externalSurfaceHeight = 8;
        layer.is3DLayer = true;
        layer.layerSide = LayerSide::Both;
        layer.sourceUVRect = {engine::Rect(0, 0, 0.5f, 1), engine::Rect(0.5f, 0, 0.5f, 1)};
    });
    RunFramesInStep(2);
    auto surface = std::dynamic_pointer_cast<phone::SurfaceObject>(phone::Jni::Resolve(overlay->GetSurfaceId()));
    ASSERT_TRUE(surface) << "the surface's handle is an android.view.Surface of the phone";
    EXPECT_EQ(At(Pane(), 0, 80, 40), kBlack) << "nothing before the producer's first picture";

    // Rows from the top: the left half red over green, the right half blue.
    const auto post = [&](std::uint8_t leftTop, std::uint8_t leftBottom) {
        auto picture = std::make_shared<phone::DisplayFrame>(16, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) {
                std::uint8_t* p = picture->rgba.data() + (static_cast<std::size_t>(y) * 16 + x) * 4;
                p[0] = x < 8 && y < 4 ? leftTop : 0;
                p[1] = x < 8 && y >= 4 ? leftBottom : 0;
                p[2] = x >= 8 ? 255 : 0;
                p[3] = 255;
            }
        surface->Post(picture);
    };
    post(255, 255);
    RunFramesInStep(2);
    zvsim::Picture pane = Pane();
    EXPECT_EQ(At(pane, 0, 80, 70), kRed) << "the picture's top at the eye's top";
    EXPECT_EQ(At(pane, 0, 80, 10), kGreen);
    EXPECT_EQ(At(pane, 1, 80, 40), engine::Color32(0, 0, 255, 255)) << "the right half in the right eye";
    post(0, 255);
    RunFramesInStep(2);
    pane = Pane();
    EXPECT_EQ(At(pane, 0, 80, 70), kBlack) << "the newer picture is shown";
    EXPECT_EQ(At(pane, 0, 80, 10), kGreen);
}

TEST_F(CompositeTest, WithoutAFrameProcessorTheEyesStaySideBySide) {
    MakeRig(false);
    Renderer->SetFrameProcessor(nullptr);
    ASSERT_TRUE(RunUntil([&] {
        DrainRenderThread();
        return Renderer->CurrentState() == RendererState::Running;
    }));
    Tracker->leftCamera->SetBackgroundColor(engine::Color(1, 0, 0, 1));
    Tracker->rightCamera->SetBackgroundColor(engine::Color(0, 1, 0, 1));
    RunFramesInStep(2);
    const zvsim::Picture pane = Pane();
    EXPECT_EQ(At(pane, 0, 80, 40), kRed);
    EXPECT_EQ(At(pane, 1, 80, 40), kGreen);
    EXPECT_FALSE(Frames().back().layered);
}

}  // namespace
}  // namespace dirudu
