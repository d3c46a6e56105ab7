/*
 * Runs the scanner from picture to result: a camera renders a quad with a QR code, and the scanner
 * reads it over the following frames and passes the text on. A web address goes to the window the
 * scan was started for, or to the web module when there is none, while other text ends in a notice
 * dialog. ShowCode sets what the camera sees, StartARScan begins the scan, and Frames moves
 * rendering, reading and controller input forward. The scripted controller supplies the touches
 * and trigger presses.
 */
#include "sdk/input/interaction/scan/ScanManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderThread.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "imaging/tests/QrImages.h"
#include "sdk/input/interaction/InteractionHome.h"
#include "sdk/input/tests/interaction/RecordingInteractionHome.h"
#include "sdk/input/tests/interaction/scan/ScanTestSupport.h"
#include "sdk/input/tests/pointer/PointerFixture.h"

namespace dirudu {
namespace {

using engine::Ref;

// A scan manager whose orthographic camera (0.27 m tall view) looks along +z at a 0.22 m quad
// 1 m ahead, which shows a QR code drawn by the test; rendered headless with OpenGL.
class ARScanTest : public testing::PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        // The renderer is configured before the camera, texture and material that depend on it are
        // created. If that fails, the test body is skipped.
        ASSERT_TRUE(engine::RenderSystem::Configure({engine::RendererType::Headless, 64, 64}));
        Home = std::make_shared<testing::RecordingInteractionHome>();
        InteractionHome::Register(Home);
        Web = testing::WebSearchRecorder::Attach();

        Ref<engine::SceneObject> cameraObject = engine::SceneObject::Create("ScanCamera");
        Ref<engine::Camera> camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        // The orthographic size is half the height of the view: 0.135 gives 0.27 m, so the 0.22 m
        // quad takes up about 81 percent of it.
        camera->SetOrthographicSize(ScanManager::OrthographicSizePerScale);
        camera->SetNearClipPlane(0.01f);
        camera->SetFarClipPlane(10.0f);
        camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
        // White, so the view around the quad adds to the light margin that a QR code needs to be
        // found.
        camera->SetBackgroundColor(engine::Color(1, 1, 1, 1));

        Quad = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Quad);
        Quad->transform()->SetPosition({0, 0, 1});
        Quad->transform()->SetLocalScale(engine::Vector3::one * 0.22f);
        Code = engine::Object::New<engine::Texture2D>(256, 256, engine::TextureFormat::RGBA32, false);
        // Point filtering keeps the edges between dark and light modules sharp instead of blending
        // neighbouring pixels.
        Code->SetFilterMode(engine::FilterMode::Point);
        Ref<engine::Material> material = engine::Object::New<engine::Material>(engine::Shader::Find("Unlit/Texture"));
        material->SetMainTexture(Code);
        Quad->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        // Starts with a white quad, so a scan has nothing to read until a test shows a code.
        ShowCode("");

        Ref<engine::SceneObject> object = engine::SceneObject::Create("ScanManager");
        object->SetActive(false);
        Scanner = object->AddComponent<ScanManager>();
        Scanner->scanCamera = camera;
        Scanner->imgBorder = engine::SceneObject::Create("Border");
        Scanner->imgBar = engine::SceneObject::Create("Bar", Scanner->imgBorder->transform())->transform();
        object->SetActive(true);
        Frames(1);
    }
    void TearDown() override {
        // The render thread finishes its outstanding work first, so it is idle when the fixture
        // takes the scene down.
        engine::RenderSystem::Current()->renderThread().SubmitFrame();
        engine::RenderSystem::Current()->renderThread().WaitIdle();
        testing::WebSearchRecorder::Detach();
        InteractionHome::Register(nullptr);
        PointerFixture::TearDown();
    }
    // The quad shows the text's code, or stays white for an empty text.
    void ShowCode(const std::string& text) {
        // Four bytes of 255 make an opaque white pixel. The 256 * 256 * 4 = 262144 bytes are
        // exactly one RGBA32 picture of the texture's size, without mipmaps, and a generated code
        // has to match that size too.
        imaging::Image image{256, 256, 4, std::vector<uint8_t>(256 * 256 * 4, 255)};
        if (!text.empty()) image = imaging::testing::QrImage(text, 256, 4);
        // The texture's rows run from the bottom.
        imaging::ImageCodec::FlipVertically(image);
        ASSERT_TRUE(Code->LoadRawTextureData(image.pixels));
        Code->Apply();
    }

    std::shared_ptr<testing::RecordingInteractionHome> Home;
    std::shared_ptr<testing::WebSearchRecorder> Web;
    Ref<engine::SceneObject> Quad;
    Ref<engine::Texture2D> Code;
    Ref<ScanManager> Scanner;
};

TEST_F(ARScanTest, ARenderedCodeIsReadAndItsAddressOpensThroughTheWebModule) {
    ShowCode("https://example.com/scan");
    Scanner->StartARScan({});
    EXPECT_TRUE(Scanner->imgBorder->activeSelf());
    // The result does not come with the start call; rendering and reading take some frames.
    Frames(4);
    EXPECT_EQ(Web->addresses, std::vector<std::string>{"https://example.com/scan"});
    EXPECT_FALSE(Scanner->IsScaning());
    EXPECT_FALSE(Scanner->imgBorder->activeSelf());
    // The end of a scan takes the render target off the camera again and leaves the bar at its
    // fixed resting position.
    EXPECT_FALSE(Scanner->scanCamera->targetTexture());
    EXPECT_EQ(Scanner->imgBar->localPosition(), engine::Vector3(0, 70, -100));
    EXPECT_EQ(Scripted->Pulses.size(), 1u) << "a low vibration";
}

TEST_F(ARScanTest, AScanForAWindowLoadsThereAndASecondStartIsIgnored) {
    Ref<engine::Component> window = engine::SceneObject::Create("Window")->AddComponent<engine::Behaviour>();
    Ref<engine::Component> other = engine::SceneObject::Create("Other")->AddComponent<engine::Behaviour>();
    Scanner->StartARScan(window);
    // Ignored because a scan is already running. Had it replaced the target, the address would
    // arrive at the other window below.
    Scanner->StartARScan(other);
    Frames(3);
    EXPECT_TRUE(Scanner->IsScaning());
    EXPECT_EQ(Scanner->scanCamera->targetTexture(), Scanner->RenderTarget());
    EXPECT_TRUE(Home->windowUrls.empty()) << "nothing to read yet";
    Scanner->StartARScan(other);
    // The code appears only in the middle of the scan, so the scanner must keep trying after
    // frames with nothing to read. The upper-case scheme has to pass as a web address and arrive
    // unchanged.
    ShowCode("HTTP://example.com/window");
    Frames(8);
    ASSERT_EQ(Home->windowUrls.size(), 1u);
    EXPECT_EQ(Home->windowUrls[0].first, window);
    EXPECT_EQ(Home->windowUrls[0].second, "HTTP://example.com/window");
    EXPECT_TRUE(Web->addresses.empty());
}

TEST_F(ARScanTest, AReadTextThatIsNoWebAddressGivesTheFailureNoticeAndEndsTheScan) {
    // The text begins with the letters http, but its scheme is httpx, so comparing only those
    // letters would wrongly accept it.
    ShowCode("httpx://example.com");
    Scanner->StartARScan({});
    Frames(4);
    ASSERT_EQ(Home->dialogs.size(), 1u);
    EXPECT_FALSE(Scanner->IsScaning());
    EXPECT_TRUE(Web->addresses.empty());
    EXPECT_TRUE(Home->windowUrls.empty());
}

TEST_F(ARScanTest, ASwipeResizesTheFrameAndOnlyASecondTriggerReleaseStopsTheScan) {
    Scanner->StartARScan({});
    Frames(2);
    ASSERT_TRUE(Scanner->IsScaning());
    Scripted->Touching[0] = true;
    // This touch is the starting point of the swipe. Moving from x -0.5 to -0.3 is a way of 0.2,
    // which takes the frame's scale from 1 to 1.2 and the camera's size from 0.135 to 0.162.
    Scripted->Touch[0] = {-0.5f, 0};
    Frames(1);
    Scripted->Touch[0] = {-0.3f, 0};
    Frames(1);
    EXPECT_NEAR(Scanner->imgBorder->transform()->localScale().x, 1.2f, 1e-4f);
    EXPECT_NEAR(Scanner->scanCamera->orthographicSize(), 1.2f * 0.135f, 1e-5f);
    // A way of only 0.005, which must not add up to a change of scale.
    Scripted->Touch[0] = {-0.295f, 0};
    Frames(1);
    EXPECT_NEAR(Scanner->imgBorder->transform()->localScale().x, 1.2f, 1e-4f) << "below the least swipe";
    Scripted->Touching[0] = false;
    Scripted->Touch[0] = {};
    // Press and release are each held for a frame, so the scanner sees them as separate changes.
    // The first pair only concludes the swipe, and the second one stops the scan.
    Trigger(true);
    Frames(1);
    Trigger(false);
    Frames(1);
    EXPECT_TRUE(Scanner->IsScaning()) << "the first release ends the swipe";
    Trigger(true);
    Frames(1);
    Trigger(false);
    Frames(1);
    EXPECT_FALSE(Scanner->IsScaning());
    // Stopping also undoes the swipe, so frame and camera are back at scale 1 for the next scan.
    EXPECT_FLOAT_EQ(Scanner->imgBorder->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Scanner->scanCamera->orthographicSize(), 0.135f);
}

}  // namespace
}  // namespace dirudu
